// The dialogs of direct play and the pickers of touch play, driven by keys
// as the modal stack hands them on.
#include <gtest/gtest.h>

#include <optional>

#include "core/flow.h"
#include "menus/name_entry_view.h"
#include "menus/number_entry_view.h"
#include "menus/spoken_choice.h"
#include "menus/spoken_text_entry.h"
#include "menu_fixture.h"
#include "page/sim/sim.h"
#include "text/text.h"

namespace {

using menus::ModalKeyEvent;
using menus::TextEntryResult;

ModalKeyEvent key(std::string name, std::string character = "") {
  ModalKeyEvent e;
  e.key = std::move(name);
  e.character = std::move(character);
  return e;
}
// Builds the event for a printable character: 'a' becomes key "A" with character "a", and a blank
// becomes key "Space" with character " ".
ModalKeyEvent typed(char c) {
  std::string s(1, c);
  std::string name = c == ' ' ? "Space" : std::string(1, static_cast<char>(std::toupper(c)));
  return key(name, s);
}
// Leaves the character empty, so a chord can act only through its key name and the ctrl flag.
ModalKeyEvent ctrl(std::string name) {
  ModalKeyEvent e = key(std::move(name));
  e.ctrl = true;
  return e;
}

class SpokenDialogTest : public MenuTest {
 protected:
  // A clipboard that answers after a moment, as the host's does.
  menus::SpokenTextEntry::Paste clipboard(std::string text) {
    // The text is held by the lambda, not by the coroutine's own frame, and is read after the
    // sleep. The function object therefore has to stay alive until the clipboard has answered.
    return [text]() -> core::Task<std::optional<std::string>> {
      co_await core::sleep(20);
      co_return text;
    };
  }
  // Hands back a dialog that is already open. Its answer lands in `result`, which stays empty
  // until the dialog closes.
  std::shared_ptr<menus::SpokenTextEntry> entry(int32_t max, bool numeric, std::string paste = "") {
    auto e = std::make_shared<menus::SpokenTextEntry>("Name?", max, numeric, clipboard(std::move(paste)),
                                                      [this](TextEntryResult r) { result = r; });
    e->open();
    return e;
  }
  void press(menus::ViewController& c, ModalKeyEvent e) { c.onKey(e); }
  void type(menus::ViewController& c, std::string_view text) {
    for (char ch : text) press(c, typed(ch));
  }
  std::optional<TextEntryResult> result;
};

// Follows the caret: "ac", one step left, then "b" gives "abc". Delete at the start removes the
// "a" and speaks "b", the character now at the caret. What the player types stays out of the
// speech history, while the question goes in.
TEST_F(SpokenDialogTest, TypingEditsAtTheCaretAndSpeaksWhatChanged) {
  auto e = entry(10, false);
  type(*e, "ac");
  press(*e, key("Left"));
  type(*e, "b");
  EXPECT_EQ(e->text().text(), "abc");
  EXPECT_EQ(spoken.back(), "b");
  press(*e, key("Home"));
  press(*e, key("Back"));  // nothing before the caret
  EXPECT_EQ(e->text().text(), "abc");
  press(*e, key("Delete"));
  EXPECT_EQ(e->text().text(), "bc");
  EXPECT_EQ(spoken.back(), "b");  // the character now at the caret
  press(*e, key("End"));
  EXPECT_EQ(spoken.back(), "bc");  // at the end: the whole text
  press(*e, key("Space", " "));
  EXPECT_EQ(spoken.back(), text::text("dialogs.textEntry.space"));
  EXPECT_FALSE(inHistory("bc"));
  EXPECT_TRUE(inHistory("Name?"));  // the question is a game line
  press(*e, ctrl("B"));             // other chords do nothing
  press(*e, key("F5"));             // a key that types nothing
  press(*e, key("Enter"));
  ASSERT_TRUE(result);
  // The closing blank is kept, and neither the chord nor the function key has added anything.
  EXPECT_EQ(*result, (TextEntryResult{"bc ", DialogResult::None}));
}

// Text entry hands back what was typed along with the cancellation, but a number entry gives "0",
// so a cancelled "12" cannot be taken for a count. The open bracket key cancels just as Escape
// does.
TEST_F(SpokenDialogTest, CancellingGivesTheTextOrZeroForANumber) {
  struct Case {
    bool numeric;
    const char* keyName;
    TextEntryResult want;
  };
  const Case cases[] = {
      {false, "Escape", {"12", DialogResult::Cancelled}},
      {false, "OemOpenBrackets", {"12", DialogResult::Cancelled}},
      {true, "Escape", {"0", DialogResult::Cancelled}},
      {true, "OemOpenBrackets", {"0", DialogResult::Cancelled}},
  };
  for (const auto& c : cases) {
    result.reset();
    auto e = entry(5, c.numeric);
    type(*e, "12");
    press(*e, key(c.keyName));
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.want) << c.keyName;
    // Nothing more once closed.
    result.reset();
    press(*e, key("Enter"));
    EXPECT_FALSE(result);
  }
}

// The limit counts characters, not bytes: with a maximum of 3, "a" leaves room for two accented
// letters of two bytes each. Control characters are dropped before the text is fitted in, and one
// letter makes a number entry refuse the whole paste, so "12a" adds nothing.
TEST_F(SpokenDialogTest, PastingInsertsCleanedPlayerTextThatFits) {
  struct Case {
    const char* what;
    int32_t max;
    bool numeric;
    std::string before, paste, after;
  };
  const std::string huge(100 * 1024, 'x');
  const Case cases[] = {
      {"cut to the room left", 5, false, "ab", "cdefgh", "abcde"},
      {"a number refuses a letter anywhere", 5, true, "", "12a", ""},
      {"a number takes digits", 5, true, "1", "234", "1234"},
      {"line breaks and control characters go", 20, false, "", "one\r\ntwo\tthree\x07", "onetwothree"},
      {"nothing fits when full", 2, false, "ab", "c", "ab"},
      {"a long paste is cut", 30, false, "", huge, std::string(30, 'x')},
      {"no sequence is split", 3, false, "a", "\xC3\xA9\xC3\xA9\xC3\xA9", "a\xC3\xA9\xC3\xA9"},
  };
  for (const auto& c : cases) {
    auto e = entry(c.max, c.numeric, c.paste);
    type(*e, c.before);
    press(*e, ctrl("V"));
    // Longer than the 20 the clipboard takes to answer.
    page::sim::advance(50);
    EXPECT_EQ(e->text().text(), c.after) << c.what;
  }
  // A dialog closed before the clipboard answers takes nothing.
  auto e = entry(10, false, "late");
  // The paste is still under way when Escape closes the dialog. Its answer arrives during the next
  // advance and must find nothing to change.
  press(*e, ctrl("V"));
  press(*e, key("Escape"));
  page::sim::advance(50);
  EXPECT_EQ(e->text().text(), "");
  // Cleared after the clipboard has answered, so this checks that nothing more is spoken later on.
  spoken.clear();
  page::sim::advance(50);
  EXPECT_TRUE(spoken.empty());
}

// Two options are given and the dialog adds cancelling as a third, index 2. Moves wrap both ways:
// Up from 0 lands on 2, and End followed by Tab goes from 2 to 0. A key without a meaning, such as
// F5, leaves the selection where it is.
TEST_F(SpokenDialogTest, AChoiceAnswersByItsKeysOrMovesAloud) {
  struct Case {
    std::vector<std::string> keys;
    size_t want;  // 0 yes, 1 no, 2 cancel
  };
  const Case cases[] = {
      {{"Y"}, 0},
      {{"N"}, 1},
      {{"OemOpenBrackets"}, 2},
      {{"Escape"}, 2},
      {{"Down", "Enter"}, 1},
      {{"Up", "Space"}, 2},  // wraps to the cancel option
      {{"End", "Tab", "Enter"}, 0},
      {{"Tab", "Tab", "ShiftTab", "Enter"}, 1},
      {{"Home", "Right", "Left", "F5", "Enter"}, 0},
  };
  for (const auto& c : cases) {
    std::optional<size_t> chosen;
    menus::SpokenChoice choice("Open the door?",
                               {{"Y", text::text("dialogs.yes")}, {"N", text::text("dialogs.no")}},
                               [&](size_t i) { chosen = i; });
    choice.open();
    for (const auto& k : c.keys) {
      // "ShiftTab" is only this table's spelling. The dialog gets Tab with the shift flag set.
      ModalKeyEvent e = key(k == "ShiftTab" ? "Tab" : k);
      e.shift = k == "ShiftTab";
      choice.onKey(e);
    }
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, c.want) << ::testing::PrintToString(c.keys);
  }
  // The prompt and the first option open it; a move speaks the new option.
  spoken.clear();
  menus::SpokenChoice choice("Open the door?", {{"Y", "Yes"}, {"N", "No"}}, [](size_t) {});
  choice.open();
  press(choice, key("Down"));
  EXPECT_EQ(spoken, (std::vector<std::string>{"Open the door?", "Yes", "No"}));
}

// The pickers speak through a function handed to them, so these tests record each line together
// with its interrupt flag instead of reading the fixture's list of spoken lines.
class PickerTest : public MenuTest {
 protected:
  menus::Say say() {
    return [this](const std::string& line, bool interrupt) { said.push_back({line, interrupt}); };
  }
  std::unique_ptr<menus::NameEntryView> namePicker(bool family, std::vector<std::string> names) {
    // Shared rather than held by value, so that copies of the generator go on drawing from the
    // same place in the list. The names repeat from the start once used up, and the list must not
    // be empty.
    auto next = std::make_shared<size_t>(0);
    menus::NameEntryView::Setup setup;
    setup.prompt = "Name your hero.";
    setup.name.family = family;
    setup.name.generate = [names, next] { return names[(*next)++ % names.size()]; };
    auto v = std::make_unique<menus::NameEntryView>(setup, say(), [this](TextEntryResult r) { result = r; });
    v->open();
    return v;
  }
  // Also checks that the picker claimed the key, so it suits only keys that the picker handles.
  void press(menus::ViewController& c, const std::string& k) {
    ModalKeyEvent e = key(k);
    c.onKey(e);
    EXPECT_TRUE(e.defaultPrevented) << k;
  }
  struct Said {
    std::string line;
    bool interrupt;
  };
  std::vector<Said> said;
  std::optional<TextEntryResult> result;
};

// Five names are offered below the spelling row. The draws run Ann, Bo, Ann again (dropped), Cy,
// Di, Ed, which leaves Fay as the next fresh name.
TEST_F(PickerTest, TheNamePickerOffersFreshNamesAndGrowsPastItsEnd) {
  auto v = namePicker(false, {"Ann", "Bo", "Ann", "Cy", "Di", "Ed", "Fay", "Gus"});
  // The second "Ann" was drawn again; the first name is selected.
  EXPECT_EQ(v->choiceLabels(), (std::vector<std::string>{text::text("dialogs.nameEntry.spell"), "Ann", "Bo", "Cy",
                                                         "Di", "Ed"}));
  EXPECT_EQ(v->selection(), 1u);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0].line, "Name your hero.");
  EXPECT_TRUE(said[0].interrupt);
  EXPECT_EQ(said[1].line, text::text("dialogs.nameEntry.help"));
  EXPECT_FALSE(said[2].interrupt);
  // From row 1, four presses reach Ed on row 5. The fifth goes past the end and draws one more
  // name.
  for (int i = 0; i < 5; ++i) press(*v, "Down");
  EXPECT_EQ(v->choiceLabels().back(), "Fay");  // one more name past the end
  EXPECT_EQ(said.back().line, "Fay");
  // Six presses lead from row 6 to row 0. The other three show that the list stops there.
  for (int i = 0; i < 9; ++i) press(*v, "Up");
  EXPECT_EQ(v->selection(), 0u);  // the first row repeats, no wrap
  press(*v, "Escape");
  EXPECT_EQ(*result, (TextEntryResult{"", DialogResult::Cancelled}));
}

TEST_F(PickerTest, AGeneratorThatRepeatsItselfIsAskedEightTimesMore) {
  int calls = 0;
  menus::NameEntryView::Setup setup;
  setup.name.generate = [&calls] {
    ++calls;
    return std::string("Ann");
  };
  menus::NameEntryView v(setup, say(), [](TextEntryResult) {});
  // The names are drawn in the constructor, as open() is never called. The first is accepted at
  // once, and each of the other four takes one draw and then all its redraws before the picker
  // gives up: with eight redraws, 1 + 4 * 9 = 37.
  EXPECT_EQ(calls, 1 + 4 * (1 + menus::NameEntryView::kRedraws));
}

// An empty name with the result None is a real choice here, the row for no family name. It differs
// from a cancelled picker, which gives the same empty text with Cancelled.
TEST_F(PickerTest, TheFamilyPickerOpensOnNoFamilyName) {
  auto v = namePicker(true, {"Smith", "Fletcher", "Cooper", "Mason", "Ward"});
  EXPECT_EQ(v->choiceLabels().front(), text::text("dialogs.nameEntry.none"));
  EXPECT_EQ(said[1].line, text::text("dialogs.nameEntry.helpFamily"));
  press(*v, "Enter");
  EXPECT_EQ(*result, (TextEntryResult{"", DialogResult::None}));
}

TEST_F(PickerTest, SpellingCapitalisesAtTheStartAndAfterASpaceOrHyphen) {
  auto v = namePicker(false, {"Ann", "Bo", "Cy", "Di", "Ed"});
  press(*v, "Up");  // to "spell a name"
  press(*v, "Enter");
  ASSERT_TRUE(v->spelling());
  EXPECT_EQ(said.back().line, "A");
  const auto& letters = menus::NameEntryView::letters();
  ASSERT_EQ(letters.size(), 29u);
  // Mirrors the picker's place in the letter wheel, which starts at "A". It has to move with each
  // Down, since the number of presses is worked out from it.
  size_t at = 0;
  auto spell = [&](const std::string& letter) {
    size_t want = static_cast<size_t>(std::find(letters.begin(), letters.end(), letter) - letters.begin());
    while (at != want) {
      press(*v, "Down");
      at = (at + 1) % letters.size();
    }
    // Right adds the letter without moving the wheel, so `at` stays valid for the next one.
    press(*v, "Right");
  };
  for (std::string l : {"M", "A", "R", "Y", "-", "A", "N", "N", "'", "S"}) spell(l);
  // Capitals come at the start and after the hyphen. The apostrophe starts no new word, so the "s"
  // stays small.
  EXPECT_EQ(v->spelled(), "Mary-Ann's");
  EXPECT_EQ(said.back().line, text::text("dialogs.nameEntry.added", {{"letter", "s"}, {"name", "Mary-Ann's"}}));
  // Back and Left both delete the last letter: first the "s", then the apostrophe, which is spoken
  // by its name.
  press(*v, "Back");
  press(*v, "Left");
  std::string apostrophe = text::text("dialogs.nameEntry.apostrophe");
  EXPECT_EQ(said.back().line, text::text("dialogs.nameEntry.deleted", {{"letter", apostrophe}, {"name", "Mary-Ann"}}));
  press(*v, "E");
  EXPECT_EQ(said.back().line,
            text::text("dialogs.nameEntry.readBack",
                       {{"name", "Mary-Ann"},
                        {"letters", "M, a, r, y, " + text::text("dialogs.nameEntry.hyphen") + ", A, n, n"}}));
  // Down past the hyphen wraps to A, and Up from A back to it.
  while (at != 0) {
    press(*v, "Down");
    at = (at + 1) % letters.size();
  }
  EXPECT_EQ(said.back().line, "A");
  press(*v, "Up");
  EXPECT_EQ(said.back().line, text::text("dialogs.nameEntry.hyphen"));
  press(*v, "Enter");
  EXPECT_EQ(*result, (TextEntryResult{"Mary-Ann", DialogResult::None}));
}

// With a maximum of 2 the first two presses give "Aa", and the third is refused with a line of its
// own. The second letter is small because it follows a letter.
TEST_F(PickerTest, SpellingStopsAtTheMaximumAndLeavesBackToTheList) {
  menus::NameEntryView::Setup setup;
  setup.maxLength = 2;
  setup.name.generate = [] { return std::string("Ann"); };
  menus::NameEntryView v(setup, say(), [this](TextEntryResult r) { result = r; });
  press(v, "Up");
  press(v, "Enter");
  press(v, "E");
  EXPECT_EQ(said.back().line, text::text("dialogs.nameEntry.nothingSpelled"));
  press(v, "Left");
  EXPECT_EQ(said.back().line, text::text("dialogs.nameEntry.nothingSpelled"));
  for (int i = 0; i < 3; ++i) press(v, "Right");
  EXPECT_EQ(v.spelled(), "Aa");
  EXPECT_EQ(said.back().line, text::text("dialogs.nameEntry.full", {{"name", "Aa"}}));
  press(v, "Back");
  press(v, "Back");
  EXPECT_EQ(said.back().line, text::text("dialogs.nameEntry.deletedAll", {{"letter", "A"}}));
  // While spelling, the page's list shrinks to one row that only shows the name so far, with an
  // ellipsis in place of an empty name. It is disabled because there is nothing to choose.
  ASSERT_EQ(v.items().size(), 1u);
  EXPECT_TRUE(v.items()[0].disabled);
  EXPECT_EQ(v.items()[0].label, text::text("dialogs.nameEntry.spellingTitle", {{"name", "\u2026"}}));
  // Escape leaves only the spelling and returns to the list, so no answer has been given yet.
  press(v, "Escape");
  EXPECT_FALSE(v.spelling());
  EXPECT_FALSE(result);
  EXPECT_EQ(said.back().line,
            text::text("dialogs.nameEntry.backToList", {{"choice", text::text("dialogs.nameEntry.spell")}}));
  // A row of the page's list chooses it.
  v.items()[2].activate();
  EXPECT_EQ(*result, (TextEntryResult{"Ann", DialogResult::None}));
}

// Sideways keys move by ten and up and down by one, held within the range: 5 - 10 gives 1, 25 + 10
// gives 30, and nothing wraps. Without a start the count begins at 1. A start of 2.5 becomes 3 and
// one of -4.5 becomes 1, and a maximum below 1 still leaves 1 to choose.
TEST_F(PickerTest, TheNumberPickerStaysWithinOneAndTheMaximum) {
  struct Case {
    double max;
    std::optional<double> start;
    std::string keyName;
    double want;
  };
  const Case cases[] = {
      {30, 5, "Left", 1},     {30, 25, "Right", 30}, {30, 5, "Right", 15}, {30, 30, "Up", 30},
      {30, 1, "Down", 1},     {30, {}, "Up", 2},     {30, 2.5, "E", 3},    {30, -4.5, "E", 1},
      {0, 5, "E", 1},         {0.5, {}, "Up", 1},
  };
  for (const auto& c : cases) {
    menus::CountOptions count;
    count.max = c.max;
    count.start = c.start;
    menus::NumberEntryView v("How many?", count, say(), [this](TextEntryResult r) { result = r; });
    press(v, c.keyName);
    EXPECT_EQ(v.value(), c.want) << c.max << " " << c.keyName;
  }
  menus::CountOptions count;
  count.max = 30;
  count.start = 25;
  // The cases above have spoken too. The checks by position below need the list to begin with this
  // picker's prompt.
  said.clear();
  menus::NumberEntryView v("How many?", count, say(), [this](TextEntryResult r) { result = r; });
  v.open();
  EXPECT_EQ(said[1].line, text::text("dialogs.numberEntry.help"));
  EXPECT_EQ(said[2].line, "25");
  // From 25 this lands on the maximum, which is spoken as taking all of them and not as a bare
  // number.
  press(v, "Right");
  EXPECT_EQ(said.back().line, text::text("dialogs.numberEntry.all", {{"number", 30}}));
  EXPECT_EQ(v.items()[0].label, said.back().line);
  press(v, "Enter");
  EXPECT_EQ(*result, (TextEntryResult{"30", DialogResult::None}));
  menus::NumberEntryView cancelled("How many?", count, say(), [this](TextEntryResult r) { result = r; });
  press(cancelled, "Escape");
  // Cancelling gives "0" and not the 25 on show, as a cancelled number entry does in direct play.
  EXPECT_EQ(*result, (TextEntryResult{"0", DialogResult::Cancelled}));
}

}  // namespace
