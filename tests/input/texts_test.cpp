// The key and controller texts: every name the input asks for is in the
// string table.
#include <gtest/gtest.h>

#include "input/action_catalogue.h"
#include "input/chord.h"
#include "text/node.h"
#include "text/text.h"
#include "text/text_fixture.h"

namespace {

using InputTextsTest = TextTest;

// Counts the strings below a node by recursion. A text counts as one, a plural as two and a list
// as its number of items, while a family falls out of the switch and adds up its members, so an
// empty family gives 0.
int textsIn(const text::Node& n) {
  switch (n.kind()) {
    case text::NodeKind::Text: return 1;
    case text::NodeKind::Plural: return 2;
    case text::NodeKind::List: return static_cast<int>(n.items().size());
    case text::NodeKind::Family: break;
  }
  int sum = 0;
  for (size_t i = 0; i < n.size(); ++i) sum += textsIn(n.memberAt(i));
  return sum;
}

TEST_F(InputTextsTest, TheFamiliesAreWhole) {
  // These two asserts end the test early on a missing family, because the counts below dereference
  // the same lookups.
  ASSERT_NE(text::textNode("keys"), nullptr);
  ASSERT_NE(text::textNode("controller"), nullptr);
  // The totals are exact, so adding or removing a single string in either family means changing
  // its number here.
  EXPECT_EQ(textsIn(*text::textNode("keys")), 155);
  EXPECT_EQ(textsIn(*text::textNode("controller")), 112);
  for (const char* plural : {"controller.restless.report", "controller.survey.visible"})
    EXPECT_EQ(text::textNode(plural)->kind(), text::NodeKind::Plural) << plural;
}

TEST_F(InputTextsTest, EveryActionGroupAndNamedKeyHasItsText) {
  // A label equal to the action's own id counts as a missing text, and the groups below are
  // checked the same way.
  for (const auto& a : input::ACTIONS) EXPECT_NE(a.label(), a.id) << a.id;
  for (std::string_view g : input::ACTION_GROUPS) EXPECT_NE(input::groupLabel(g), g) << g;
  for (std::string_view k : input::DISPLAY_NAMED_KEYS) {
    EXPECT_TRUE(text::tryText("keys.legend.names", k)) << k;
    EXPECT_TRUE(text::tryText("keys.spoken.names", k)) << k;
  }
  EXPECT_EQ(input::keyDisplayName("OemOpenBrackets", input::NameForm::Spoken), "left bracket");
  EXPECT_EQ(input::keyDisplayName("Escape", input::NameForm::Legend), "Esc");
  EXPECT_EQ(input::keyDisplayName("F7", input::NameForm::Legend), "F7");
}

}  // namespace
