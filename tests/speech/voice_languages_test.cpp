// Voices grouped by language for the preferences, and language names.
#include <gtest/gtest.h>

#include "page/sim/locale.h"
#include "page/sim/speech.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

using Voices = std::vector<speech::Voice>;

class VoiceLanguagesTest : public SimPageTest {};

// Tags are compared without regard to case, so "EN-gb" and "en-gb" share a group, and Amy precedes
// Kate inside it although Kate was listed first. "en-US" follows because it shares the preferred
// "en". The others go by label and not by tag: "French" precedes "German", though "de" would sort
// before "fr". The voice without a tag ends up last.
TEST_F(VoiceLanguagesTest, ThePlayersLanguageComesFirstThenItsRelativesThenTheRestByLabel) {
  page::sim::setPreferredLanguage("en-GB");
  page::sim::setLanguageNames({{"en-GB", "British English"}, {"fr-FR", "French"}, {"de", "German"}});
  Voices voices = {{"Zed", "en-US", true}, {"Marie", "fr-FR", true}, {"Kate", "EN-gb", true},
                   {"Amy", "en-gb", true}, {"Hans", "de", true},     {"Nobody", "", true}};
  auto groups = speech::groupVoicesByLanguage(voices);
  ASSERT_EQ(groups.size(), 5u);
  EXPECT_EQ(groups[0].tag, "EN-gb");  // the first voice's tag as written
  EXPECT_EQ(groups[0].label, "EN-gb");  // the sim names only "en-GB" exactly
  ASSERT_EQ(groups[0].voices.size(), 2u);
  EXPECT_EQ(groups[0].voices[0].name, "Amy");
  EXPECT_EQ(groups[1].tag, "en-US");
  EXPECT_EQ(groups[2].label, "French");
  EXPECT_EQ(groups[3].label, "German");
  EXPECT_EQ(groups[4].label, text::text("speech.unknownLanguage"));
}

TEST_F(VoiceLanguagesTest, WithoutAPreferredLanguageEnglishRanksFirst) {
  page::sim::setPreferredLanguage("");
  // The French voice is given first, so the order that comes out cannot be just the order that
  // went in.
  Voices voices = {{"B", "fr", true}, {"A", "en-AU", true}};
  auto groups = speech::groupVoicesByLanguage(voices);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].tag, "en-AU");
}

TEST_F(VoiceLanguagesTest, TheManagerOffersThePagesLocalVoices) {
  // Cloud is not a local voice, so it is missing from the names and adds no language group either.
  // That leaves English alone, with Kate.
  page::sim::setSpeechVoices({{"Kate", "en-GB", true}, {"Cloud", "en-US", false}});
  speech::SpeechManager m;
  EXPECT_EQ(m.voices(), (std::vector<std::string>{"Kate"}));
  EXPECT_EQ(m.voiceLanguages().size(), 1u);
  EXPECT_EQ(speech::SpeechManager::describeLanguage("xx-unknown"), "xx-unknown");
}
