/*
 * Checks how |&Label| slots in a template are replaced by words from lists: which word a draw
 * picks, what happens to stray bars and unknown labels, and how many draws are spent. Some tests
 * pass in their own draw function, so the chosen index is known exactly. Others leave it out and
 * fix the result with core::withSeed. The last test reaches the same expansion through the crime
 * lines of a loaded language table.
 */
#include <gtest/gtest.h>

#include "core/random.h"
#include "text/word_slots.h"
#include "text_fixture.h"

namespace {

using WordSlotTest = TextTest;

const char* kFighter = " |&ProtectionPT| a |&Undesirable| from the |&EvilAdjective| |&Royalty|'s guards.";

// A draw that records the list lengths it was asked about.
struct Recorder {
  std::vector<int32_t> asked;
  std::function<int32_t(int32_t)> answer;
  text::SlotDraw fn() {
    // The returned function keeps a pointer to this Recorder, so the Recorder must stay alive and
    // in place while the function is in use.
    return [this](int32_t n) {
      asked.push_back(n);
      return answer(n);
    };
  }
};

TEST_F(WordSlotTest, FirstAndLastWords) {
  Recorder first{{}, [](int32_t) { return 0; }};
  EXPECT_EQ(text::expandWordSlots(kFighter, first.fn()), " defended a beggar from the evil king's guards.");
  // The slots are asked from left to right, each with its own list's length. Adding a word to one
  // of these lists changes the numbers here and perhaps the last words below.
  EXPECT_EQ(first.asked, (std::vector<int32_t>{8, 6, 22, 8}));
  Recorder last{{}, [](int32_t n) { return n - 1; }};
  EXPECT_EQ(text::expandWordSlots(kFighter, last.fn()), " sheltered a vassal from the nasty baroness's guards.");
}

TEST_F(WordSlotTest, SlotRules) {
  struct Case {
    const char* tmpl;
    const char* want;
    std::vector<int32_t> asked;
  };
  const Case cases[] = {
      {"no slots here", "no slots here", {}},
      {"a |&Nope| b", "a  b", {0}},                          // unknown label: gone, one draw
      {"|&Undesirable|s", "beggars", {6}},
      {"|&Royalty| and |&Royalty|", "king and king", {8, 8}},  // two independent draws
      {"a|b||c|", "abc", {}},                                 // every other bar is dropped
      {"|&Relative", "brother", {9}},                         // an unclosed slot still counts
  };
  for (const Case& c : cases) {
    Recorder r{{}, [](int32_t) { return 0; }};
    EXPECT_EQ(text::expandWordSlots(c.tmpl, r.fn()), c.want) << c.tmpl;
    EXPECT_EQ(r.asked, c.asked) << c.tmpl;
  }
  // A draw outside the list gives an empty word rather than a fault.
  EXPECT_EQ(text::expandWordSlots("x|&Royalty|y", [](int32_t) { return 99; }), "xy");
}

TEST_F(WordSlotTest, SeededDefaultDrawIsReproducible) {
  auto once = [] { return core::withSeed(7, [] { return text::expandWordSlots(kFighter); }); };
  std::string a = once();
  EXPECT_EQ(a, once());
  EXPECT_EQ(a.find('|'), std::string::npos);
  EXPECT_EQ(a.find('&'), std::string::npos);
  // Each slot costs exactly one draw of the random source.
  double after = core::withSeed(7, [] {
    text::expandWordSlots(kFighter);
    return core::nextRandom();
  });
  double expected = core::withSeed(7, [] {
    // The template has four slots, so four numbers are thrown away and the fifth must equal the
    // one drawn after the expansion.
    for (int i = 0; i < 4; ++i) core::nextRandom();
    return core::nextRandom();
  });
  EXPECT_EQ(after, expected);
}

TEST_F(WordSlotTest, CrimeLinesFromAJobsTemplates) {
  useLanguage(R"({"$language": "Testish", "$locale": "en",
                  "jobs": {"crimes": {"Fighter": [" stole |&Royalty|'s |&Weapon|."], "Bard": []}}})");
  std::string crime = core::withSeed(3, [] { return text::crimeFor("Fighter"); });
  // The table holds a single Fighter line, so its start is known whatever the seed; the drawn
  // words are not checked.
  EXPECT_EQ(crime.rfind(" stole ", 0), 0u);
  EXPECT_EQ(crime.find('|'), std::string::npos);
  EXPECT_EQ(text::crimeFor("Bard"), "");
  EXPECT_EQ(text::crimeFor("None"), "");
}

}  // namespace
