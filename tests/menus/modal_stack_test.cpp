// The modal stack: who has the keys, nesting, suspending, pads, the page
// structure and the keys inside a dialog.
#include <gtest/gtest.h>

#include "menus/modal_stack.h"
#include "modal_fixture.h"
#include "page/callbacks.h"
#include "page/sim/sim.h"
#include "speech/native_speech.h"

namespace {

TEST_F(ModalTest, AnOpenModalHasTheKeysAndItsCloseSettlesOnce) {
  auto typeI = [] { press("KeyI", "i"); };
  // Shows first that the key does reach the game with no modal open, so the later false can be put
  // down to the modal.
  ASSERT_TRUE(inventoryPressed(typeI));
  auto m = open();
  EXPECT_TRUE(menus::modalOpen());
  EXPECT_FALSE(input.enabled);
  EXPECT_FALSE(inventoryPressed(typeI));  // the game records no press
  EXPECT_EQ(m.recorder->keys, std::vector<std::string>{"I"});
  m.close(7);
  m.close(8);  // a second close does nothing
  // The result is read after the pending callbacks have run. It is 7, from the first close, and
  // closes stays at 1, so the second call neither replaced the value nor told the controller
  // again.
  page::sim::runPending();
  ASSERT_TRUE(m.result.done());
  EXPECT_EQ(m.result.result(), 7);
  EXPECT_EQ(m.recorder->closes, 1);
  EXPECT_FALSE(menus::modalOpen());
  EXPECT_EQ(menus::openModalCount(), 0);
  EXPECT_TRUE(backdrops().empty());
  EXPECT_TRUE(inventoryPressed(typeI));
  EXPECT_EQ(m.recorder->keys.size(), 1u);  // nothing reaches a closed modal
}

TEST_F(ModalTest, ClosingANestedModalGivesTheKeysToTheOneBelow) {
  auto below = open();
  auto above = open();
  ASSERT_EQ(backdrops().size(), 2u);
  // The lower dialog stays on the page but is hidden from assistive technology while another
  // covers it. The attribute is taken off again, not set to "false", when the upper one closes.
  EXPECT_EQ(backdrops()[0].attribute("aria-hidden"), "true");
  EXPECT_FALSE(backdrops()[1].attribute("aria-hidden"));
  press("Escape", "Escape");
  above.close(1);
  press("KeyX", "x");
  EXPECT_EQ(above.recorder->keys, std::vector<std::string>{"Escape"});
  EXPECT_EQ(below.recorder->keys, std::vector<std::string>{"X"});
  EXPECT_FALSE(backdrops()[0].attribute("aria-hidden"));
  // The game stays shut out after the first close because a modal is still active below. Its input
  // comes back with the last close.
  EXPECT_FALSE(input.enabled);
  below.close(2);
  EXPECT_TRUE(input.enabled);
}

TEST_F(ModalTest, ASuspendedModalStaysOpenButLetsTheGameHaveTheKeys) {
  auto square = open();
  square.controls.suspend();
  EXPECT_TRUE(square.controls.suspended());
  // Two measures part here: modalOpen() asks whether a modal is active and turns false, while
  // openModalCount() still includes the suspended one.
  EXPECT_FALSE(menus::modalOpen());
  EXPECT_TRUE(input.enabled);
  EXPECT_EQ(menus::openModalCount(), 1);
  EXPECT_TRUE(backdrops()[0].hidden());
  EXPECT_TRUE(inventoryPressed([] { press("KeyI", "i"); }));
  EXPECT_TRUE(square.recorder->keys.empty());
  EXPECT_FALSE(menus::deliverToModal("Pad:South"));
  // Drawn while suspended: no focus is taken.
  square.recorder->labels = {"tavern", "store"};
  // The refresh puts the new labels into the hidden dialog at once, yet the focus waits for
  // resume(), which gives it to the first button.
  square.controls.refresh();
  EXPECT_FALSE(page::activeElement());
  EXPECT_EQ(buttonsIn(backdrops()[0])[0].text(), "tavern");
  square.controls.resume();
  EXPECT_TRUE(menus::modalOpen());
  EXPECT_FALSE(input.enabled);
  EXPECT_FALSE(backdrops()[0].hidden());
  EXPECT_EQ(page::activeElement(), buttonsIn(backdrops()[0])[0]);
  EXPECT_FALSE(inventoryPressed([] { press("KeyI", "i"); }));
}

TEST_F(ModalTest, AFormClosedOverASuspendedModalGivesTheGameItsKeysBack) {
  auto square = open();
  square.controls.suspend();
  std::function<void(int)> closeForm;
  // The builder has to run during this call, since closeForm is filled by it and called a few
  // lines below.
  auto form = menus::openFormModal<int>("Rename", [&](menus::FormParts<int> parts) { closeForm = parts.close; });
  EXPECT_TRUE(menus::modalOpen());
  EXPECT_FALSE(input.enabled);
  EXPECT_EQ(menus::openModalCount(), 2);
  // The suspended square is now the top of the stack again. Handing the keys to whatever lies
  // below would leave the game shut out by a hidden dialog.
  closeForm(3);
  EXPECT_EQ(menus::openModalCount(), 1);
  // One rule for both kinds: no modal is active, so the game has the keys.
  EXPECT_FALSE(menus::modalOpen());
  EXPECT_TRUE(input.enabled);
  EXPECT_TRUE(inventoryPressed([] { press("KeyI", "i"); }));
}

TEST_F(ModalTest, PadPressesArriveAsTheirDialogKeys) {
  auto m = open();
  for (const char* token : {"Pad:East", "Pad:South", "Pad:LB", "Pad:RB", "Pad:DpadUp", "Pad:LT"})
    EXPECT_TRUE(menus::deliverToModal(token));
  // Six presses give five keys: "Pad:LT" has no dialog key, so the controller hears nothing of it,
  // but it still counts as delivered and does not pass on to the game.
  EXPECT_EQ(m.recorder->keys, (std::vector<std::string>{"Escape", "Enter", "Shift+Tab", "Tab", "Up"}));
  // While the controller captures, the same button arrives under its raw token instead of as
  // "Escape".
  m.recorder->capture = true;
  EXPECT_TRUE(menus::activeModalCapturing());
  menus::deliverToModal("Pad:East");
  EXPECT_EQ(m.recorder->keys.back(), "Pad:East");
  m.close(0);
  EXPECT_FALSE(menus::deliverToModal("Pad:East"));
  EXPECT_FALSE(menus::activeModalArrows());
}

TEST_F(ModalTest, TheDialogIsALabelledSectionWithOneSelectedButton) {
  auto recorder = std::make_shared<Recorder>();
  recorder->titleText = "The store";
  recorder->descriptionText = "Gold: 5";
  auto m = open(recorder);
  ASSERT_EQ(backdrops().size(), 1u);
  page::Element backdrop = backdrops()[0];
  EXPECT_TRUE(backdrop.hasClass("modal-backdrop"));
  EXPECT_TRUE(backdrop.attribute("data-game-ui"));
  page::Element section = sectionOf(backdrop);
  EXPECT_TRUE(section.hasClass("game-dialog"));
  EXPECT_EQ(section.attribute("role"), "dialog");
  EXPECT_EQ(section.attribute("aria-modal"), "true");
  auto heading = page::getElementById(*section.attribute("aria-labelledby"));
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->tag(), "h2");
  EXPECT_EQ(heading->text(), "The store");
  // Expecting 1 needs the numbering to start afresh for this test, whichever tests ran before it
  // in the same process.
  EXPECT_EQ(*section.attribute("aria-labelledby"), "game-dialog-1-title");
  auto parts = section.children();
  // The parts come in a fixed order: heading, description, rows, actions. The actions part exists
  // even when empty and is merely hidden, so the indexes below hold.
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[1].text(), "Gold: 5");
  EXPECT_TRUE(parts[2].hasClass("control-list"));
  EXPECT_TRUE(parts[3].hasClass("dialog-actions"));
  EXPECT_TRUE(parts[3].hidden());  // no actions
  auto rows = buttonsIn(parts[2]);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].attribute("data-index"), "1");
  EXPECT_EQ(page::activeElement(), rows[0]);
  EXPECT_EQ(page::sim::scrolledIntoView(rows[0]), 0);  // focused without scrolling the page
  EXPECT_EQ(markedIn(section), 1);
  // The next dialog is numbered on.
  auto next = open();
  EXPECT_EQ(*sectionOf(backdrops()[1]).attribute("aria-labelledby"), "game-dialog-2-title");
}

TEST_F(ModalTest, TabAndTheArrowsGoRoundTheButtons) {
  auto recorder = std::make_shared<Recorder>();
  recorder->actionLabels = {"Leave"};
  auto m = open(recorder);
  page::Element section = sectionOf(backdrops()[0]);
  auto all = buttonsIn(section);
  ASSERT_EQ(all.size(), 4u);
  auto focusedIndex = [&] {
    auto f = page::activeElement();
    for (size_t i = 0; i < all.size(); ++i)
      if (f == all[i]) return static_cast<int>(i);
    // -1 stands for a focus that is on none of the dialog's buttons, so it cannot match a wanted
    // index.
    return -1;
  };
  struct Step {
    const char* code;
    const char* value;
    bool shift;
    int want;
  };
  // Each step starts where the one before ended. The rows are 0 to 2 and "Leave" is 3. Arrows,
  // Home and End stay inside the group that has the focus, so Right from 2 gives 0, while Tab goes
  // round all four, so Shift+Tab from 0 gives 3.
  const Step steps[] = {
      {"ArrowUp", "ArrowUp", false, 2},   // up from the first row: the last row
      {"ArrowDown", "ArrowDown", false, 0},
      {"End", "End", false, 2},
      {"ArrowRight", "ArrowRight", false, 0},
      {"Tab", "Tab", true, 3},            // back from the first: the last button
      {"Tab", "Tab", false, 0},
      {"Home", "Home", false, 0},
      {"Tab", "Tab", true, 3},
      {"ArrowDown", "ArrowDown", false, 3},  // among the actions, which are one
  };
  for (const auto& s : steps) {
    press(s.code, s.value, s.shift);
    EXPECT_EQ(focusedIndex(), s.want) << s.code << (s.shift ? " with Shift" : "");
    EXPECT_EQ(markedIn(section), 1);
  }
  // The leading 0 comes from opening. Up, Down, End and Right add 2, 0, 2 and 0, and the Tab and
  // Home that both end on the first row add one 0 between them. Landing on "Leave" adds nothing,
  // as it is not a row.
  EXPECT_EQ(recorder->focused, (std::vector<int>{0, 2, 0, 2, 0, 0}));
  EXPECT_TRUE(recorder->keys.empty());  // moving is the dialog's own
  // Enter presses the focused button; another key goes to the controller.
  press("Enter", "Enter");
  EXPECT_EQ(recorder->activatedActions, std::vector<std::string>{"Leave"});
  press("KeyQ", "q");
  EXPECT_EQ(recorder->keys, std::vector<std::string>{"Q"});
}

TEST_F(ModalTest, ArrowsThatChangeValuesReachTheController) {
  auto recorder = std::make_shared<Recorder>();
  recorder->arrowMode = menus::ModalArrows::Settings;
  auto m = open(recorder);
  EXPECT_EQ(menus::activeModalArrows(), menus::ModalArrows::Settings);
  auto rows = buttonsIn(sectionOf(backdrops()[0]));
  const std::pair<const char*, const char*> eight[] = {
      {"ArrowUp", "ArrowUp"},   {"ArrowDown", "ArrowDown"}, {"ArrowLeft", "ArrowLeft"}, {"ArrowRight", "ArrowRight"},
      {"PageUp", "PageUp"},     {"PageDown", "PageDown"},   {"Home", "Home"},           {"End", "End"}};
  for (const auto& [code, value] : eight) {
    auto outcome = page::sim::keyDown(key(code, value));
    // The default is prevented even though the modal moves nothing itself; otherwise keys such as
    // PageDown and End could scroll the page as well.
    EXPECT_TRUE(outcome.defaultPrevented) << code;
    EXPECT_EQ(page::activeElement(), rows[0]) << code;  // the modal moves no focus
  }
  EXPECT_EQ(recorder->keys, (std::vector<std::string>{"Up", "Down", "Left", "Right", "PageUp", "PageDown", "Home",
                                                     "End"}));
  // So they do at the window, with the focus outside the dialog.
  page::Element outside = page::sim::addElement("outside", "button");
  page::focusElement(outside);
  page::sim::keyDown(key("ArrowLeft", "ArrowLeft"));
  EXPECT_EQ(recorder->keys.back(), "Left");
}

TEST_F(ModalTest, TheViewIsDrawnAgainOnlyAfterTheKeyIsDone) {
  auto recorder = std::make_shared<Recorder>();
  auto m = open(recorder);
  // The list element is fetched once and used on both sides of the redraw, so the redraw has to
  // keep this container and change just the buttons in it.
  page::Element list = sectionOf(backdrops()[0]).children()[2];
  recorder->labels = {"one", "two"};  // as the controller's onKey would
  press("KeyR", "r");
  // Still three buttons straight after the key, as the redraw is put off. Advancing by 0 ms is
  // enough to run it, and then there are two.
  EXPECT_EQ(buttonsIn(list).size(), 3u);
  page::sim::advance(0);
  auto rows = buttonsIn(list);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].text(), "two");
  EXPECT_EQ(page::activeElement(), rows[0]);
}

TEST_F(ModalTest, AFaultyControllerIsReportedAndItsModalCloses) {
  std::vector<std::string> reported;
  page::setCallbackErrorHandler([&](const std::string& what) { reported.push_back(what); });
  struct Case {
    const char* what;
    // A pointer to member lets one loop switch on a different fault for each case.
    bool Recorder::*fault;
    std::function<void()> trigger;
  };
  const Case cases[] = {
      {"its rows", &Recorder::throwOnItems, [] {}},
      {"a key", &Recorder::throwOnKey, [] { press("KeyQ", "q"); }},
      {"a row's action", &Recorder::throwOnActivate, [] { press("Enter", "Enter"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reported.clear();
    auto recorder = std::make_shared<Recorder>();
    (*recorder).*c.fault = true;
    // With throwOnItems the fault comes while this call draws the rows, which is why that case has
    // an empty trigger.
    auto m = open(recorder);
    c.trigger();
    page::sim::runPending();
    ASSERT_TRUE(m.result.done());
    // -1 is the value open() gives to openModal for a modal that ends without its close function
    // being called.
    EXPECT_EQ(m.result.result(), -1);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(menus::openModalCount(), 0);
    EXPECT_TRUE(backdrops().empty());
    EXPECT_TRUE(input.enabled);
  }
}

TEST_F(ModalTest, TheFocusGoesBackWhereItWas) {
  page::Element start = page::sim::addElement("start", "button");
  page::focusElement(start);
  auto m = open();
  EXPECT_NE(page::activeElement(), start);
  m.close(0);
  EXPECT_EQ(page::activeElement(), start);
  // Not to an element that left the page meanwhile.
  auto again = open();
  // The element to return to leaves the page while the dialog is open, so closing ends with
  // nothing focused.
  start.remove();
  again.close(0);
  EXPECT_FALSE(page::activeElement());
}

TEST_F(ModalTest, ACapturingControllerTakesRawKeysAndTheirReleases) {
  auto recorder = std::make_shared<Recorder>();
  recorder->capture = true;
  auto m = open(recorder);
  auto outcomes = page::sim::typeKey(key("Tab", "Tab"));
  // The first outcome is the key going down. Tab's default must be stopped too, or the browser
  // would move the focus while the controller is reading the key.
  EXPECT_TRUE(outcomes[0].defaultPrevented);
  EXPECT_EQ(recorder->keys, std::vector<std::string>{"Tab"});
  EXPECT_EQ(recorder->ups, std::vector<std::string>{"Tab"});
  EXPECT_EQ(page::activeElement(), buttonsIn(sectionOf(backdrops()[0]))[0]);  // Tab moved nothing
}

}  // namespace

namespace {

TEST_F(ModalTest, WithTheHostSpeakingMenusTheDialogKeepsTheFocusAndSpeaksTheRows) {
  std::vector<std::string> hostLines;
  page::sim::setHost([&](const std::string& command, const std::string& args) {
    if (command == "speech_speak") hostLines.push_back(args);
    return page::HostReply{true, R"({"backend":"Orca","screenReader":true,"tracked":false})"};
  });
  page::HostTraits traits;
  traits.desktop = true;
  page::sim::setHostTraits(traits);
  auto& speech = speech::speechManager();
  speech.useBackend(speech::NativeSpeech::create({}));
  speech.settings.mode = speech::SpeechMode::ScreenReader;
  // The rest rests on this mode, so the test stops here if the host is not the one speaking the
  // menus.
  ASSERT_TRUE(speech.nativeMenuSpeech());
  auto recorder = std::make_shared<Recorder>();
  auto m = open(recorder);
  page::Element section = sectionOf(backdrops()[0]);
  auto rows = buttonsIn(section);
  // The focus sits on the dialog itself and data-selected alone marks the row, so moving the
  // selection changes no focus.
  EXPECT_EQ(page::activeElement(), section);
  EXPECT_EQ(rows[0].attribute("data-selected"), "true");
  press("ArrowUp", "ArrowUp");  // round to the last, the focus staying
  EXPECT_EQ(page::activeElement(), section);
  EXPECT_EQ(rows[2].attribute("data-selected"), "true");
  EXPECT_EQ(markedIn(section), 1);
  // Just the move to the last row is reported. Opening adds no 0 here, unlike when the focus lands
  // on a button.
  EXPECT_EQ(recorder->focused, std::vector<int>{2});
  // A row that never takes the focus is not brought into view by it, so the dialog has to scroll
  // to the row itself.
  EXPECT_GE(page::sim::scrolledIntoView(rows[2]), 1);
  page::sim::advance(100);
  // Checked before back(), which is undefined on an empty vector.
  ASSERT_FALSE(hostLines.empty());
  EXPECT_NE(hostLines.back().find("third"), std::string::npos);
  press("Enter", "Enter");  // the selected row is pressed
  EXPECT_EQ(recorder->activated, std::vector<int>{2});
  press("Tab", "Tab");  // into the buttons, at the selected one
  // Tab goes from the dialog to the row that is selected, index 2, and not to the first button.
  EXPECT_EQ(page::activeElement(), rows[2]);
}

}  // namespace
