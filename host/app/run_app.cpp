#include "app/run_app.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/config_thread.h"
#include "app/data_folder.h"
#include "app/host_window.h"
#include "commands/clipboard_commands.h"
#include "commands/router.h"
#include "commands/window_commands.h"
#include "config/configuration.h"
#include "log/log.h"
#include "web/browser_keys.h"

namespace app {
namespace {

constexpr const char* kModule = "ambervault_lib";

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

  // 2. to 7. The commands the page may call.
  auto router = std::make_unique<commands::Router>();
  commands::addClipboardCommands(*router);
  WindowHandle windowHandle;
  commands::addWindowCommands(*router, windowHandle);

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

  // 10. The event loop: the window "main", then the set-up hook.
  WindowOptions windowOptions{options.probeScript};
  HostWindow window(*router, windowOptions);
  windowHandle.set(&window);
  web::setUpBrowserKeys(window.window());
  hostlog::info(kModule, "the window is open with " + std::to_string(configuration.embeddedFiles) + " embedded files");
  gtk_main();
  windowHandle.set(nullptr);

  hostlog::info(kModule, "the window has closed");
  hostlog::closeFile();
  return kExitOk;
}

}  // namespace app
