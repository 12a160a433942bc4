/*
 * Runs the two ways out of the app. When the host asks to close, the game's putAway is started,
 * the store is flushed and the host's callback is run; after the game's exit, closeApp flushes and
 * then leaves as the host's traits say. Both wait in flushOnClose, which races the flush against a
 * timer.
 */
#include "boot/closing.h"

#include <exception>
#include <string>
#include <vector>

#include "boot/boot.h"
#include "boot/start_game.h"
#include "core/flow.h"
#include "core/host_command.h"
#include "page/console.h"
#include "page/host.h"
#include "page/host_traits.h"
#include "saves/key_value_store.h"

namespace boot {
namespace {

core::Task<void> waitMs(double ms) { co_await core::sleep(ms); }

// The running game puts its run away; a failure is logged and the close
// goes on.
void putAwayForClose() {
  std::shared_ptr<game::Game> g = bootPage().currentGame;
  if (!g) return;
  std::string error;
  try {
    core::Task<void> away = g->putAway();
    // A failure already known here is raised into the catches below; one that comes later goes
    // unreported, since the close does not wait for this task.
    if (away.failed()) away.result();
    away.ignoreFailure();
    return;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  page::consoleError("Saving on close failed: " + error);
}

core::Task<void> closeWindow(std::function<void()> done) {
  // Comes before the flush, so that writes it has queued by then are covered.
  putAwayForClose();
  co_await flushOnClose();
  done();
}

core::Task<void> leave() {
  switch (page::hostTraits().leaving) {
    case page::HostTraits::Leaving::StartOver:
      core::detach(startGame());
      co_return;
    case page::HostTraits::Leaving::AskShell:
      co_await core::hostCommand("app_leave", "{}");
      co_return;
    case page::HostTraits::Leaving::DestroyWindow:
      co_await core::hostCommand("plugin:window|destroy", "{}");
      co_return;
  }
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
  // The callback is moved into the coroutine, which keeps it alive across the wait.
  page::onHostCloseRequested([](std::function<void()> done) { core::detach(closeWindow(std::move(done))); });
}

core::Task<void> closeApp() {
  co_await flushOnClose();
  std::string error;
  try {
    co_await leave();
    co_return;
  } catch (const std::exception& e) {
    error = e.what();
  }
  page::consoleError("The app couldn't close; starting over. " + error);
  core::detach(startGame());
}

}  // namespace boot
