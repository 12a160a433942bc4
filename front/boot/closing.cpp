#include "boot/closing.h"

#include <exception>
#include <string>
#include <vector>

#include "core/flow.h"
#include "page/console.h"
#include "page/host.h"
#include "saves/key_value_store.h"

namespace boot {
namespace {

core::Task<void> waitMs(double ms) { co_await core::sleep(ms); }

core::Task<void> closeWindow(std::function<void()> done) {
  // The running game puts its run away here first, once there is one.
  co_await flushOnClose();
  done();
}

}  // namespace

core::Task<void> flushOnClose() {
  std::string error;
  try {
    std::vector<core::Task<void>> racing;
    racing.push_back(saves::flushStore());
    racing.push_back(waitMs(CLOSE_FLUSH_LIMIT_MS));
    co_await core::firstOf(std::move(racing));
    co_return;
  } catch (const std::exception& e) {
    error = e.what();
  }
  page::consoleError("Saving on close failed: " + error);
}

void installCloseHandler() {
  page::onHostCloseRequested([](std::function<void()> done) { core::detach(closeWindow(std::move(done))); });
}

}  // namespace boot
