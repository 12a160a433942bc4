// The simulated document's tree, focus, clicks and fields, which the
// dialogs' tests stand on.
#include <gtest/gtest.h>

#include "page/element_events.h"
#include "page/fields.h"
#include "page/focus.h"
#include "page/keys.h"
#include "page/sim/document.h"
#include "page/sim/element_events.h"
#include "page/sim/fields.h"
#include "page/sim/focus.h"
#include "page/sim/keys.h"
#include "support/sim_page.h"

namespace {

using page::Element;

class DocumentTreeTest : public SimPageTest {};

// The id is set while the list is still loose, so the checks show that an id is findable only once
// its element is in the document. The row joins through its parent: only the list is appended to
// the body, yet the row counts as connected too.
TEST_F(DocumentTreeTest, MadeElementsJoinTheDocumentWhenAppended) {
  Element list = page::createElement("ul");
  list.setAttribute("id", "rows");
  EXPECT_FALSE(list.connected());
  EXPECT_FALSE(page::getElementById("rows"));
  Element row = page::createElement("li");
  list.append(row);
  page::documentBody().append(list);
  EXPECT_TRUE(row.connected());
  EXPECT_EQ(page::getElementById("rows"), list);
  EXPECT_EQ(row.parent(), list);
  EXPECT_TRUE(list.contains(row));
  EXPECT_FALSE(row.contains(list));
  // Appending elsewhere moves it.
  Element other = page::sim::addElement("other", "ol");
  other.append(row);
  EXPECT_TRUE(list.children().empty());
  EXPECT_EQ(other.children(), std::vector<Element>{row});
  row.remove();
  EXPECT_FALSE(row.parent());
  EXPECT_FALSE(row.connected());
  row.remove();  // twice: nothing
  // Setting the text drops the children.
  other.append(row);
  // The row goes back in first, so there is a child for the text to push out; its handle stays
  // usable and merely has no parent.
  other.setText("empty");
  EXPECT_FALSE(row.parent());
  EXPECT_EQ(other.text(), "empty");
  // An element may not hold itself, since walking up its parents would then never end; the append
  // throws instead.
  EXPECT_THROW(row.append(row), std::logic_error);
}

TEST_F(DocumentTreeTest, FocusGoesOnlyWhereItCanBeTaken) {
  Element panel = page::sim::addElement("panel", "section");
  auto child = [&](const char* tag) { return page::sim::addChildElement(panel, "", tag); };
  Element button = child("button");
  Element field = child("input");
  Element plain = child("div");
  Element tabbable = child("p");
  // A paragraph takes no focus by itself; a tabindex, even -1, lets code focus it while the Tab
  // key passes it by.
  tabbable.setAttribute("tabindex", "-1");
  Element disabled = child("button");
  disabled.setAttribute("disabled", "");
  Element detached = page::createElement("button");
  struct Case {
    Element element;
    bool takes;
  };
  // The three refusals have different causes: a div without tabindex, a disabled button, and a
  // button that was never put in the document.
  const Case cases[] = {{button, true}, {field, true},     {plain, false},
                        {tabbable, true}, {disabled, false}, {detached, false}};
  for (const auto& c : cases) EXPECT_EQ(page::sim::canTakeFocus(c.element), c.takes) << c.element.tag();

  std::vector<Element> heard;
  // The listener sits on the panel but hears focus taken by its children, and is handed the
  // element that took it rather than the panel.
  page::addFocusListener(panel, [&](Element target) { heard.push_back(target); });
  page::focusElement(button, false);
  page::focusElement(button);  // already focused: no second event
  page::focusElement(plain);   // refused: the focus stays
  EXPECT_EQ(page::activeElement(), button);
  page::focusElement(field);
  // Of the four focus calls before this, two add an entry: the first on the button and the one on
  // the field. The repeat and the refusal are silent.
  EXPECT_EQ(heard, (std::vector<Element>{button, field}));
  // The first call passed false and did not scroll. The second found the button already focused,
  // so it fired no event but still scrolled, which makes the count 1 and not 0 or 2.
  EXPECT_EQ(page::sim::scrolledIntoView(button), 1);  // the focus that scrolled
  EXPECT_EQ(page::sim::scrolledIntoView(field), 1);
  // Hiding or removing what has the focus leaves the page with it.
  panel.setHidden(true);
  EXPECT_FALSE(page::activeElement());
  panel.setHidden(false);
  // Hiding only suspends the focus: once the panel shows again the field has it back without a new
  // focus call. Removing the field, below, ends it.
  EXPECT_EQ(page::activeElement(), field);
  field.remove();
  EXPECT_FALSE(page::activeElement());
}

TEST_F(DocumentTreeTest, ClicksRunOutwardsAndSubmitButtonsSendTheirForm) {
  Element form = page::sim::addElement("form", "form");
  Element send = page::sim::addChildElement(form, "", "button");
  Element plain = page::sim::addChildElement(form, "", "button");
  // Inside a form a button without a type submits, so this one needs an explicit type to be the
  // button that does not.
  plain.setAttribute("type", "button");
  std::vector<std::string> heard;
  page::addClickListener(send, [&](page::Element) { heard.push_back("send"); });
  page::addClickListener(form, [&](page::Element) { heard.push_back("form"); });
  page::addSubmitListener(form, [&] { heard.push_back("submit"); });
  page::clickElement(send);
  page::clickElement(plain);
  send.setAttribute("disabled", "");
  page::clickElement(send);
  // The first click gives send, form, submit: the button, then its ancestor, then the form's
  // sending. The plain button has no listener of its own and adds only form. The click on the
  // disabled button adds nothing, not even at the form.
  EXPECT_EQ(heard, (std::vector<std::string>{"send", "form", "submit", "form"}));
  page::submitForm(form);
  // The last entry was form before this call, so finding submit there shows that submitForm
  // reached the listener without any click.
  EXPECT_EQ(heard.back(), "submit");
  // A click by the player focuses the button first.
  page::sim::clickByPlayer(plain);
  EXPECT_EQ(page::activeElement(), plain);
}

TEST_F(DocumentTreeTest, TypingFillsAFieldUpToItsMaximumWithoutLineBreaks) {
  Element field = page::sim::addElement("name", "input");
  field.setAttribute("maxlength", "5");
  int inputs = 0;
  page::addInputListener(field, [&] { ++inputs; });
  page::sim::typeText(field, "ab\ncd");
  EXPECT_EQ(page::fieldValue(field), "abcd");
  // Five characters were typed and the line break was dropped, so there is one event for each of
  // the four that went in.
  EXPECT_EQ(inputs, 4);
  // The accented letter is two bytes in UTF-8 but counts as one character against the maximum: 4 +
  // 1 = 5 fills the field and xyz is cut off. A paste gives one event however much of it fits, so
  // the count goes from 4 to 5.
  page::sim::pasteText(field, "\xC3\xA9xyz");  // one character of room
  EXPECT_EQ(page::fieldValue(field), "abcd\xC3\xA9");
  EXPECT_EQ(inputs, 5);
  page::sim::pasteText(field, "more");  // full: nothing, and no event
  EXPECT_EQ(inputs, 5);
  page::setFieldValue(field, "");
  EXPECT_EQ(page::fieldValue(field), "");
}

TEST_F(DocumentTreeTest, AReleasedElementDropsItsListenersAndItsHandle) {
  Element dialog = page::sim::addElement("dialog", "section");
  Element button = page::sim::addChildElement(dialog, "", "button");
  page::addClickListener(button, [](page::Element) {});
  page::addFocusListener(dialog, [](Element) {});
  // Stops the test here if the listeners were not counted, because the zero expected after the
  // release would then prove nothing.
  ASSERT_EQ(page::sim::elementListenerCount(), 2);
  // Releasing the dialog takes its whole subtree along: the button's click listener goes too,
  // though only the dialog is named.
  page::releaseElement(dialog);
  EXPECT_EQ(page::sim::elementListenerCount(), 0);
  EXPECT_FALSE(page::getElementById("dialog"));
  EXPECT_TRUE(page::sim::released(button));
  // A handle kept past the release can still be asked whether it is released, but using the
  // element throws.
  EXPECT_THROW(button.text(), std::logic_error);
  // The body is the root the other elements hang from, so it refuses to be released.
  EXPECT_THROW(page::releaseElement(page::documentBody()), std::logic_error);
}

}  // namespace

namespace {

using page::KeyDecision;
using page::KeyEvent;

class ElementKeysTest : public SimPageTest {};

TEST_F(ElementKeysTest, AKeyReachesItsElementBetweenTheWindowsPhases) {
  Element dialog = page::sim::addElement("dialog", "section");
  Element button = page::sim::addChildElement(dialog, "", "button");
  std::vector<std::string> heard;
  // Bubble is registered before capture, and the dialog before its button, so the order heard must
  // come from the phases and the tree and not from the order of registration.
  page::addKeyDownListener(page::KeyPhase::Bubble, [&](const KeyEvent&, KeyDecision&) { heard.push_back("bubble"); });
  page::addKeyDownListener(page::KeyPhase::Capture, [&](const KeyEvent& e, KeyDecision&) {
    heard.push_back(e.element == button ? "capture at button" : "capture");
  });
  page::addElementKeyDownListener(dialog, [&](const KeyEvent&, KeyDecision& d) {
    heard.push_back("dialog");
    // This runs after the button's listener and before the window's bubble phase, so it silences
    // only the latter: bubble is missing for both keys sent while the dialog exists.
    d.stopPropagation = true;
  });
  page::addElementKeyDownListener(button, [&](const KeyEvent&, KeyDecision&) { heard.push_back("button"); });
  page::focusElement(button);
  page::sim::keyDown({"KeyX", "x"});  // aimed where the focus is
  EXPECT_EQ(heard, (std::vector<std::string>{"capture at button", "button", "dialog"}));
  // Sent by the game, heard alike; a released element hears nothing.
  heard.clear();
  KeyEvent escape;
  escape.code = escape.key = "Escape";
  page::dispatchKeyDown(button, escape);
  page::releaseElement(dialog);
  page::sim::keyDown({"Escape", "Escape"});
  // The first three entries are the dispatched Escape. The last two are the key after the release:
  // its element is no longer the button, so capture says so, and with the dialog's listener gone
  // nothing stops the bubble phase.
  EXPECT_EQ(heard, (std::vector<std::string>{"capture at button", "button", "dialog", "capture", "bubble"}));
}

TEST_F(ElementKeysTest, ThePageActsOnKeysNobodyPrevented) {
  Element form = page::sim::addElement("form", "form");
  Element field = page::sim::addChildElement(form, "", "input");
  Element button = page::sim::addChildElement(form, "", "button");
  // Without this type, pressing the button would also submit the form and add submit entries to
  // the list below.
  button.setAttribute("type", "button");
  std::vector<std::string> heard;
  page::addSubmitListener(form, [&] { heard.push_back("submit"); });
  page::addClickListener(button, [&](page::Element) { heard.push_back("click"); });
  // A field refuses what its key-down listener prevents.
  page::addElementKeyDownListener(field, [](const KeyEvent& e, KeyDecision& d) {
    if (e.key == "x") d.preventDefault = true;
  });
  // Typing goes through key-down for each character, so the listener can drop the x alone and the
  // letters around it still arrive.
  page::sim::typeText(field, "axb");
  EXPECT_EQ(page::fieldValue(field), "ab");
  page::sim::keyDown({"Backspace", "Backspace"});  // nothing focused: the page's body
  EXPECT_EQ(page::fieldValue(field), "ab");
  page::focusElement(field);
  page::sim::keyDown({"Backspace", "Backspace"});
  EXPECT_EQ(page::fieldValue(field), "a");
  page::sim::keyDown({"Enter", "Enter"});
  // A button: Enter presses it at once, Space when let go.
  page::focusElement(button);
  page::sim::keyDown({"Enter", "Enter"});
  // Space clicks on release, so this uses typeKey where a key-down was enough for Enter.
  page::sim::typeKey({"Space", " "});
  // The submit comes from Enter in the field, the first click from Enter on the button and the
  // second from Space.
  EXPECT_EQ(heard, (std::vector<std::string>{"submit", "click", "click"}));
}

}  // namespace
