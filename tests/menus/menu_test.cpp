// The menu model and the driver's speech.
#include <gtest/gtest.h>

#include "core/enums.h"
#include "menus/menu.h"
#include "menus/menu_driver.h"
#include "menu_fixture.h"
#include "page/sim/sim.h"
#include "speech/speech_manager.h"

namespace {

using menus::Menu;
using menus::MenuItem;
using menus::MenuPayload;
using menus::PayloadKind;

std::shared_ptr<Menu> menuOf(std::vector<std::string> names, MenuType type = MenuType::None) {
  auto m = Menu::fromList(names, [](const std::string& s) { return s; }, type);
  m->active = true;
  return m;
}

std::vector<int32_t> ids(const Menu& m) {
  std::vector<int32_t> out;
  for (const auto& i : m.items) out.push_back(i.id);
  return out;
}

TEST(MenuModel, DefaultsAreTheMenusOwn) {
  Menu m;
  EXPECT_EQ(m.id, -1);
  EXPECT_EQ(m.categories, 1);
  EXPECT_EQ(m.type, MenuType::None);
  EXPECT_EQ(m.selection(), 0);
  EXPECT_FALSE(m.active);
  EXPECT_TRUE(m.canCancel);
  EXPECT_TRUE(m.returnToPrevious);
  EXPECT_EQ(m.current(), nullptr);
  EXPECT_EQ(m.getSelectionName(), "");
  EXPECT_EQ(m.getSelectionId(), -1);
  EXPECT_TRUE(m.getSelectionObject().empty());
}

TEST(MenuModel, TheSelectionWrapsOneStepPastEitherEnd) {
  struct Case {
    size_t rows;
    int32_t from, by, want;
  };
  const Case cases[] = {
      {3, 2, 1, 0},    // down from the last: the first
      {3, 0, -1, 2},   // up from the first: the last
      {3, 1, 1, 2},    // inside: a plain step
      {1, 0, 1, 0},    // a single row stays
      {0, 0, 1, 0},    // empty: 0
      {0, 0, -1, -1},  // empty, stepped back: -1, no current row
  };
  for (const auto& c : cases) {
    std::vector<std::string> names(c.rows, "row");
    auto m = menuOf(names);
    m->setSelection(c.from);
    m->step(c.by);
    EXPECT_EQ(m->selection(), c.want) << c.rows << " rows from " << c.from << " by " << c.by;
  }
  auto empty = menuOf({});
  empty->step(-1);
  EXPECT_EQ(empty->current(), nullptr);
}

TEST(MenuModel, FromListNumbersRowsAndCarriesTheElements) {
  auto m = Menu::fromList(std::vector<int>{10, 20, 30}, [](int v) { return std::to_string(v); }, MenuType::KeyItems);
  EXPECT_EQ(m->type, MenuType::KeyItems);
  EXPECT_EQ(ids(*m), (std::vector<int32_t>{0, 1, 2}));
  m->setSelection(2);
  EXPECT_EQ(m->getSelectionName(), "30");
  ASSERT_TRUE(m->getSelectionObject().get<int>());
  EXPECT_EQ(*m->getSelectionObject().get<int>(), 30);
  EXPECT_EQ(m->getSelectionObject().get<double>(), nullptr);  // asked for another type
}

TEST(MenuModel, RemovingRowsRenumbersOrKeepsTheCodes) {
  // Removing the last of several moves the selection and renumbers.
  auto m = menuOf({"a", "b", "c"});
  m->setSelection(2);
  m->removeSelection(2);
  EXPECT_EQ(m->selection(), 1);
  EXPECT_EQ(ids(*m), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(m->changed);
  EXPECT_TRUE(m->active);
  // A middle row: the rest are numbered by their new positions.
  auto codes = menuOf({"general", "skill points", "health"});
  codes->items[0].id = 9;
  codes->items[1].id = 6;
  codes->items[2].id = 0;
  auto renumbered = std::make_shared<Menu>(*codes);
  renumbered->removeSelection(1);
  EXPECT_EQ(ids(*renumbered), (std::vector<int32_t>{0, 1}));
  // A menu of command codes keeps them.
  codes->removeItemKeepingIds(1);
  EXPECT_EQ(ids(*codes), (std::vector<int32_t>{9, 0}));
  EXPECT_EQ(codes->items[1].name, "health");
  EXPECT_TRUE(codes->changed);
  // Removing the last remaining row closes the menu.
  auto one = menuOf({"only"});
  one->removeSelection(0);
  EXPECT_FALSE(one->active);
  EXPECT_EQ(one->current(), nullptr);
  // An index outside the rows changes nothing.
  auto two = menuOf({"a", "b"});
  two->removeSelection(5);
  two->removeItemKeepingIds(-1);
  EXPECT_EQ(two->items.size(), 2u);
  EXPECT_FALSE(two->changed);
}

struct Key {
  std::string name;
};

TEST(MenuModel, AnObjectThatIsGoneReadsAsNothing) {
  auto key = std::make_shared<Key>(Key{"brass key"});
  Menu m;
  MenuItem row;
  row.name = "brass key";
  row.element = MenuPayload::object(key, PayloadKind::Item);
  m.addSelection(row);
  EXPECT_EQ(m.getSelectionObject().kind(), PayloadKind::Item);
  EXPECT_EQ(m.getSelectionObject().get<Key>(), key);
  key.reset();  // used up while the menu is open
  EXPECT_TRUE(m.getSelectionObject().empty());
  EXPECT_EQ(m.getSelectionObject().kind(), PayloadKind::None);
  EXPECT_EQ(m.getSelectionObject().get<Key>(), nullptr);
  // Values are the row's own and stay.
  m.items[0].element = MenuPayload::value(MenuType::Battle);
  EXPECT_EQ(m.getSelectionObject().kind(), PayloadKind::Member);
  EXPECT_EQ(*m.getSelectionObject().get<MenuType>(), MenuType::Battle);
}

class MenuDriverTest : public MenuTest {
 protected:
  // One step's end: what the game does after each input pass.
  void step() {
    driver.speakIfChanged();
    page::sim::advance(1000.0 / 60);
  }
  std::shared_ptr<Menu> open(std::vector<std::string> names, const std::string& name = "") {
    auto m = menuOf(std::move(names));
    m->changed = true;
    m->name = name;
    driver.active = m;
    return m;
  }
  menus::MenuDriver driver;
};

TEST_F(MenuDriverTest, HeldSpeechWaitsOneStepOrUntilReleased) {
  auto plain = open({"Fight"});
  step();
  EXPECT_EQ(spoken, (std::vector<std::string>{"Fight"}));
  EXPECT_FALSE(inHistory("Fight"));  // menu speech keeps out of the history

  spoken.clear();
  auto late = open({"Defend"});
  late->waitOne = true;
  step();
  EXPECT_TRUE(spoken.empty());
  EXPECT_TRUE(late->changed);
  step();
  EXPECT_EQ(spoken, (std::vector<std::string>{"Defend"}));

  spoken.clear();
  auto held = open({"Throw"});
  held->wait = true;
  for (int i = 0; i < 5; ++i) step();
  EXPECT_TRUE(spoken.empty());
  held->wait = false;
  step();
  EXPECT_EQ(spoken, (std::vector<std::string>{"Throw"}));
  step();
  EXPECT_EQ(spoken.size(), 1u);  // spoken once, not every step
}

TEST_F(MenuDriverTest, TheMenuNameIsSpokenOncePerOpening) {
  auto m = open({"Buy", "Sell"}, "The smithy");
  m->repeatName = true;
  step();
  m->step(1);
  m->changed = true;
  step();
  EXPECT_EQ(spoken, (std::vector<std::string>{"The smithy", "Buy", "Sell"}));
}

TEST_F(MenuDriverTest, APreviewStopsWhenTheSelectionMoves) {
  auto m = open({"Deep voice", "High voice"});
  m->items[0].previewCue = kPreviewCue;
  m->items[0].previewCount = 3;
  m->items[0].previewSizePitch = 40;
  step();
  page::sim::advance(150);  // the name (100 ms), then the first play
  ASSERT_EQ(played(kPreviewCue), 1);
  // The player moves on while the first play sounds.
  m->step(1);
  m->changed = true;
  page::sim::advance(5000);
  EXPECT_EQ(played(kPreviewCue), 1);

  // Left alone, the row plays all three.
  m->step(-1);
  driver.repeatSelection();
  page::sim::advance(5000);
  EXPECT_EQ(played(kPreviewCue), 4);
}

TEST_F(MenuDriverTest, WithTheScreenReaderOnTheButtonsAPreviewWaitsForTheName) {
  auto& speech = speech::speechManager();
  speech.settings.mode = speech::SpeechMode::ScreenReader;
  ASSERT_FALSE(speech.selfVoiced());
  driver.usesDomFocus = true;
  auto m = open({"Deep voice"});
  m->items[0].previewCue = kPreviewCue;
  m->items[0].previewCount = 1;
  step();
  EXPECT_TRUE(spoken.empty());  // the screen reader reads the focused button
  page::sim::advance(560);
  EXPECT_EQ(played(kPreviewCue), 0);
  page::sim::advance(60);  // 600 ms for two words, and the sound's load
  EXPECT_EQ(played(kPreviewCue), 1);
}

TEST_F(MenuDriverTest, SelectMovesOnlyToAnotherRowOfAnOpenMenu) {
  auto m = open({"a", "b", "c"});
  m->changed = false;
  for (int32_t index : {0, 3, -1}) driver.select(index);  // selected now, outside
  EXPECT_FALSE(m->changed);
  driver.select(2);
  EXPECT_EQ(m->selection(), 2);
  EXPECT_TRUE(m->changed);
  m->active = false;
  driver.select(1);
  EXPECT_EQ(m->selection(), 2);
  page::sim::advance(100);
  EXPECT_EQ(cues(), (std::vector<std::string>{"MenuChange"}));
}

TEST_F(MenuDriverTest, AMenuWithNoSelectedRowStaysSilent) {
  auto m = open({});
  m->step(-1);
  driver.speakIfChanged();
  driver.repeatSelection();
  core::detach(driver.speakSelection(m));
  driver.select(0);
  page::sim::advance(1000);
  EXPECT_TRUE(spoken.empty());
  EXPECT_TRUE(cues().empty());
}

}  // namespace
