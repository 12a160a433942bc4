/*
 * Builds a running Encounter from a scripted request or a random roll. The foe group is settled
 * first (population or script, branch rules, graves), then the foes in it are changed, then the
 * battle is built, announced and given its menu. Both entry points share one table of hooks: the
 * optional ones are tested with wired() before use, while populationEncounter is called untested
 * for a random battle with a player. Graves must come before bosses, affixes and gear, because a
 * grave battle skips those three.
 */
#include "combat/encounter_creation.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/graves.h"
#include "actors/player.h"
#include "combat/encounter.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "game/game_context.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"
#include "menus/menu.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace combat {
namespace {

// The table is built on first use, so code that fills a hook during static initialisation does not
// depend on the order in which source files are initialised.
EncounterHooks &hooks() {
  static EncounterHooks h;
  return h;
}

// The reset replaces the whole table, so hooks have to be wired again afterwards.
const core::ResetHook kReset([] { hooks() = EncounterHooks{}; });

constexpr double MONSTER_BOSS_CHANCE = 0.05;
constexpr double UNDEAD_ZOMBIE_RATE = 0.06;
constexpr int32_t FIRST_UNDEAD_FLOOR = 2;

bool randomEncounter(const EncounterAttributes &a) { return !a.enabled; }

// Step 4: a fallen hero may come back from the grave; true when one did.
bool raiseGrave(ActorList &group,
                const std::shared_ptr<actors::Player> &player) {
  int32_t floor = player ? player->floor() : 0;
  GameMode mode = player ? player->mode : GameMode::Campaign;
  auto &all = actors::graves();
  if (mode == GameMode::Oubliette) {
    std::vector<std::shared_ptr<actors::Grave>> near;
    // Shallower graves count too: on floor 5 a grave of level 3 qualifies and one of level 6 does
    // not.
    for (const auto &g : all)
      if (g && g->body && g->mode != GameMode::Velmound && g->level <= floor)
        near.push_back(g);
    // Tested before the roll, so no random number is drawn when nothing could rise; it also makes
    // group.back() below valid.
    if (near.empty() || group.empty() || !hooks().labyrinthRevenant.wired())
      return false;
    if (core::nextRandom() >= GRAVE_CHANCE)
      return false;
    auto grave = *core::pick(near);
    ActorPtr revenant = hooks().labyrinthRevenant(*grave, floor);
    if (!revenant)
      return false;
    group.back() = revenant;
    if (group.size() > 1)
      sayBlocking("combat.start.returnedFromGraveNotAlone");
    else
      sayBlocking("combat.start.returnedFromGrave",
                  {{"name", revenant->name()}});
    return true;
  }
  bool velmound = mode == GameMode::Velmound;
  std::vector<std::shared_ptr<actors::Grave>> candidates;
  // Comparing the two booleans keeps Velmound graves for Velmound parties and all other graves for
  // the rest.
  for (const auto &g : all)
    if (g && g->body && (g->mode == GameMode::Velmound) == velmound)
      candidates.push_back(g);
  bool onThisFloor =
      std::any_of(candidates.begin(), candidates.end(),
                  [&](const auto &g) { return g->level == floor; });
  if (!onThisFloor || core::nextRandom() >= GRAVE_CHANCE)
    return false;
  std::shared_ptr<actors::Grave> chosen = candidates.front();
  // The search cannot come back empty, since onThisFloor has already found a match.
  if (velmound)
    chosen = *std::find_if(candidates.begin(), candidates.end(),
                           [&](const auto &g) { return g->level == floor; });
  // The buried body itself is the foe, shared and not copied, so the battle changes the same actor
  // the grave holds.
  group = {chosen->body};
  sayBlocking("combat.start.returnedFromGrave",
              {{"name", chosen->body->name()}});
  return true;
}

} // namespace

EncounterHooks &encounterHooks() { return hooks(); }

std::shared_ptr<Encounter>
createEncounter(const game::GameContext &context,
                const EncounterAttributes &attributes) {
  // 1.
  context.speakCancel();
  auto player = actors::getPlayer();
  // 2.
  bool random = randomEncounter(attributes);
  ActorList group =
      random ? (player ? hooks().populationEncounter(player) : ActorList{})
             : attributes.foes;
  // 3.
  if (random && !group.empty() && hooks().branchRules.wired())
    hooks().branchRules(group);
  // 4.
  bool graveBattle = false;
  if (random || attributes.dontSurpressBones)
    graveBattle = raiseGrave(group, player);
  // 5.
  std::erase(group, nullptr);
  // Null foes are gone by now, so later steps dereference without a check. Returning here leaves
  // the context's current encounter as it was.
  if (group.empty())
    return nullptr;
  int32_t floor = player ? player->floor() : 0;
  // 6.
  if ((random || attributes.dontSurpressBosses) && !graveBattle)
    for (const auto &f : group)
      if (core::nextRandom() <= MONSTER_BOSS_CHANCE)
        f->makeBoss();
  // 7.
  if ((random || attributes.dontSurpressUndead) &&
      floor >= FIRST_UNDEAD_FLOOR && core::nextRandom() <= UNDEAD_ZOMBIE_RATE) {
    // The kind is drawn once for the group, so those who turn become the same sort of undead.
    UndeadType kind =
        core::nextRandom() > 0.5 ? UndeadType::Skeleton : UndeadType::Zombie;
    bool any = false;
    for (const auto &f : group)
      if (magic::seams().turnIntoUndead.wired() &&
          magic::seams().turnIntoUndead(*f, kind, false))
        any = true;
    if (any)
      sayBlocking("combat.start.chill");
  }
  // 8 and 9.
  if (!graveBattle) {
    // Scripted foes get no affixes or forging, but their gear is still enchanted below.
    if (random) {
      if (player && player->mode == GameMode::Oubliette) {
        if (hooks().labyrinthForge.wired())
          hooks().labyrinthForge(group, floor);
      } else if (hooks().campaignAffix.wired()) {
        for (const auto &f : group)
          hooks().campaignAffix(*f);
      }
    }
    if (hooks().enchantGear.wired())
      for (const auto &f : group)
        hooks().enchantGear(*f);
  }
  // 10.
  if (hooks().battleMusic.wired())
    hooks().battleMusic(attributes.encounterMusic);
  // 11.
  auto floorMap = actors::Player::currentDungeon();
  auto e = std::make_shared<Encounter>(
      attributes.townBattle ? EncounterType::TownBattle : EncounterType::None,
      nullptr, floorMap, player, &magic::spellTracker(), nullptr, nullptr);
  context.setEncounter(e);
  // The handlers run after this call has returned, so they capture a copy of the context and not
  // the reference.
  game::GameContext ctx = context;
  e->playerDefeated.push_back([ctx](Encounter &, const EncounterEventArgs &) {
    encounter_PlayerDefeated(ctx);
  });
  e->encounterCompleted.push_back(
      [ctx](Encounter &done, const EncounterEventArgs &) {
        encounter_EncounterCompleted(ctx, done);
      });
  e->encounterExploit = attributes.encounterExploit;
  // notEscapable counts only for scripted battles.
  e->escapable = random || !attributes.notEscapable;
  if (player) {
    e->heroInAction = player->leader();
    for (const auto &h : player->hero) {
      e->battleQueue.push_back(h);
      e->heroes.push_back(h);
    }
  }
  e->active = true;
  e->foes = group;
  // 12.
  if (attributes.enabled) {
    speech::speechManager().speakBlocking(attributes.title.value_or(""));
  } else {
    sayBlocking("combat.start.encountered",
                {{"count", static_cast<int32_t>(group.size())}});
  }
  // 13.
  e->initialize();
  // 14.
  auto menu = std::make_shared<menus::Menu>();
  menus::MenuItem row;
  row.name = text::text("combat.start.menuPlaceholder");
  row.id = 0;
  menu->items.push_back(row);
  menu->placeholder = true;
  menu->type = MenuType::Battle;
  menu->canCancel = false;
  menu->returnToPrevious = false;
  menu->wait = true;
  menu->changed = false;
  menu->active = true;
  context.setActiveMenu(menu);
  if (player)
    player->stepsSinceLastEncounter = 0;
  return e;
}

} // namespace combat
