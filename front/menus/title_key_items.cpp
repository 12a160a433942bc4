// The key items menu: the cards held, the cards code copied out of this
// installation or pasted into it, and the full edition's one offer of the
// cards won in the Velmound edition.
#include <algorithm>
#include <utility>

#include "dungeon/key_cards.h"
#include "dungeon/key_cards_offer.h"
#include "dungeon/world_unlocks.h"
#include "game/game.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "saves/clipboard.h"
#include "saves/host_flags.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// The command rows share the id field with the cards, so they take negative values to stand apart
// from card ids.
constexpr int32_t kBack = -1;
constexpr int32_t kCopy = -2;
constexpr int32_t kPaste = -3;
// A cards code is a short line; anything much longer is not one.
constexpr size_t kLongestCode = 64;

// Cuts blanks at both ends only: " AB C\n" gives "AB C". A string of nothing but blanks gives an
// empty one.
std::string trimmed(const std::string& s) {
  const char* blank = " \t\r\n";
  size_t first = s.find_first_not_of(blank);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

bool hasControlCharacters(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char ch) {
    // Where char is signed, a byte above 0x7f would be negative and pass for a control character
    // without this cast.
    auto u = static_cast<unsigned char>(ch);
    return u < 0x20 || u == 0x7f;
  });
}

MenuItem row(int32_t id, std::string name) {
  MenuItem item;
  item.id = id;
  item.name = std::move(name);
  return item;
}

// Walks back through the previous menus, starting with the one given, and gives null when none of
// them is the main menu.
std::shared_ptr<Menu> mainMenuBehind(const std::shared_ptr<Menu>& menu) {
  std::shared_ptr<Menu> m = menu;
  while (m && m->type != MenuType::Main) m = m->previousMenu;
  return m;
}

}  // namespace

void keyItemsMenu(MenuController& c, std::string_view edition) {
  game::Game& g = c.game;
  // The unlocks are loaded from the store on first need and then shared through the game.
  if (!g.unlockedList) g.unlockedList = dungeon::UnlockedList::fromStore();
  std::vector<int32_t> held = dungeon::heldKeyCards(*g.unlockedList);
  std::vector<MenuItem> rows;
  for (int32_t id : held)
    if (auto card = dungeon::keyCardUnlockable(id)) rows.push_back(row(id, card->name));
  // The edition decides the direction: codes are copied out of the other editions, when there is a
  // card to copy, and pasted only into the full one on a desktop.
  if (edition != "full" && !held.empty()) rows.push_back(row(kCopy, text::text("keyCards.menu.copy")));
  if (edition == "full" && saves::isDesktop()) rows.push_back(row(kPaste, text::text("keyCards.menu.paste")));
  if (held.empty()) g.say("keyCards.menu.none");
  // Without cards or a paste row there is nothing to open, so only the spoken line remains. With a
  // paste row the menu still opens after that line.
  if (rows.empty()) {
    g.markMenuChanged();
    return;
  }
  rows.push_back(row(kBack, text::text("keyCards.menu.back")));
  openTitleMenu(c, std::make_shared<Menu>(std::move(rows), MenuType::KeyItems));
}

void keyItemsSelect(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> menu = g.activeMenu();
  const MenuItem* item = menu->current();
  if (!item) return;
  switch (item->id) {
    case kBack: {
      // Goes straight to the main menu, passing over any menus between, and opens a new one if
      // none is found.
      std::shared_ptr<Menu> main = mainMenuBehind(menu->previousMenu);
      if (!main) return g.openMainMenu();
      menu->active = false;
      main->active = true;
      main->changed = true;
      g.setActiveMenu(main);
      return;
    }
    case kCopy:
      return c.blocking([&c] { return copyCardsCode(&c); });
    case kPaste:
      return c.blocking([&c] { return pasteCardsCode(&c); });
    default:
      break;
  }
  auto card = dungeon::keyCardUnlockable(item->id);
  if (!card) return;
  speech::speechManager().cancel();
  std::string description = card->description;
  // The extra text is added only while the stones card is unlocked too, so the same row can read
  // differently later.
  if (item->id == dungeon::ORSOLITE_CARD && g.unlockedList && g.unlockedList->isUnlocked(dungeon::STONES_CARD))
    description += " " + text::text("keyCards.descriptions.Orsolite Stones");
  speech::speechManager().speak(description);
  g.markMenuChanged();
}

core::Task<void> copyCardsCode(MenuController* c) {
  game::Game& g = c->game;
  if (!g.unlockedList) co_return;
  std::string code = dungeon::encodeCardsCode(dungeon::heldKeyCards(*g.unlockedList));
  bool copied = co_await saves::copyText(code);
  // The code is handed to both lines, so a failed copy can still give it to the player.
  g.say(copied ? "game.cards.codeCopied" : "game.cards.codeNotCopied", {{"code", code}});
}

core::Task<void> pasteCardsCode(MenuController* c) {
  game::Game& g = c->game;
  g.inputDisabled = true;
  TextEntryOptions ask;
  ask.prompt = text::text("game.cards.pastePrompt");
  ask.maxLength = static_cast<int32_t>(kLongestCode);
  TextEntryResult answer = co_await g.dialogs.textEntry(ask);
  // Input comes back straight after the wait, before any of the early returns, so a cancelled or
  // empty entry does not leave it disabled.
  g.inputDisabled = false;
  if (answer.result != DialogResult::None) co_return;
  const std::string code = trimmed(answer.text);
  if (code.empty()) co_return;
  std::optional<std::vector<int32_t>> ids;
  // The length is tested again in bytes after trimming. A code refused here leaves ids empty and
  // gets the same answer as one that does not decode.
  if (code.size() <= kLongestCode && !hasControlCharacters(code)) ids = dungeon::decodeCardsCode(code);
  if (!ids) {
    g.say("game.cards.badCode");
  } else {
    if (!g.unlockedList) g.unlockedList = dungeon::UnlockedList::fromStore();
    std::vector<std::string> added = dungeon::grantKeyCards(*g.unlockedList, *ids);
    if (added.empty()) {
      g.say("game.cards.allHeld");
    } else {
      std::string names;
      // The separator goes before every name but the first, giving "A, B".
      for (const std::string& name : added) names += (names.empty() ? "" : ", ") + name;
      g.say("game.cards.added", {{"cards", names}});
    }
  }
  // The list is built again over the main menu, with what is held now.
  std::shared_ptr<Menu> main = mainMenuBehind(g.activeMenu());
  // The old list is put away and the main menu made active first, so the rebuilt list opens over
  // the main menu and not over its own outdated copy.
  if (main) {
    g.activeMenu()->active = false;
    main->active = true;
    g.setActiveMenu(main);
  }
  keyItemsMenu(*c, g.edition);
}

core::Task<void> offerFreeEditionCards(MenuController* c) {
  game::Game& g = c->game;
  if (!g.unlockedList) co_return;
  std::vector<int32_t> ids = dungeon::velmoundCardsToOffer(*g.unlockedList);
  if (ids.empty()) co_return;
  // Recorded before the question is asked, so the offer counts as made whatever the answer, even
  // if none comes.
  dungeon::rememberOfferedCards(ids);
  // The ids are not empty here, so a count of 0 means the stones card is the only one on offer.
  // The stones card with two others counts 2, and the question then names that number.
  const auto others = static_cast<int32_t>(std::count_if(ids.begin(), ids.end(),
                                                         [](int32_t id) { return id != dungeon::STONES_CARD; }));
  const std::string question = others == 0 ? text::text("game.cards.offerStones")
                                           : text::text("game.cards.offerCards", {{"count", others}});
  std::optional<bool> yes = co_await g.dialogs.yesNo(question);
  if (yes && *yes) {
    dungeon::grantKeyCards(*g.unlockedList, ids);
    if (others == 0) {
      g.say("game.cards.stonesSet");
    } else {
      g.say("game.cards.brought", {{"cards", dungeon::describeKeyCards(ids)}});
    }
  }
  g.markMenuChanged();
}

}  // namespace menus
