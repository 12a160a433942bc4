// The best adventures: one tab per game mode of the high-score list, and
// the Velmound edition's own list; a row speaks and copies its details.
#include <algorithm>
#include <array>
#include <utility>

#include "dungeon/world_scores.h"
#include "game/game.h"
#include "game/game_runs.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

struct TabTexts {
  ScoreTab tab;
  GameMode mode;
  const char* name;
  const char* empty;
};

// The order must follow the values of ScoreTab, since textsOf uses the tab as an index: Campaign
// is 1 and must stay at TABS[1]. turnScoresTab steps through the same values, so a new tab needs
// the next number and the last place.
constexpr std::array<TabTexts, 3> TABS = {{
    {ScoreTab::Velmound, GameMode::Velmound, "menus.scores.tabs.velmound", "menus.scores.noVelmound"},
    {ScoreTab::Campaign, GameMode::Campaign, "menus.scores.tabs.campaign", "menus.scores.noCampaign"},
    {ScoreTab::Oubliette, GameMode::Oubliette, "menus.scores.tabs.oubliette", "menus.scores.noOubliette"},
}};

const TabTexts& textsOf(ScoreTab tab) { return TABS[static_cast<size_t>(tab)]; }

// A mode without a tab of its own falls back to the campaign's, so the result can be used as an
// index.
ScoreTab tabOf(GameMode mode) {
  for (const TabTexts& t : TABS)
    if (t.mode == mode) return t.tab;
  return ScoreTab::Campaign;
}

std::shared_ptr<Menu> scoresMenu(std::vector<MenuItem> rows) {
  auto menu = std::make_shared<Menu>(std::move(rows), MenuType::BrowseHighScores);
  menu->name = text::text("menus.scores.title");
  return menu;
}

// Takes its own copy of the text, which must last through the awaited copying. Speaking comes
// first because the next line moves the string away.
core::Task<void> speakAndCopy(std::string details) {
  speech::speechManager().speak(details);
  co_await game::copyScoreToClipboard(std::move(details));
}

}  // namespace

std::vector<std::shared_ptr<dungeon::HighScore>> scoresOf(const dungeon::HighScoreList& list, ScoreTab tab) {
  const GameMode mode = textsOf(tab).mode;
  std::vector<std::shared_ptr<dungeon::HighScore>> out;
  // The list may hold null records, so each is tested before its mode is read.
  for (const auto& record : list.items)
    if (record && record->mode == mode) out.push_back(record);
  if (tab == ScoreTab::Oubliette) {
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
      // Depth decides and score breaks ties: depth 5 with 100 points ranks above depth 4 with 900.
      // Records equal in both keep their order in the list, as the sort is stable.
      return a->depth != b->depth ? a->depth > b->depth : a->score > b->score;
    });
  } else {
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->score > b->score; });
  }
  return out;
}

std::vector<MenuItem> scoreTabRows(const dungeon::HighScoreList& list, ScoreTab tab) {
  std::vector<MenuItem> rows;
  for (const auto& record : scoresOf(list, tab)) {
    MenuItem item;
    item.id = static_cast<int32_t>(rows.size());
    // Ids start at 0 and ranks at 1, so the first row has id 0 and is spoken with rank 1.
    item.name = text::text("menus.scores.row", {{"rank", item.id + 1}, {"leader", record->leader}});
    item.element = MenuPayload::object(record);
    rows.push_back(std::move(item));
  }
  if (rows.empty()) {
    MenuItem empty;
    // A tab without records still gets one row to read out. It has no payload, which is how
    // scoreRowSelect and copySelectedScore recognize it.
    empty.id = -1;
    empty.name = text::text(textsOf(tab).empty);
    rows.push_back(std::move(empty));
  }
  return rows;
}

void bestAdventures(MenuController& c) {
  game::Game& g = c.game;
  // Read from the store on first use and then kept on the game, where turnScoresTab and
  // velmoundScores find it.
  if (!g.highScoreList) g.highScoreList = dungeon::HighScoreList::fromStore();
  const dungeon::HighScoreList& list = *g.highScoreList;
  // Searches backwards for the last record that is not null; its mode picks the tab shown first.
  // Reaching rend means there is no usable record, and the menu is not opened.
  auto last = std::find_if(list.items.rbegin(), list.items.rend(), [](const auto& r) { return r != nullptr; });
  if (last == list.items.rend()) {
    g.say("menus.scores.none");
    g.markMenuChanged();
    return;
  }
  const ScoreTab tab = tabOf((*last)->mode);
  auto menu = scoresMenu(scoreTabRows(list, tab));
  menu->hasCategories = true;
  for (const TabTexts& t : TABS) menu->categoryList.push_back({static_cast<int32_t>(t.tab), text::text(t.name)});
  menu->categories = static_cast<int32_t>(TABS.size());
  // Starts at the tab whose rows were just built; turnScoresTab counts on from this value, so the
  // two must agree.
  menu->categoryId = static_cast<int32_t>(tab);
  g.say(textsOf(tab).name);
  openTitleMenu(c, menu);
}

void velmoundScores(MenuController& c) {
  game::Game& g = c.game;
  if (!g.highScoreList) g.highScoreList = dungeon::HighScoreList::fromStore();
  // Tests the one tab, not the whole list: records of other modes alone still give the message,
  // and the placeholder row does not appear here.
  if (scoresOf(*g.highScoreList, ScoreTab::Velmound).empty()) {
    g.say("menus.scores.noVelmound");
    g.markMenuChanged();
    return;
  }
  openTitleMenu(c, scoresMenu(scoreTabRows(*g.highScoreList, ScoreTab::Velmound)));
}

void turnScoresTab(MenuController& c, Menu& menu, bool previous) {
  game::Game& g = c.game;
  if (!menu.hasCategories || !g.highScoreList) return;
  const auto count = static_cast<int32_t>(TABS.size());
  // Adding count before the second remainder keeps the result within 0 to 2, because C++ gives a
  // negative remainder for a negative number. Going back from 0: -1 % 3 = -1, plus 3 is 2. Going
  // on from 2: 3 % 3 = 0.
  menu.categoryId = ((menu.categoryId + (previous ? -1 : 1)) % count + count) % count;
  const auto tab = static_cast<ScoreTab>(menu.categoryId);
  g.say(textsOf(tab).name);
  menu.items = scoreTabRows(*g.highScoreList, tab);
  // The new tab may have fewer rows than the old one, so the old selection could point past the
  // end; row 0 exists in every tab.
  menu.setSelection(0);
  menu.changed = true;
}

void scoreRowSelect(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  const MenuItem* item = menu->current();
  if (!item) return;
  auto record = item->element.get<dungeon::HighScore>();
  if (!record) {
    menu->changed = true;
    return;
  }
  std::string details = record->scoreDetails;
  // The lambda holds its own copy of the text, so it does not need the menu or the record to last.
  c.blocking([details] { return speakAndCopy(details); });
}

void copySelectedScore(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  if (!menu || menu->type != MenuType::BrowseHighScores) return;
  auto record = menu->getSelectionObject().get<dungeon::HighScore>();
  if (!record || record->scoreDetails.empty()) return;
  // The lambda is called on the spot and captures nothing: the text goes in as a parameter, which
  // the coroutine frame keeps. A capture would be lost with the temporary lambda at the end of
  // this statement, while the copying may still be waiting.
  c.game.startFlow([](std::string details) -> core::Task<void> {
    co_await game::copyScoreToClipboard(std::move(details));
  }(record->scoreDetails));
}

}  // namespace menus
