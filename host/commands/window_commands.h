#pragma once
// The page's window operations: "plugin:window|destroy" closes the window
// (the page calls it once its close handlers are done, or to leave).
#include <atomic>

#include "commands/router.h"

namespace app {
class HostWindow;

// Where the window commands find the window; empty before it exists and
// after it has gone.
class WindowHandle {
 public:
  void set(HostWindow* window) { window_ = window; }
  HostWindow* get() const { return window_; }

 private:
  HostWindow* window_ = nullptr;
};
}  // namespace app

namespace commands {

inline constexpr const char* kWindowDestroy = "plugin:window|destroy";

void addWindowCommands(Router& router, app::WindowHandle& handle);

}  // namespace commands
