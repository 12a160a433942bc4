// The new-game choices: the four runs with their hard-mode toggle, and the
// start of a run or a labyrinth descent before character creation.
#include <chrono>
#include <cstdio>
#include <utility>

#include "actors/player.h"
#include "audio/sound_engine.h"
#include "game/game.h"
#include "input/chord.h"
#include "menus/character_creation.h"
#include "menus/menu_controller.h"
#include "menus/title_menus.h"
#include "page/wall_clock.h"
#include "saves/host_flags.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// Packs both labels and the description into the row's payload, so chooseHardMode can swap the
// name without knowing which run it is. An empty hardLabel marks a run without a hard mode.
MenuItem choiceRow(int32_t id, const char* label, std::optional<std::string> hardLabel, const char* about) {
  NewGameChoice choice{text::text(label), hardLabel ? std::optional(text::text(*hardLabel)) : std::nullopt,
                       text::text(about), false};
  MenuItem item;
  item.id = id;
  // The label must be copied before the next line moves choice away.
  item.name = choice.label;
  item.element = MenuPayload::value(std::move(choice));
  return item;
}

// Without an actions object Shift counts as not held.
bool shiftHeld(game::Game& g) { return g.actions && g.actions->modifiers().shift; }

}  // namespace

void newGameMenu(MenuController& c) {
  c.game.say("game.newGameMenu.title");
  std::vector<MenuItem> rows;
  // Ids 0 to 3 are matched by newGameMenuSelect, so the two must change together.
  rows.push_back(choiceRow(0, "game.newGameMenu.velmound", "game.newGameMenu.velmoundHard",
                           "game.newGameMenu.about.velmound"));
  rows.push_back(choiceRow(1, "game.newGameMenu.campaign", "game.newGameMenu.campaignHard",
                           "game.newGameMenu.about.campaign"));
  rows.push_back(choiceRow(2, "game.newGameMenu.oubliette", std::nullopt, "game.newGameMenu.about.oubliette"));
  rows.push_back(choiceRow(3, "game.newGameMenu.daily", std::nullopt, "game.newGameMenu.about.daily"));
  MenuItem back;
  back.id = -1;
  back.name = text::text("game.menu.returnToMain");
  rows.push_back(std::move(back));
  auto menu = std::make_shared<Menu>(std::move(rows), MenuType::NewGame);
  openTitleMenu(c, menu);
}

void chooseHardMode(MenuController& c, Direction direction) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  if (!menu || menu->type != MenuType::NewGame) return;
  // Speech is cut before the row is looked at, so the key also silences speech on the back row,
  // which has no choice.
  speech::speechManager().cancel();
  MenuItem* item = menu->current();
  auto choice = item ? item->element.get<NewGameChoice>() : nullptr;
  if (!choice) return;
  if (!choice->hardLabel) {
    c.game.say("game.newGameMenu.noHardMode");
    return;
  }
  c.sounds.play("MenuChange", std::nullopt);
  // Writes into the payload held by the row, which is where newGameMenuSelect later reads the
  // flag. East sets hard and any other direction clears it, so repeating a direction changes
  // nothing further. The name must follow the flag, as it is what the player is told.
  choice->hard = direction == Direction::East;
  item->name = choice->hard ? *choice->hardLabel : choice->label;
  menu->changed = true;
}

// Tries the hints in order: touch first, then the keys bound to east and west, and last the Shift
// hint, which matches the Shift check in beginNewGame.
std::string hardModeHint(MenuController& c) {
  if (saves::isTouchPlay()) return text::text("game.newGameMenu.hardModeTouch");
  if (c.game.keymap) {
    auto right = input::visibleChords(c.game.keymap->chords("move.east"));
    auto left = input::visibleChords(c.game.keymap->chords("move.west"));
    // Both directions need a visible chord, because the sentence names both; with one missing the
    // Shift hint is used.
    if (!right.empty() && !left.empty())
      return text::text("game.newGameMenu.hardModeKeys",
                        {{"right", input::describeChords(right, input::ChordForm::Spoken)},
                         {"left", input::describeChords(left, input::ChordForm::Spoken)}});
  }
  return text::text("game.newGameMenu.hardModeShift");
}

void examineNewGameRow(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  const MenuItem* item = menu ? menu->current() : nullptr;
  auto choice = item ? item->element.get<NewGameChoice>() : nullptr;
  if (!choice) return;
  speech::speechManager().cancel();
  speech::speechManager().speak(choice->about);
  // Spoken after the description without another cancel, which would cut the description off.
  if (choice->hardLabel) speech::speechManager().speak(hardModeHint(c));
}

void newGameMenuSelect(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  const MenuItem* item = menu->current();
  if (!item) return;
  auto choice = item->element.get<NewGameChoice>();
  // The back row carries no choice, so the null test comes first and gives false.
  const bool hard = choice && choice->hard;
  switch (item->id) {
    case 0:
      return beginNewGame(c, GameMode::Velmound, hard);
    case 1:
      return beginNewGame(c, GameMode::Campaign, hard);
    case 2:
      return beginDescent(c, false);
    case 3:
      return beginDescent(c, true);
    case -1:
      // Returns to the menu this one was opened from; without one, the main menu is built anew.
      if (menu->previousMenu) {
        c.game.setActiveMenu(menu->previousMenu);
        menu->active = false;
        menu->previousMenu->active = true;
        menu->previousMenu->changed = true;
      } else {
        c.game.openMainMenu();
      }
      return;
    default:
      return;
  }
}

void beginNewGame(MenuController& c, GameMode mode, bool hard) {
  game::Game& g = c.game;
  if (!g.player) g.createPlayer();
  g.player->mode = mode;
  // Either source is enough: the toggle on the row or Shift held at this moment. Mode and hard
  // mode are written before character creation starts, so that it finds them on the player.
  g.player->hardMode = hard || shiftHeld(g);
  if (g.player->hardMode) g.say("menus.main.hardMode");
  c.blocking([&c] { return createNewCharacter(&c); });
}

DailySeed dailySeedOf(double epochMs) {
  using namespace std::chrono;
  // Whole UTC days, as sys_time applies no time zone. The cast drops fractions of a millisecond,
  // then floor rounds down to the start of the day, also for times before the epoch, where
  // truncation would give the following day.
  const auto days = floor<std::chrono::days>(sys_time<milliseconds>(milliseconds(static_cast<int64_t>(epochMs))));
  const year_month_day ymd{days};
  const int y = static_cast<int>(ymd.year());
  const unsigned m = static_cast<unsigned>(ymd.month());
  const unsigned d = static_cast<unsigned>(ymd.day());
  DailySeed out;
  // The digits are placed side by side: year 2000, month 3, day 7 gives 20000000 + 300 + 7 =
  // 20000307, and the label below reads 2000-03-07. Each day thus has its own seed.
  out.seed = static_cast<uint32_t>(y) * 10000u + m * 100u + d;
  char label[16];
  // A four-digit year needs 10 characters and the terminator, which fits the 16; snprintf would
  // cut anything longer.
  std::snprintf(label, sizeof label, "%04d-%02u-%02u", y, m, d);
  out.label = label;
  return out;
}

void beginDescent(MenuController& c, bool daily) {
  game::Game& g = c.game;
  if (!g.player) g.createPlayer();
  g.player->mode = GameMode::Oubliette;
  // Cleared on purpose, since the player may be one that already existed and still carry the flag
  // from an earlier choice.
  g.player->hardMode = false;
  DailySeed day;
  if (daily) {
    day = dailySeedOf(page::wallClockMs());
    g.say("menus.oubliette.daily", {{"date", day.label}});
  }
  // Both pending fields are written in either case, so a daily descent chosen earlier and
  // abandoned cannot leave its seed or label to an ordinary one, which gets 0 and an empty string.
  g.pendingOublietteSeed = daily ? day.seed : 0;
  g.pendingOublietteDaily = daily ? day.label : std::string();
  c.blocking([&c] { return createNewCharacter(&c); });
}

}  // namespace menus
