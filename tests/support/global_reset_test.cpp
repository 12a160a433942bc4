// The fixture's reset puts back every global of the game that a test may
// have changed: installed handlers, the generator, the active store, the
// languages, the calendar and the sound engine.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "audio/sound_bank.h"
#include "audio/sound_engine.h"
#include "content/calendar.h"
#include "core/random.h"
#include "core/flow.h"
#include "core/task.h"
#include "page/callbacks.h"
#include "page/sim/sim.h"
#include "saves/key_value_store.h"
#include "support/sim_page.h"
#include "text/languages.h"
#include "text/table_loader.h"

namespace {

class GlobalResetTest : public SimPageTest {};

// Answers every key with "held", so an empty answer after the reset can only come from another
// store.
class HeldStore : public saves::KeyValueStore {
 public:
  std::optional<std::string> get(const std::string&) override { return "held"; }
  std::optional<std::string> getFrom(const std::string&, const std::string&) override { return std::nullopt; }
  void set(const std::string&, const std::string&) override {}
  void remove(const std::string&) override {}
  core::Task<void> flush() override { co_return; }
};

core::Task<void> failLater() {
  // Suspending first makes the task throw after it has been detached, when no caller is left to
  // catch it. The error then has to go through the detached handler, and only once pending work
  // runs.
  co_await core::sleep(0);
  throw std::runtime_error("left over");
}

bool consoleHasError(const std::string& part) {
  for (const auto& line : page::sim::consoleLines())
    if (line.level == "error" && line.text.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(GlobalResetTest, EveryGlobalIsPutBack) {
  // The three handlers share one counter, so a single one surviving the reset would show as a
  // count above 0.
  int handled = 0;
  core::setDetachedErrorHandler([&](std::exception_ptr) { ++handled; });
  page::setCallbackErrorHandler([&](const std::string&) { ++handled; });
  saves::setStoreWriteErrorHandler([&](const std::string&, const std::string&) { ++handled; });
  saves::activateStore(std::make_unique<HeldStore>());
  // The generator is installed by address and lives on this function's stack, so it must be
  // uninstalled before the test returns.
  core::Generator fixed = [] { return 0.5; };
  core::detail::installGenerator(&fixed);
  text::Language other = text::buildLanguage({{"language", R"({"$language": "Testish"})"}}, "en");
  text::addLanguage(std::move(other));
  text::setLanguage("Testish");
  core::Calendar::setDay(7);
  audio::soundEngine().setGlobalVolume(10);

  resetGlobalState();

  // The failures are provoked only after the reset, since it is the handlers then in force that
  // are being tested.
  core::detach(failLater());
  page::sim::runPending();
  page::runGuarded([] { throw std::runtime_error("thrown in a callback"); });
  saves::reportStoreWriteError("k", "full");
  EXPECT_EQ(handled, 0);  // each went to the console instead
  EXPECT_TRUE(consoleHasError("left over"));
  EXPECT_TRUE(consoleHasError("thrown in a callback"));
  EXPECT_TRUE(consoleHasError("Couldn't write k"));

  EXPECT_EQ(saves::keyValueStore().get("anything"), std::nullopt);
  EXPECT_EQ(core::detail::installedGenerator(), nullptr);
  EXPECT_TRUE(text::furtherLanguages().empty());
  EXPECT_TRUE(text::englishIsCurrent());
  EXPECT_EQ(core::Calendar::today(), core::GameDate());
  // The volume is compared with that of a newly built engine, so the test does not depend on what
  // the default is.
  EXPECT_EQ(audio::soundEngine().getGlobalVolume(), audio::SoundEngine(audio::soundBank()).getGlobalVolume());
}

}  // namespace
