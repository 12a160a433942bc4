/*
 * Registers two commands that talk to GTK directly on the calling thread, with arguments checked
 * before the clipboard is touched.
 */
#include "commands/clipboard_commands.h"

#include <gtk/gtk.h>

namespace commands {

void addClipboardCommands(Router& router) {
  Command read;
  read.prepareAsync = [](const nlohmann::json& args) -> AsyncJob {
    requireObject(args);
    return [](Reply reply) {
      // GTK's callback carries just one pointer and fires later, so the reply is moved to the heap
      // and freed there after answering.
      auto* pending = new Reply(std::move(reply));
      gtk_clipboard_request_text(
          gtk_clipboard_get(GDK_SELECTION_CLIPBOARD),
          [](GtkClipboard*, const gchar* text, gpointer data) {
            auto* r = static_cast<Reply*>(data);
            (*r)({true, text ? nlohmann::json(std::string(text)) : nlohmann::json(nullptr), {}});
            delete r;
          },
          pending);
    };
  };
  router.add(kReadText, std::move(read));

  Command write;
  write.prepareAsync = [](const nlohmann::json& args) -> AsyncJob {
    std::string text = requireString(args, "text");
    return [text](Reply reply) {
      GtkClipboard* clipboard = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
      // The length is in bytes, as GTK expects for UTF-8. GTK copies the text, so it need not
      // outlive this call.
      gtk_clipboard_set_text(clipboard, text.c_str(), static_cast<gint>(text.size()));
      reply({true, nullptr, {}});
    };
  };
  router.add(kWriteText, std::move(write));
}

}  // namespace commands
