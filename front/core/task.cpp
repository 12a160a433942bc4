/*
 * Holds the one handler for errors that escape detached tasks, logs to the page console when there
 * is none, and puts resumptions on the microtask queue.
 */
#include "core/task.h"

#include <string>

#include "core/global_reset.h"
#include "page/clock.h"
#include "page/console.h"

namespace core {
namespace {
std::function<void(std::exception_ptr)>& handlerSlot() {
  // Built on first use, so it exists whichever file's static initialisers run first.
  static std::function<void(std::exception_ptr)> slot;
  return slot;
}
const ResetHook kReset([] { handlerSlot() = nullptr; });
}  // namespace

void setDetachedErrorHandler(std::function<void(std::exception_ptr)> handler) {
  handlerSlot() = std::move(handler);
}

void reportDetachedError(std::exception_ptr error) {
  // A handler that throws falls through to the console, which gets the original error.
  if (handlerSlot()) {
    try {
      handlerSlot()(error);
      return;
    } catch (...) {
    }
  }
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    page::consoleError(std::string("Uncaught error in a game flow: ") + e.what());
  } catch (...) {
    page::consoleError("Uncaught error in a game flow");
  }
}

void resumeLater(std::function<void()> fn) { page::queueMicrotask(std::move(fn)); }

}  // namespace core
