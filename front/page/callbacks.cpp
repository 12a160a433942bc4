#include "page/callbacks.h"

#include "page/console.h"

namespace page {
namespace {
std::function<void(const std::string&)>& handlerSlot() {
  static std::function<void(const std::string&)> slot;
  return slot;
}
}  // namespace

void setCallbackErrorHandler(std::function<void(const std::string&)> handler) {
  handlerSlot() = std::move(handler);
}

void reportCallbackError(const std::string& what) {
  auto& handler = handlerSlot();
  if (handler) {
    // A handler that throws must not take the module down either.
    try {
      handler(what);
      return;
    } catch (...) {
    }
  }
  consoleError("Uncaught error in a page callback: " + what);
}

}  // namespace page
