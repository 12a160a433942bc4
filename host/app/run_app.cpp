#include "app/run_app.h"

#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/config_thread.h"
#include "app/data_folder.h"
#include "app/host_window.h"
#include "app/managed_state.h"
#include "app/window_icon.h"
#include "commands/clipboard_commands.h"
#include "commands/router.h"
#include "commands/speech_commands.h"
#include "commands/storage_commands.h"
#include "commands/window_commands.h"
#include "config/configuration.h"
#include "config/product.h"
#include "log/log.h"
#include "speech/client.h"
#include "speech/linux/linux_library.h"
#include "speech/service.h"
#include "storage/storage_log.h"
#include "web/browser_keys.h"

namespace app {
namespace {

constexpr const char* kModule = "ambervault_lib";

// How long the exit waits for the speech thread to answer Shutdown: a speech
// call that never returns must not keep the process alive.
constexpr std::chrono::milliseconds kShutdownBound{3000};

int fatal(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  hostlog::error(kModule, message);
  return kExitFatal;
}

}  // namespace

bool parseArguments(const std::vector<std::string>& args, RunOptions& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--probe" && i + 1 < args.size()) {
      std::ifstream in(args[++i]);
      if (!in) {
        std::fprintf(stderr, "cannot read the probe script %s\n", args[i].c_str());
        return false;
      }
      options.probeScript.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
      std::fprintf(stderr, "usage: ambervault [--probe FILE]\n");
      return false;
    }
  }
  return true;
}

int runApp(const RunOptions& options) {
  // 1. The log, at Info, to standard error and to the data folder's log file.
  hostlog::setLevel(hostlog::Level::Info);
  auto folder = dataFolder();
  if (folder) {
    std::string error = hostlog::openFile(*folder / "logs" / "ambervault.log");
    if (!error.empty()) hostlog::warn(kModule, "the log file is not written: " + error);
  }

  storage::setWarningSink([](const std::string& message) { hostlog::warn(storage::kLogModule, message); });

  // 2. The clipboard commands (the router below holds them). The router and
  // the managed state live as long as the process: a command's thread may
  // still be on its way when the event loop ends, so they are never freed.
  auto* router = new commands::Router();
  commands::addClipboardCommands(*router);
  auto& windowHandle = *new WindowHandle();
  commands::addWindowCommands(*router, windowHandle);
  // 3. and 4. The "platform" script and the browser-keys hook belong to the
  // window, which runs them as it opens (see HostWindow and step 10).

  // 5. The speech thread.
  auto speech = speech::startSpeechThread(std::make_shared<speech::linuxos::LinuxLibrary>());
  if (!speech) return fatal("the speech thread starts");
  // 6. The Speech handle, as managed state.
  auto& state = *new ManagedState();
  state.manage(std::move(*speech));
  state.manage(storage::StorageContext{folder.value_or(std::filesystem::path()), std::string(config::kAppIdentifier)});

  // 7. The command router.
  commands::addSpeechCommands(*router, state.get<speech::Speech>());
  commands::addStorageCommands(*router, state.get<storage::StorageContext>());

  // 8. The built-in configuration, on its own 8 MiB thread.
  config::Configuration configuration;
  std::string what;
  switch (runOnBigStack(kConfigStackBytes, [&] { configuration = config::buildConfiguration(); }, what)) {
    case ThreadRun::Done: break;
    case ThreadRun::NoThread: return fatal("unable to create thread with 8MiB stack");
    case ThreadRun::Failed: return fatal("the built-in configuration failed while it was being created: " + what);
  }

  // 9. The host itself.
  int argc = 0;
  char** argv = nullptr;
  GError* gtkError = nullptr;
  if (!gtk_init_with_args(&argc, &argv, nullptr, nullptr, nullptr, &gtkError)) {
    std::string reason = gtkError ? gtkError->message : "the display cannot be opened";
    if (gtkError) g_error_free(gtkError);
    return fatal("the Ambervault window opens: " + reason);
  }
  g_set_prgname(configuration.identifier.c_str());
  g_set_application_name(configuration.productName.c_str());
  std::string iconError;
  GdkPixbuf* icon = makeWindowIcon(128, iconError);
  if (icon == nullptr) return fatal(kIconError + iconError);
  gtk_window_set_default_icon(icon);
  g_object_unref(icon);

  // 10. The event loop: the window "main", then the set-up hook.
  WindowOptions windowOptions{options.probeScript};
  HostWindow window(*router, windowOptions);
  windowHandle.set(&window);
  web::setUpBrowserKeys(window.window());
  hostlog::info(kModule, "the window is open with " + std::to_string(configuration.embeddedFiles) + " embedded files");
  gtk_main();
  windowHandle.set(nullptr);

  hostlog::info(kModule, "the window has closed");

  // The exit event: the speech thread frees its backends and answers.
  bool hung = false;
  switch (speech::shutdown(state.get<speech::Speech>(), kShutdownBound)) {
    case speech::ShutdownResult::Answered:
      hostlog::info("ambervault_lib::speech", "the speech thread has shut down");
      break;
    case speech::ShutdownResult::Stopped:  // already gone: nothing to wait for
      break;
    case speech::ShutdownResult::TimedOut:
      hostlog::warn("ambervault_lib::speech", "the speech thread did not stop in time; exiting without it");
      hung = true;
      break;
  }
  hostlog::closeFile();
  // A hung speech thread still holds library objects: leave without running
  // destructors that would race it.
  if (hung) std::_Exit(kExitOk);
  return kExitOk;
}

}  // namespace app
