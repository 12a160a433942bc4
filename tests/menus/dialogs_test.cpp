// The questions as the game asks them: the page forms on the simulated
// page, the self-voiced forms of direct play and the pickers of touch play.
#include "menus/dialogs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "modal_fixture.h"
#include "page/fields.h"
#include "page/sim/element_events.h"
#include "page/sim/fields.h"
#include "page/sim/sim.h"
#include "speech/native_speech.h"
#include "text/text.h"

namespace {

using menus::TextEntryResult;

// The tests here share one order: start a question and keep its task in a local, act on the
// simulated page, then pass that task to settled() for the answer. In the loops each question is
// settled before the next is asked, because backdrops()[0] and the focus are read as belonging to
// the open one.
class DialogTest : public ModalTest {
 protected:
  // An unfinished task fails the expectation and yields T{} instead of having its result read, so
  // the rest of the test still runs. T{} can equal a wanted answer, as with std::nullopt for a
  // cancelled question; the done() check is what tells the two apart.
  template <typename T>
  static T settled(core::Task<T>& task) {
    page::sim::advance(1000);
    EXPECT_TRUE(task.done());
    return task.done() ? task.result() : T{};
  }
  // The text field of the open dialog.
  page::Element field() {
    // The field is found through the focus, not by its id, so each use also checks that the form
    // has put the focus into its input. A form must be open when this is called.
    auto f = page::activeElement();
    EXPECT_TRUE(f && f->tag() == "input");
    return *f;
  }
  // A host that speaks directly and hears every line.
  void directPlay() {
    // The same reply goes back for any command, but only speech_speak leaves a trace, in the order
    // the lines arrive.
    page::sim::setHost([this](const std::string& command, const std::string& args) {
      if (command == "speech_speak") hostLines.push_back(nlohmann::json::parse(args)["text"]);
      return page::HostReply{true, R"({"backend":"VoiceOver","screenReader":true,"tracked":false})"};
    });
    page::HostTraits traits;
    traits.speaksDirectly = true;
    page::sim::setHostTraits(traits);
    speech::speechManager().useBackend(speech::NativeSpeech::create({}));
    // A fatal assertion in a helper leaves the helper alone; the calling test goes on.
    ASSERT_TRUE(speech::speechManager().directPlay());
  }
  // Starts empty for each test, since the fixture is built anew, so front() is the first line
  // spoken after directPlay().
  std::vector<std::string> hostLines;
};

TEST_F(DialogTest, TheTextFormTakesTypingAndSubmitsOnEnter) {
  page::Element opener = page::sim::addElement("opener", "button");
  // The opener gets the focus before the question so that the end of the test can see it come back
  // there.
  page::focusElement(opener);
  menus::TextEntryOptions options;
  options.prompt = "Name your hero.";
  options.maxLength = 8;
  auto task = menus::askText(options);
  page::Element section = sectionOf(backdrops()[0]);
  // The heading is reached through aria-labelledby, which checks that the dialog's label points at
  // a real element and not just that the title is somewhere on the page.
  auto heading = page::getElementById(*section.attribute("aria-labelledby"));
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->text(), text::text("dialogs.textEntry.title"));
  page::Element f = field();
  EXPECT_EQ(f.attribute("id"), "text-entry-1");
  EXPECT_EQ(f.attribute("name"), "text-entry");
  EXPECT_EQ(f.attribute("maxlength"), "8");
  EXPECT_EQ(f.attribute("autocomplete"), "off");
  auto label = page::getElementById("text-entry-1")->parent()->children().front();
  EXPECT_EQ(label.text(), "Name your hero.");
  EXPECT_EQ(label.attribute("for"), "text-entry-1");
  page::sim::typeText(f, "Mary Ann Smith");  // cut at eight
  // The space counts towards the limit: four letters, a space and three letters fill the eight.
  EXPECT_EQ(page::fieldValue(f), "Mary Ann");
  // Tab goes round the field and the two buttons.
  auto buttons = buttonsIn(section);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].text(), text::text("dialogs.continue"));
  // From the field the presses reach Continue, then the second button, then the field again. The
  // press with true goes backwards, from the field round to the second button.
  press("Tab", "Tab");
  press("Tab", "Tab");
  EXPECT_EQ(page::activeElement(), buttons[1]);
  press("Tab", "Tab");
  EXPECT_EQ(page::activeElement(), f);
  press("Tab", "Tab", true);
  EXPECT_EQ(page::activeElement(), buttons[1]);
  // The focus was left on the cancelling button, so it returns to the field for Enter to submit
  // the text.
  page::focusElement(f);
  press("Enter", "Enter");
  EXPECT_EQ(settled(task), (TextEntryResult{"Mary Ann", DialogResult::None}));
  EXPECT_EQ(page::activeElement(), opener);
  EXPECT_TRUE(input.enabled);
}

TEST_F(DialogTest, TheTextFormCancelsWithWhatWasTyped) {
  struct Case {
    bool numeric;
    const char* code;
    const char* value;
    TextEntryResult want;
  };
  // A cancelled text keeps what was typed, while a cancelled number is "0" and the typed "12" is
  // lost. The bracket cancels as Escape does and is not typed: the text stays "Ann", not "Ann[".
  const Case cases[] = {
      {false, "Escape", "Escape", {"Ann", DialogResult::Cancelled}},
      {false, "BracketLeft", "[", {"Ann", DialogResult::Cancelled}},
      {true, "Escape", "Escape", {"0", DialogResult::Cancelled}},
      {true, "BracketLeft", "[", {"0", DialogResult::Cancelled}},
  };
  for (const auto& c : cases) {
    menus::TextEntryOptions options;
    options.numeric = c.numeric;
    auto task = menus::askText(options);
    page::sim::typeText(field(), c.numeric ? "12" : "Ann");
    press(c.code, c.value);
    EXPECT_EQ(settled(task), c.want) << c.value;
  }
  // The Cancel button, with the focus on it.
  auto task = menus::askText({});
  page::sim::typeText(field(), "Bo");
  page::sim::clickByPlayer(buttonsIn(sectionOf(backdrops()[0]))[1]);
  EXPECT_EQ(settled(task), (TextEntryResult{"Bo", DialogResult::Cancelled}));
}

TEST_F(DialogTest, ANumberFieldTakesDigitsOnlyAndAPasteIsCut) {
  menus::TextEntryOptions options;
  options.numeric = true;
  options.maxLength = 4;
  auto task = menus::askText(options);
  page::Element f = field();
  EXPECT_EQ(f.attribute("inputmode"), "numeric");
  EXPECT_EQ(f.attribute("pattern"), "[0-9]*");
  page::sim::typeText(f, "1a2 b");
  EXPECT_EQ(page::fieldValue(f), "12");
  // Emptied first, or the "12" would take up two of the four places the paste is to fill.
  page::setFieldValue(f, "");
  // The line break goes before the cut: "3x45" is kept and loses its x, giving "345". Cutting with
  // the break still in would leave "34", and dropping the letter before the cut would leave
  // "3455".
  page::sim::pasteText(f, "3x\n4" + std::string(100 * 1024, '5'));
  EXPECT_EQ(page::fieldValue(f), "345");  // cut to four, then the letter goes
  // The pad's South on the field sends the form.
  menus::deliverToModal("Pad:South");
  EXPECT_EQ(settled(task), (TextEntryResult{"345", DialogResult::None}));
}

TEST_F(DialogTest, PadPressesMoveRoundAFormAndSendEscapeToTheFocus) {
  auto task = menus::askYesNo("Open the chest?");
  // The first button has the focus once the pending work has run, so this comes before the focus
  // is read.
  page::sim::runPending();
  page::Element section = sectionOf(backdrops()[0]);
  auto buttons = buttonsIn(section);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_EQ(page::activeElement(), buttons[0]);
  menus::deliverToModal("Pad:DpadUp");  // wraps to the last
  EXPECT_EQ(page::activeElement(), buttons[2]);
  // RB steps forward and wraps too, from the third button to the first.
  menus::deliverToModal("Pad:RB");
  EXPECT_EQ(page::activeElement(), buttons[0]);
  EXPECT_EQ(markedIn(section), 1);
  menus::deliverToModal("Pad:West");  // no meaning in a form
  // The form has to be still open after West for this press to be what ends it, with no answer
  // either way.
  menus::deliverToModal("Pad:East");
  EXPECT_EQ(settled(task), std::nullopt);
}

TEST_F(DialogTest, QuestionsAnswerByTheirLetters) {
  struct Case {
    const char* code;
    const char* value;
    std::optional<bool> want;
  };
  // The letters count in either case, here a small y and a capital N.
  const Case cases[] = {{"KeyY", "y", true}, {"KeyN", "N", false}, {"Escape", "Escape", std::nullopt},
                        {"BracketLeft", "[", std::nullopt}};
  for (const auto& c : cases) {
    auto task = menus::askYesNo("Open the chest?", {std::string("Open it"), std::nullopt});
    page::sim::runPending();
    EXPECT_EQ(buttonsIn(sectionOf(backdrops()[0]))[0].text(), "Open it");
    press(c.code, c.value);
    EXPECT_EQ(settled(task), c.want) << c.value;
  }
  auto sex = menus::askOneChar(OneCharKind::MaleFemale);
  page::sim::advance(150);  // the page's voice asks first
  auto buttons = buttonsIn(sectionOf(backdrops()[0]));
  EXPECT_EQ(page::activeElement(), buttons[0]);
  press("ArrowLeft", "ArrowLeft");  // round to Cancel
  EXPECT_EQ(page::activeElement(), buttons[2]);
  // Home goes to the first button and the down arrow to the second. The letter then answers from
  // there, without the focus being moved to a button of its own.
  press("Home", "Home");
  press("ArrowDown", "ArrowDown");
  EXPECT_EQ(page::activeElement(), buttons[1]);
  press("KeyM", "m");
  EXPECT_EQ(settled(sex), OneCharAnswer::Male);
  // With no prompt given the question falls back on its stock text, the section's second child.
  auto none = menus::askOneChar(OneCharKind::YesNo);
  EXPECT_EQ(sectionOf(backdrops()[0]).children()[1].text(), text::text("dialogs.oneChar.yesNoPrompt"));
  press("BracketLeft", "[");
  EXPECT_EQ(settled(none), OneCharAnswer::None);
}

TEST_F(DialogTest, ASelfVoicedQuestionIsHeardBeforeItsFirstButtonTakesTheFocus) {
  // The page's own voice speaks (100 ms a line in the simulation).
  ASSERT_TRUE(speech::speechManager().selfVoiced());
  auto task = menus::askOneChar(OneCharKind::YesNo, std::string("Drink the potion?"));
  // Nothing has the focus while the question is being said. One line takes 100 ms, so 150 ms is
  // past its end and the first button has taken the focus and spoken.
  EXPECT_FALSE(page::activeElement());
  page::sim::advance(150);
  auto buttons = buttonsIn(sectionOf(backdrops()[0]));
  EXPECT_EQ(page::activeElement(), buttons[0]);
  EXPECT_EQ(spoken.back(), text::text("dialogs.yes"));  // each button says itself
  press("KeyN", "n");
  EXPECT_EQ(settled(task), OneCharAnswer::No);
}

TEST_F(DialogTest, DirectPlayAsksWithoutPageDialogs) {
  // Must come before the first question, as it is what turns the same calls from page forms into
  // spoken ones.
  directPlay();
  struct Case {
    const char* code;
    const char* value;
    std::optional<bool> want;
  };
  const Case cases[] = {{"KeyY", "y", true}, {"KeyN", "n", false}, {"BracketLeft", "[", std::nullopt},
                        {"Escape", "Escape", std::nullopt}};
  for (const auto& c : cases) {
    auto task = menus::askYesNo("Leave the dungeon?");
    EXPECT_TRUE(backdrops().empty());
    press(c.code, c.value);
    EXPECT_EQ(settled(task), c.want) << c.value;
  }
  EXPECT_EQ(hostLines.front(), "Leave the dungeon?");
  // Text typed key by key, and a cancelled number.
  menus::TextEntryOptions options;
  options.numeric = true;
  auto number = menus::askText(options);
  // The typed 4 is dropped on Escape: a cancelled number is "0" here just as in the page form.
  press("Digit4", "4");
  press("Escape", "Escape");
  EXPECT_EQ(settled(number), (TextEntryResult{"0", DialogResult::Cancelled}));
  auto name = menus::askText({});
  press("KeyB", "B");
  press("KeyO", "o");
  press("Enter", "Enter");
  EXPECT_EQ(settled(name), (TextEntryResult{"Bo", DialogResult::None}));
  // The system's own Meta chords are left to it.
  auto chorded = menus::askText({});
  page::sim::SimKey quit("KeyQ", "q");
  quit.meta = true;
  // The key event is left unprevented and the q is not taken as text, which is why the entry then
  // ends empty.
  EXPECT_FALSE(page::sim::keyDown(quit).defaultPrevented);
  press("Enter", "Enter");
  EXPECT_EQ(settled(chorded), (TextEntryResult{"", DialogResult::None}));
}

TEST_F(DialogTest, TouchPlayAsksWithThePickers) {
  menus::DialogEnvironment env;
  env.touchPlay = true;
  menus::setDialogEnvironment(env);
  menus::TextEntryOptions options;
  options.numeric = true;
  // The picker opens on the second number, 5. One press to the left shows 1, not 4, and cancelling
  // gives "0" whatever the row showed.
  options.count = menus::CountOptions{30, 5};
  auto number = menus::askText(options);
  EXPECT_EQ(menus::activeModalArrows(), menus::ModalArrows::Values);
  auto rows = buttonsIn(sectionOf(backdrops()[0]));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].text(), "5");
  EXPECT_EQ(page::sim::scrolledIntoView(rows[0]), 1);  // on a touch screen the row is brought into view
  menus::deliverToModal("Pad:DpadLeft");
  // Lets the work that is already due run, so that the row's new text can be read.
  page::sim::advance(0);
  EXPECT_EQ(rows[0].text(), "1");
  menus::deliverToModal("Pad:East");
  EXPECT_EQ(settled(number), (TextEntryResult{"0", DialogResult::Cancelled}));

  menus::TextEntryOptions family;
  // The row starts on the "none" choice, not on the offered Smith. Accepting it gives an empty
  // text with DialogResult::None, so an empty name is an answer and differs from a cancelled one.
  family.name = menus::NameOptions{[] { return std::string("Smith"); }, true};
  auto picked = menus::askText(family);
  EXPECT_EQ(buttonsIn(sectionOf(backdrops()[0]))[0].text(), text::text("dialogs.nameEntry.none"));
  menus::deliverToModal("Pad:South");
  EXPECT_EQ(settled(picked), (TextEntryResult{"", DialogResult::None}));
  // A number without a count is typed in the page form.
  menus::TextEntryOptions plain;
  plain.numeric = true;
  auto typed = menus::askText(plain);
  EXPECT_EQ(field().tag(), "input");
  press("Escape", "Escape");
  EXPECT_EQ(settled(typed), (TextEntryResult{"0", DialogResult::Cancelled}));
}

}  // namespace
