// The per-step picture of the keyboard and the pads, on the simulated page.
#include "input/input_state.h"

#include <gtest/gtest.h>

#include "input/keymap.h"
#include "page/sim/blur.h"
#include "page/sim/document.h"
#include "page/sim/gamepads.h"
#include "page/sim/keys.h"
#include "support/sim_page.h"

namespace {

using page::sim::SimKey;

// Events sent to the simulated page are gathered by the input and become visible at the next
// update, so the tests follow one rhythm: send events, call update, then read. Reading before the
// update shows the step before.
class InputStateTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    input.attach();
    // Key-downs that arrive before the first update count as held but not as pressed. Without this
    // call the first key of each test would fall under that rule and keyPress would be false.
    input.update();  // the game's first step
  }

  // The element in at is the one the event is aimed at; without it the key goes to no element in
  // particular, which the game treats as its own.
  static SimKey key(const char* code, const char* value, std::optional<page::Element> at = std::nullopt) {
    SimKey k;
    k.code = code;
    k.key = value;
    k.at = at;
    return k;
  }
  static SimKey up() { return key("ArrowUp", "ArrowUp"); }
  static SimKey enter(std::optional<page::Element> at = std::nullopt) { return key("Enter", "Enter", at); }

  input::InputState input;
};

TEST_F(InputStateTest, PressRepeatAndHeldAcrossSteps) {
  // Three questions are kept apart from here on: keyPress is a fresh press in this step,
  // keyDownEvent is any key-down including auto-repeat, and isKeyDown is whether the key is held
  // at the end of the step.
  page::sim::keyDown(up());
  input.update();
  EXPECT_TRUE(input.keyPress("Up"));
  EXPECT_TRUE(input.keyDownEvent("Up"));
  EXPECT_TRUE(input.isKeyDown("Up"));
  EXPECT_EQ(input.pressedKeys(), std::vector<std::string>{"Up"});

  // The keyboard's auto-repeat: key-down events, no new press.
  page::sim::keyDown(up(), true);
  // Two repeats fall into one step to show that their number does not matter: they still make a
  // key-down event and never a press.
  page::sim::keyDown(up(), true);
  input.update();
  EXPECT_FALSE(input.keyPress("Up"));
  EXPECT_TRUE(input.keyDownEvent("Up"));
  EXPECT_TRUE(input.isKeyDown("Up"));

  // Held without events.
  input.update();
  // With no event in the step the key-down answer lapses, while the held state stays until a
  // key-up arrives.
  EXPECT_FALSE(input.keyDownEvent("Up"));
  EXPECT_TRUE(input.isKeyDown("Up"));

  page::sim::keyUp(up());
  input.update();
  EXPECT_FALSE(input.isKeyDown("Up"));
  EXPECT_TRUE(input.pressedKeys().empty());
}

TEST_F(InputStateTest, TheKeyThatStartedTheGameIsHeldButNeverAPress) {
  // Attached while the Start button's Enter is still on its way to the
  // window: before the first step the key is held, not pressed.
  input::InputState fresh;
  // A second input beside the fixture's, because that one has already had its first update and
  // could not show this case.
  fresh.attach();
  page::sim::keyDown(enter());
  fresh.update();
  EXPECT_FALSE(fresh.keyPress("Enter"));
  EXPECT_TRUE(fresh.isKeyDown("Enter"));
  // The key has to be released first, since a key-down for a key still held is no new press.
  page::sim::keyUp(enter());
  fresh.update();
  page::sim::typeKey(enter());
  fresh.update();
  EXPECT_TRUE(fresh.keyPress("Enter"));
  // Disposed by hand because the fixture knows nothing of this object, and its listeners would
  // otherwise stay on the page.
  fresh.dispose();
}

TEST_F(InputStateTest, APressCountsInTheNextStepOnlyAndIsLostWhenThatStepGoesUnread) {
  input.update();
  page::sim::typeKey(key("KeyG", "g"));
  EXPECT_FALSE(input.keyPress("G"));  // the step under way does not see it
  input.update();
  EXPECT_TRUE(input.keyPress("G"));
  EXPECT_TRUE(input.keyDownEvent("G"));
  EXPECT_FALSE(input.isKeyDown("G"));  // released already

  // A step whose keys nobody reads (the game was busy) still turns them over.
  page::sim::typeKey(key("KeyG", "g"));
  input.update();
  // The first update makes the press current and the second replaces it. Nothing read it in
  // between, and it is not carried over.
  input.update();
  EXPECT_FALSE(input.keyPress("G"));
  EXPECT_FALSE(input.keyDownEvent("G"));
}

TEST_F(InputStateTest, KeysAimedAtThePageDoNotReachTheGame) {
  page::Element gameUi = page::sim::addElement("game-interface", "section");
  // This attribute marks the part of the page that belongs to the game; buttons inside it are
  // treated differently from buttons elsewhere.
  gameUi.setAttribute("data-game-ui", "");
  page::Element textField = page::sim::addElement("name", "input");
  page::Element checkbox = page::sim::addElement("show-view", "input");
  checkbox.setAttribute("type", "checkbox");
  page::Element select = page::sim::addElement("choice", "select");
  page::Element area = page::sim::addElement("notes", "textarea");
  page::Element link = page::sim::addElement("help", "a");
  page::Element editable = page::sim::addElement("editor", "div");
  editable.setAttribute("contenteditable", "true");
  page::Element notEditable = page::sim::addElement("plain", "div");
  // Shows that the attribute's value counts and not just its presence: with false the element is
  // plain and all five keys reach the game.
  notEditable.setAttribute("contenteditable", "false");
  page::Element pageButton = page::sim::addElement("start", "button");
  page::Element submit = page::sim::addElement("go", "input");
  submit.setAttribute("type", "submit");
  page::Element gameButton = page::sim::addChildElement(gameUi, "menu-row", "button");
  // The key is aimed at the span, not the button, so the expected answer can only be found by
  // looking at the elements around the target.
  page::Element labelInGameButton = page::sim::addChildElement(gameButton, "", "span");
  page::Element gameHeading = page::sim::addChildElement(gameUi, "title", "h2");
  // Being inside the game's controls does not help a text field: typing there must still stay with
  // the page.
  page::Element fieldInGameUi = page::sim::addChildElement(gameUi, "entry", "input");

  struct Key {
    const char* code;
    const char* value;
    const char* name;
  };
  // The order is fixed by the letter strings below. For the game button, pppgg means that Enter,
  // Space and Tab stay with the page, where they work or leave the button, while Down and A go to
  // the game.
  const Key keys[] = {{"Enter", "Enter", "Enter"}, {"Space", " ", "Space"}, {"Tab", "Tab", "Tab"},
                      {"ArrowDown", "ArrowDown", "Down"}, {"KeyA", "a", "A"}};
  struct Case {
    const char* what;
    std::optional<page::Element> at;
    const char* game;  // for each key in order: 'g' reaches the game, 'p' stays with the page
  };
  const Case cases[] = {
      {"no element", std::nullopt, "ggggg"},
      {"text field", textField, "ppppp"},
      {"check box", checkbox, "ppppp"},
      {"list box", select, "ppppp"},
      {"text area", area, "ppppp"},
      {"link", link, "ppppp"},
      {"editable", editable, "ppppp"},
      {"not editable", notEditable, "ggggg"},
      {"page button", pageButton, "ppppp"},
      {"submit input", submit, "ppppp"},
      {"game button", gameButton, "pppgg"},
      {"inside a game button", labelInGameButton, "pppgg"},
      {"game heading", gameHeading, "ggggg"},
      {"text field in the game's controls", fieldInGameUi, "ppppp"},
  };
  for (const Case& c : cases) {
    // The bound must match both the number of keys above and the length of each letter string.
    for (size_t k = 0; k < 5; ++k) {
      SCOPED_TRACE(std::string(c.what) + ", " + keys[k].name);
      // Sends the release as well, so no key is still held when the next case presses it again and
      // expects a fresh press.
      page::sim::typeKey(key(keys[k].code, keys[k].value, c.at));
      input.update();
      EXPECT_EQ(input.keyPress(keys[k].name), c.game[k] == 'g');
    }
  }
}

TEST_F(InputStateTest, PreventsThePagesHandlingOfTheGamesKeys) {
  // Without a keymap: the arrows, Space, Tab, Backspace and function keys.
  struct Case {
    const char* code;
    const char* value;
    bool prevented;
  };
  const Case plain[] = {{"ArrowLeft", "ArrowLeft", true}, {"Space", " ", true},    {"Tab", "Tab", true},
                        {"Backspace", "Backspace", true}, {"F5", "F5", true},      {"F12", "F12", true},
                        {"KeyA", "a", false},             {"Enter", "Enter", false}, {"Escape", "Escape", false},
                        {"IntlBackslash", "<", false}};
  // Only the event's own outcome is read, so no update is needed: whether to prevent the page's
  // handling is decided while the event is delivered.
  for (const Case& c : plain) EXPECT_EQ(page::sim::keyDown(key(c.code, c.value)).defaultPrevented, c.prevented) << c.code;

  // With a keymap: exactly its bound keys.
  input::Keymap keymap(input::defaultKeymapFile(false));
  // Returns a reference into keymap, so the keymap must live as long as key events can still
  // arrive.
  input.boundKeys = [&]() -> const input::KeySet& { return keymap.boundKeys(); };
  // The keymap replaces the plain rule instead of adding to it: Backspace was prevented above and
  // no longer is, while Enter now is. F4 shows that function keys get no special treatment either.
  const Case bound[] = {{"KeyI", "i", true},       {"KeyH", "h", false},         {"Enter", "Enter", true},
                        {"ShiftRight", "Shift", true}, {"F5", "F5", true},      {"F4", "F4", false},
                        {"Backspace", "Backspace", false}, {"Numpad8", "8", true}};
  for (const Case& c : bound) EXPECT_EQ(page::sim::keyDown(key(c.code, c.value)).defaultPrevented, c.prevented) << c.code;

  // A key that belongs to the page keeps its default: typing a space.
  page::Element field = page::sim::addElement("name", "input");
  // The same Space was prevented above when aimed at no element; the target is what makes the
  // difference.
  EXPECT_FALSE(page::sim::keyDown(key("Space", " ", field)).defaultPrevented);
}

TEST_F(InputStateTest, ModifierFlagsCountAsHeldForTheirStep) {
  SimKey shiftedA = key("KeyA", "A");
  // The flags say that Shift and Control are down although no key-down for them was sent, as
  // happens when they were pressed while another window had the keyboard.
  shiftedA.shift = true;
  shiftedA.ctrl = true;
  page::sim::typeKey(shiftedA);
  input.update();
  // A flag does not tell which side is held, so it counts as the left key.
  EXPECT_TRUE(input.isKeyDown("LeftShift"));
  EXPECT_TRUE(input.isKeyDown("LeftControl"));
  EXPECT_FALSE(input.isKeyDown("LeftAlt"));
  EXPECT_FALSE(input.keyPress("LeftShift"));  // a flag is no press
  // No event came in this step, so there is no flag to go by and the modifier is no longer held.
  input.update();
  EXPECT_FALSE(input.isKeyDown("LeftShift"));
}

TEST_F(InputStateTest, DisabledInputIgnoresKeyDownsButNotKeyUps) {
  page::sim::keyDown(up());
  input.update();
  // Switched off while Up is held, which is the case that could leave a key stuck.
  input.enabled = false;
  SimKey shiftedB = key("KeyB", "B");
  shiftedB.shift = true;
  // Disabled input also leaves the browser its default handling, even for Tab, which is prevented
  // while input is on.
  EXPECT_FALSE(page::sim::keyDown(shiftedB).defaultPrevented);
  EXPECT_FALSE(page::sim::keyDown(key("Tab", "Tab")).defaultPrevented);
  // Key-ups are still followed, so Up is released while the input is off. That is also why the
  // next key-down after enabling counts as a press.
  page::sim::keyUp(up());
  input.update();
  EXPECT_FALSE(input.keyPress("B"));
  EXPECT_FALSE(input.isKeyDown("B"));
  // The ignored key-down carried the Shift flag, and that must be dropped together with the key.
  EXPECT_FALSE(input.isKeyDown("LeftShift"));
  EXPECT_FALSE(input.isKeyDown("Up"));

  input.enabled = true;
  page::sim::keyDown(up());
  input.update();
  EXPECT_TRUE(input.keyPress("Up"));
}

TEST_F(InputStateTest, AKeyReleasedInsideADialogIsNoLongerHeld) {
  // Enter opens a dialog; its key-up lands on the dialog's text field.
  page::Element field = page::sim::addElement("dialog-entry", "input");
  page::sim::keyDown(enter());
  input.update();
  EXPECT_TRUE(input.keyPress("Enter"));
  // A key-down on a text field belongs to the page, but a key-up there is still taken. If it were
  // filtered the same way, Enter would stay held and the next Enter would not be a press.
  page::sim::keyUp(enter(field));
  input.update();
  EXPECT_FALSE(input.isKeyDown("Enter"));
  // The dialog closed: the next Enter is a press again.
  page::sim::typeKey(enter());
  input.update();
  EXPECT_TRUE(input.keyPress("Enter"));
}

TEST_F(InputStateTest, LosingTheWindowReleasesEverything) {
  // The poller is optional and is read during update, so pad buttons follow the same steps as
  // keys.
  input.gamepad = std::make_unique<input::GamepadPoller>();
  page::PadState pad = page::sim::standardPad(0, "Pad");
  pad.buttons[0].pressed = true;
  page::sim::setGamepads({pad});
  page::sim::keyDown(up());
  input.update();
  EXPECT_TRUE(input.isKeyDown("Up"));
  EXPECT_TRUE(input.isKeyDown("Pad:South"));

  // After a blur the key-ups go to another window, so everything held is forgotten at once instead
  // of waiting for them.
  page::sim::blurWindow();
  input.update();
  EXPECT_FALSE(input.isKeyDown("Up"));
  // The poller forgot the button too, so while it stays down it reads as
  // a fresh press.
  EXPECT_TRUE(input.keyPress("Pad:South"));
  // Its key-up never came: the next key-down is a press.
  page::sim::keyDown(up());
  input.update();
  // No key-up for Up was ever sent; this is a press only because the blur cleared the held state.
  EXPECT_TRUE(input.keyPress("Up"));
}

TEST_F(InputStateTest, PadPressesHaveNoAutoRepeatAndMayBeTakenFirst) {
  input.gamepad = std::make_unique<input::GamepadPoller>();
  std::vector<std::string> offered;
  // Each new pad press is offered here first. Returning true takes it, so East is neither pressed
  // nor held for the game, while South passes on.
  input.padSink = [&](const std::string& token) {
    offered.push_back(token);
    return token == "Pad:East";
  };
  page::PadState pad = page::sim::standardPad(0, "Pad");
  pad.buttons[0].pressed = true;  // South
  pad.buttons[1].pressed = true;  // East
  page::sim::setGamepads({pad});
  input.update();
  // Both buttons go down in the same step and are offered in the order of their indexes, 0 before
  // 1.
  EXPECT_EQ(offered, (std::vector<std::string>{"Pad:South", "Pad:East"}));
  EXPECT_TRUE(input.keyPress("Pad:South"));
  EXPECT_TRUE(input.keyDownEvent("Pad:South"));
  EXPECT_FALSE(input.keyPress("Pad:East"));
  EXPECT_FALSE(input.isKeyDown("Pad:East"));

  // Held on: no further events.
  input.update();
  // The pad reports the button as down at every poll, but only the change makes an event;
  // afterwards it is merely held.
  EXPECT_FALSE(input.keyDownEvent("Pad:South"));
  EXPECT_TRUE(input.isKeyDown("Pad:South"));

  pad.buttons[0].pressed = false;
  // The simulated page was given a copy, so a change to pad shows only after it is set again.
  page::sim::setGamepads({pad});
  input.update();
  EXPECT_FALSE(input.isKeyDown("Pad:South"));

  // While disabled a pad press is offered but never reaches the game.
  input.enabled = false;
  pad.buttons[3].pressed = true;
  page::sim::setGamepads({pad});
  input.update();
  // The sink is asked even while input is off, so whatever takes presses there keeps working; only
  // the way to the game is closed.
  EXPECT_EQ(offered.back(), "Pad:North");
  EXPECT_FALSE(input.keyPress("Pad:North"));
}

TEST_F(InputStateTest, DisposeRemovesTheListenersAndUpdateTellsListeners) {
  // The numbers count the page's listeners, so they hold only while the fixture's input is the
  // sole one attached.
  EXPECT_EQ(page::sim::keyListenerCount(), 2);
  EXPECT_EQ(page::sim::blurListenerCount(), 1);
  int updates = 0;
  auto stop = input.onUpdate([&] { ++updates; });
  input.update();
  // onUpdate hands back the function that ends the subscription. The second update comes after it,
  // so the count stays at 1.
  stop();
  input.update();
  EXPECT_EQ(updates, 1);
  input.dispose();
  EXPECT_EQ(page::sim::keyListenerCount(), 0);
  EXPECT_EQ(page::sim::blurListenerCount(), 0);
  page::sim::keyDown(up());
  // Update may still be called after dispose; it simply finds no key events, since nothing listens
  // any more.
  input.update();
  EXPECT_FALSE(input.keyPress("Up"));
}

TEST_F(InputStateTest, ACaptureListenerThatStopsAKeyKeepsItFromTheGame) {
  // The boot's speech keys listen in the capture phase, before the input.
  auto id = page::addKeyDownListener(page::KeyPhase::Capture, [](const page::KeyEvent& e, page::KeyDecision& d) {
    // Stopping the event in the capture phase keeps it from listeners in the bubble phase, and the
    // input never hears of the key.
    if (e.code == "ControlLeft") d.stopPropagation = true;
  });
  EXPECT_FALSE(page::sim::keyDown(key("ControlLeft", "Control")).reachedBubble);
  // A key the listener lets through still arrives, so the missing ControlLeft is due to the stop
  // and not to a listener that blocks everything.
  page::sim::keyDown(up());
  input.update();
  EXPECT_FALSE(input.keyPress("LeftControl"));
  EXPECT_TRUE(input.keyPress("Up"));
  // The listener belongs to the page, not to the fixture's input, so it is removed here by its id.
  page::removeKeyListener(id);
}

}  // namespace
