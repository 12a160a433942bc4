// Which system answers which question: the one place that knows systems by
// name, so a slip here changes the sound copy, the speech path or the
// page's first state for every player on that system.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "page/host_traits.h"

namespace {

TEST(HostTraits, EachSystemAnswersAsItsHostBehaves) {
  struct Case {
    std::optional<std::string_view> system;
    std::optional<bool> ogg;
    bool desktop;
    bool apple;  // speaks directly, VoiceOver, boosted effects, inert app
    bool mobile;
    bool android;  // screen reader by default, direct touch, the shell leaves
    bool ios;      // no Exit, starts over, audio paused while hidden
  };
  using Leaving = page::HostTraits::Leaving;
  const Case cases[] = {
      {std::nullopt, std::nullopt, false, false, false, false, false},
      {"linux", true, true, false, false, false, false},
      {"windows", true, true, false, false, false, false},
      {"macos", false, true, true, false, false, false},
      {"ios", false, false, false, true, false, true},
      {"android", true, false, false, true, true, false},
      {"MacOS", true, false, false, false, false, false},  // names are exact
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.system.value_or("(none)")));
    page::HostTraits t = page::hostTraitsFor(c.system);
    EXPECT_EQ(t.knownToPlayOgg, c.ogg);
    EXPECT_EQ(t.desktop, c.desktop);
    EXPECT_EQ(t.speaksDirectly, c.apple);
    EXPECT_EQ(t.screenReaderIsVoiceOver, c.apple);
    EXPECT_EQ(t.boostsEffectsUnderVoiceOver, c.apple);
    EXPECT_EQ(t.appInertAtLoad, c.apple);
    EXPECT_EQ(t.mobile, c.mobile);
    EXPECT_EQ(t.screenReaderByDefault, c.android);
    EXPECT_EQ(t.directTouchShell, c.android);
    EXPECT_EQ(t.canExitApp, !c.ios);
    EXPECT_EQ(t.pausesAudioWhileHidden, c.ios);
    // Music streams from its address only in a plain browser.
    EXPECT_EQ(t.fetchesMusicBytes, c.system.has_value());
    EXPECT_EQ(t.decodesMusic, c.ios);
    EXPECT_EQ(t.leaving, c.android ? Leaving::AskShell : c.ios ? Leaving::StartOver : Leaving::DestroyWindow);
  }
}

}  // namespace
