// How a battle ends: victory and its rewards, defeat, flight and the
// endings that are neither.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/part.h"
#include "actors/player.h"
#include "combat/combat_deps.h"
#include "combat/combat_engine.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"
#include "text/phrasing.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/party_items.h"

namespace combat {

namespace {

// Null when the hook is not wired; the callers then skip their work on the ground.
std::shared_ptr<items::Inventory> groundHere() {
  auto& where = items::itemDeps().getPlayerLocationInventory;
  return where.wired() ? where() : nullptr;
}

}  // namespace

// For each wielded weapon that uses ammunition, matching stacks move from the ground to the packs.
// A full inventory ends the whole search, not just the current weapon's.
void Encounter::recoverAmmunition(const actors::Player& player) {
  auto ground = groundHere();
  if (!ground) return;
  for (const auto& hero : player.hero)
    for (const auto& part : hero->body) {
      const auto& weapon = part->equipped;
      if (!part->wielding || !weapon || !weapon->usesAmmo) continue;
      // A copy is walked because ground->remove changes the inventory's own list.
      std::vector<ItemPtr> lying = ground->items;
      for (const auto& item : lying) {
        if (!item || item->type != ItemType::Ammunition || item->stackType != weapon->ammoType) continue;
        // The limit is checked for every item picked up.
        if (items::playerInventory(player).items.size() >= static_cast<size_t>(MAXIMUM_INVENTORY_SIZE)) return;
        // What the party did not take stays where it lies.
        if (!items::playerItemAdd(player, item, items::QuiverSpeech::Upgrades)) continue;
        ground->remove(*item);
        if (item->isSpecialAmmo()) say("combat.victory.recoveredAmmo", {{"ammo", item->name()}});
      }
    }
}

// Those who act only by AI or have been turned do not keep a side standing, so a list of such
// actors counts as dead, and so does an empty list.
bool Encounter::allDead(const ActorList& list) {
  return std::none_of(list.begin(), list.end(), [](const auto& a) { return !a->dead && !a->aiOnly && !a->turned; });
}

// Ends the battle if one side is finished and otherwise returns with it still running. Victory is
// tested first, so it wins when both sides fall together.
void Encounter::checkBattleCompletion(const std::shared_ptr<actors::Player>& player) {
  // The handlers may end the battle themselves, which is why active is read again on the next
  // line.
  if (active) fire(beforeCompletionHandlers, EncounterEventArgs{});
  if (active && !enemiesPresent()) {
    dragonSlain(player);
    if (encounterExploit && !encounterExploit->empty() && player) player->exploits.push_back(*encounterExploit);
    // Cleared before the rewards, so a nested call finds the battle over and cannot pay them
    // twice.
    active = false;
    // Must come before recoverAmmunition: projectiles still stuck in bodies have to be dropped
    // before the party gathers what lies on the ground.
    dropLodgedProjectiles();
    if (player && combatDeps().autoSaveRate() != 0) ++player->battlesSinceLastAutoSave;
    if (player) recoverAmmunition(*player);
    dismissTemporaryAllies();
    if (auto ground = groundHere()) ground->combineStackableItems();
    if (spellsTracker) {
      spellsTracker->revertForms();
      spellsTracker->auditAfterBattle();
    }
    double experience = 0;
    int32_t gold = 0;
    for (const auto& f : foes) {
      // With a tuning factor of 0.1, a foe of danger level 10 that is 2 over level counts as 10 *
      // 1.2 = 12.
      experience += f->dangerLevel * (1 + overLevelTuning.experience * f->overLevel);
      gold += f->gold;
    }
    experience *= EXPERIENCE_PER_DANGER_LEVEL;
    // One NaN or infinite danger level would otherwise spoil the experience total of each hero who
    // gains it.
    if (!std::isfinite(experience)) experience = 0;
    if (player) {
      int32_t floor = player->floor();
      // Makes room for this floor before killsPerFloor is indexed by it.
      player->ensureFloorTracking(floor);
      player->killsPerFloor[static_cast<size_t>(floor)] += static_cast<int32_t>(foes.size());
    }
    // The spoken figure is rounded while a hero's share is cut: 12.5 is announced as 13, but adds
    // 12 at a penalty of 1.
    say("combat.victory.experience", {{"amount", truncToInt(std::floor(experience + 0.5))}});
    if (gold > 0) {
      combatDeps().playCue("Coins");
      say("combat.victory.gold", {{"gold", gold}});
      if (player) player->setGold(player->gold() + gold);
    }
    if (player)
      for (const auto& h : player->hero) {
        h->resetBattle();
        if (h->dead) continue;
        standUp(*h);
        if (!h->gainsExperience) continue;
        h->experience += std::trunc(experience * h->experiencePenalty);
        if (!combatDeps().experienceNeededForLevel.wired()) continue;
        // The thresholds are fetched once, for the level held before any gain, and must rise.
        // Passing several of them in one battle gives several levels; the first one not reached
        // stops the loop.
        for (double need : combatDeps().experienceNeededForLevel(h->experienceLevel)) {
          if (h->experience < need) break;
          ++h->experienceLevel;
          say("combat.victory.levelUp", {{"name", h->name()}, {"level", h->experienceLevel}});
          h->levelUp();
        }
      }
    removePhantomItems();
    battleTypeOutcome(player);
    EncounterEventArgs done;
    done.heroes = heroes;
    done.foes = foes;
    onEncounterCompleted(done);
    return;
  }
  bool heroesDown = allDead(heroes);
  if (!heroesDown || !active) return;
  // A hero who falls fighting alone does not lose the game while another living party member
  // stands outside the battle; it then ends without rewards.
  if (alone && player) {
    bool another = std::any_of(player->hero.begin(), player->hero.end(), [&](const auto& h) {
      return !h->dead && !h->aiOnly && std::find(heroes.begin(), heroes.end(), h) == heroes.end();
    });
    if (another) {
      endUnwon(player);
      return;
    }
  }
  // A living party member under forced AI holds off the defeat, and the battle stays active.
  bool forced = player && std::any_of(player->hero.begin(), player->hero.end(),
                                      [](const auto& h) { return !h->dead && h->forcedAI; });
  if (forced) return;
  active = false;
  playerDefeatCleanUp(player);
  EncounterEventArgs lost;
  lost.heroes = heroes;
  lost.foes = foes;
  onPlayerDefeated(lost);
}

void Encounter::playerDefeatCleanUp(const std::shared_ptr<actors::Player>& player) {
  if (spellsTracker) spellsTracker->auditAfterBattle();
  if (player)
    for (const auto& h : player->hero) h->resetBattle();
  sayBlocking("combat.defeat.party");
}

void Encounter::flee(const std::shared_ptr<actors::Player>& player) {
  std::string who = heroInAction ? heroInAction->name() : std::string();
  say("combat.flee.attempt", {{"name", who}});
  if (noEscape) {
    say("combat.flee.noWayOut");
    return;
  }
  double h = 0, f = 0;
  if (player)
    for (const auto& a : player->hero)
      if (!a->dead) h = std::max(h, a->speed());
  for (const auto& a : foes)
    if (!a->dead) f = std::max(f, a->speed());
  double fortune = heroInAction ? heroInAction->currentFortune : 1;
  double factor = 1 + FLEE_FORTUNE_WEIGHT * (fortune - 1);
  // Compares the fastest living actor on each side. Equal speeds at fortune 1 give 0.5; speeds of
  // 12 against 8 give 0.75, so a roll below 75 escapes. Poor fortune can lower the factor to 0 but
  // not below.
  double chance = 0.5 * (h / safeDivisor(f, MINIMUM_COMBAT_SPEED)) * std::max(0.0, factor);
  if (!std::isfinite(chance)) chance = 0;
  int32_t roll = core::randomInt(0, 100);
  if (roll < chance * 100) {
    say("combat.flee.escaped");
    endUnwon(player);
  } else {
    say("combat.flee.failed");
  }
}

// Ends a battle nobody won: the same tidying as a victory, with no experience, gold or exploit. It
// fires the completed event, not the defeat event.
void Encounter::endUnwon(const std::shared_ptr<actors::Player>& player) {
  active = false;
  dropLodgedProjectiles();
  dismissTemporaryAllies();
  removePhantomItems();
  if (player)
    for (const auto& f : foes)
      if (!f->dead && f->raisedFromParty &&
          std::find(player->hero.begin(), player->hero.end(), f) != player->hero.end()) {
        // Party members who were raised as foes and still stand are killed here, since they must
        // not go on as living heroes. Their effects come off first.
        if (spellsTracker) spellsTracker->removeAllEffectsOn(*f);
        if (magic::seams().kill.wired()) magic::seams().kill(f);
      }
  if (spellsTracker) spellsTracker->auditAfterBattle();
  if (player)
    for (const auto& h : player->hero) h->resetBattle();
  EncounterEventArgs done;
  done.heroes = heroes;
  done.foes = foes;
  onEncounterCompleted(done);
}

void Encounter::dropLodgedProjectiles() {
  // The braced list copies both sides, so the walk does not depend on the member lists staying
  // unchanged.
  for (const auto& side : {heroes, foes})
    for (const auto& a : side)
      for (const auto& p : a->body) {
        // The list is emptied before anything is dropped, so broken and phantom projectiles vanish
        // and a second call finds nothing left.
        auto lodged = std::move(p->struckBY);
        p->struckBY.clear();
        for (const auto& item : lodged) {
          if (!item || item->isBroken || item->isPhantom) continue;
          if (!a->dead && std::find(heroes.begin(), heroes.end(), a) != heroes.end())
            say("combat.victory.pullsOut",
                {{"name", a->name()}, {"item", item->singularName()}, {"his", text::possessivePronoun(*a)},
                 {"part", p->displayName()}});
          item->inStack = std::max(1, item->inStack);
          if (combatDeps().dropItem.wired()) combatDeps().dropItem(_player, item, item->inStack, false);
        }
      }
}

void Encounter::dismissTemporaryAllies() {
  auto kill = [](const ActorPtr& a) {
    if (magic::seams().kill.wired()) magic::seams().kill(a);
    else a->dead = a->killed = true;
  };
  // Walks a copy, because killing an ally may change heroes.
  for (const auto& h : ActorList(heroes)) {
    if (h->isPhantom) {
      // A phantom is cut loose from its summoner here, so the next test, which fells the summons
      // of clones, passes it by.
      if (auto by = h->summonedBy.lock())
        std::erase_if(by->summonedAllies, [&](const auto& w) { return w.lock() == h; });
      h->summonedBy.reset();
    }
    if (auto by = h->summonedBy.lock(); by && by->isClone && !h->dead) {
      say("combat.victory.collapsesToBones", {{"name", h->name()}});
      kill(h);
    }
    if (h->isClone || h->isPhantom) {
      if (spellsTracker) spellsTracker->removeAllEffectsOn(*h);
      kill(h);
    }
  }
}

void Encounter::removePhantomItems() {
  if (!_player) return;
  // Worn or wielded, each pair of wearer and item once: taken off, then out
  // of the packs; then whatever phantom is left in a pack.
  std::vector<std::pair<ActorPtr, ItemPtr>> worn;
  // Pairs are only collected during the walk, because h->remove changes the parts being walked. An
  // item held by two parts is noted once and so removed once.
  auto note = [&](const ActorPtr& h, const ItemPtr& item) {
    if (!item || !item->isPhantom) return;
    std::pair<ActorPtr, ItemPtr> pair{h, item};
    if (std::find(worn.begin(), worn.end(), pair) == worn.end()) worn.push_back(pair);
  };
  for (const auto& h : _player->hero)
    for (const auto& p : h->body) {
      note(h, p->equipped);
      note(h, p->worn);
    }
  for (const auto& [h, item] : worn) h->remove(item);
  for (const auto& h : _player->hero)
    if (h->inv) std::erase_if(h->inv->items, [](const ItemPtr& i) { return i && i->isPhantom; });
}

}  // namespace combat
