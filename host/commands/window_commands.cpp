#include "commands/window_commands.h"

#include <gtk/gtk.h>

#include "app/host_window.h"

namespace commands {

void addWindowCommands(Router& router, app::WindowHandle& handle) {
  Command destroy;
  destroy.prepareAsync = [&handle](const nlohmann::json& args) -> AsyncJob {
    requireObject(args);
    return [&handle](Reply reply) {
      reply({true, nullptr, {}});
      // After the reply is queued, from the loop, so the page's promise is
      // answered before its window goes.
      g_idle_add(
          [](gpointer data) -> gboolean {
            auto* h = static_cast<app::WindowHandle*>(data);
            if (h->get()) h->get()->destroy();
            return G_SOURCE_REMOVE;
          },
          &handle);
    };
  };
  router.add(kWindowDestroy, std::move(destroy));
}

}  // namespace commands
