/*
 * Starts the battles of the game and keeps control between a hero's actions. A room or a roaming
 * boss's lair is turned into a combat::Encounter: both sides are filled in, the battle is stored
 * in g.encounter, the game's handlers are attached and a placeholder menu holds the time until a
 * turn comes. nextTurn puts a new placeholder up after an action while a foe still lives.
 * autoWinIfEnabled and the timeline read the same g.encounter, so it must be set before they run.
 * wireEncounterHandOff installs these functions in the game's seams and fills hooks of the combat
 * code.
 */
#include "game/encounter_handoff.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/race.h"
#include "actors/test_flags.h"
#include "audio/music_player.h"
#include "audio/sound_engine.h"
#include "combat/ai.h"
#include "combat/encounter.h"
#include "combat/encounter_specific.h"
#include "combat/major_encounter_distances.h"
#include "combat/victory_outcomes.h"
#include "dungeon/branches.h"
#include "dungeon/dungeon.h"
#include "dungeon/floors.h"
#include "dungeon/population.h"
#include "dungeon/quest.h"
#include "dungeon/room_feature.h"
#include "game/game.h"
#include "game/game_media.h"
#include "game/world_wiring.h"
#include "items/inventory.h"
#include "items/item.h"
#include "magic/spell_tracker.h"
#include "menus/menu.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace game {
namespace {

using ActorPtr = std::shared_ptr<actors::Actor>;
using RoomPtr = std::shared_ptr<dungeon::Room>;

std::shared_ptr<dungeon::Dungeon> currentFloor(Game& g) {
  return g.player ? dungeon::dungeonFloor(g.player->floor()) : nullptr;
}

void playBattleMusic(Game& g, const BattleMusicQuestion& question) {
  if (!g.gameMedia) return;
  chooseBattleMusic(*g.gameMedia, question);
  g.gameMedia->fadeOutAndGoto(g.gameMedia->currentBattleMusic, audio::FADE_QUICK);
}

// The boss battle of the party's branch when it waits in this room on the
// branch's bottom floor and is not yet won.
std::shared_ptr<combat::EncounterSpecific> bossOf(Game& g, const RoomPtr& room) {
  if (!g.player) return nullptr;
  auto fork = g.player->currentDungeonBranch;
  auto branch = dungeon::chosenBranchOf(fork);
  if (!branch || !branch->bossBattle) return nullptr;
  auto boss = branch->bossBattle;
  if (boss->completed || boss->location != room || g.player->floor() != fork->bottomLevel) return nullptr;
  return boss;
}

// Marks what the actor wears, wields and carries by changing the items themselves, so the actor
// must have items of its own. Empty slots are skipped.
void markPhantom(actors::Actor& a) {
  auto mark = [](const std::shared_ptr<items::Item>& item) {
    if (item) item->isPhantom = true;
  };
  for (const auto& p : a.body)
    if (p) mark(p->equipped), mark(p->worn);
  if (a.inv)
    for (const auto& item : a.inv->items) mark(item);
}

// The living heroes' reflections that replace a mirror boss's guardians.
void reflect(Game& g, const RoomPtr& room, const combat::EncounterSpecific& boss) {
  // Phantoms are left out even when the guardians stay, so reflections made by an earlier call do
  // not pile up.
  dungeon::ActorList kept;
  if (boss.keepActorsWithMirrors)
    for (const auto& a : room->guardians)
      if (a && !a->isPhantom) kept.push_back(a);
  int32_t taken = 0;
  for (const auto& hero : g.player->hero) {
    if (!hero || hero->dead) continue;
    // A limit of 0 or less means no limit. Dead heroes do not count: with a limit of 2 and the
    // second of four heroes dead, the first and third are copied and the loop stops at the fourth.
    if (boss.mirrorLimit > 0 && taken >= boss.mirrorLimit) break;
    ++taken;
    auto copy = hero->clone();
    copy->id = hero->id + 1;
    copy->isPhantom = true;
    // Without a scale of its own the boss triples the hero: a maxHP of 40 becomes 120. hp is set
    // after the new maximum so that the reflection starts at full strength.
    double scale = boss.mirrorHpScale > 0 ? boss.mirrorHpScale : 3;
    copy->setNewHpMaximum(hero->maxHP * scale);
    copy->hp = copy->maxHP;
    // A hero without threat counts as 1, since 0 times mirrorThreat would stay 0.
    copy->threat = (hero->threat > 0 ? hero->threat : 1) * boss.mirrorThreat;
    copy->carries = boss.mirrorCarries;
    copy->firstName_ = text::text("explore.lair.reflection", {{"name", text::trimmedName(*hero)}});
    copy->lastName.clear();
    copy->named = true;
    // From here the copy is cut off from the player: the AI acts for it, and it is neither a
    // player character nor under anyone's control.
    copy->aiOnly = true;
    if (!copy->ai) copy->ai = std::make_shared<combat::AI>();
    copy->ai->targetNPC = false;
    copy->setIsPlayerCharacter(false);
    copy->controlledBy.reset();
    markPhantom(*copy);
    kept.push_back(copy);
  }
  room->guardians = kept;
}

void attachGameHandlers(Game& g, combat::Encounter& e) {
  Game* game = &g;
  e.playerDefeated.push_back([game](combat::Encounter&, const combat::EncounterEventArgs&) {
    combat::encounter_PlayerDefeated(game->gameContext());
  });
  e.encounterCompleted.push_back([game](combat::Encounter& done, const combat::EncounterEventArgs&) {
    combat::encounter_EncounterCompleted(game->gameContext(), done);
    game->stopSounds();
    // The cast is unchecked and runs for every kind of battle, also those whose typeObject is not
    // a room. The type test must therefore stay in front of any use of room; the null test alone
    // would not catch it.
    if (auto room = std::static_pointer_cast<dungeon::Room>(done.typeObject);
        room && (done.type == EncounterType::Lair || done.type == EncounterType::Quest ||
                 done.type == EncounterType::Rescue || done.type == EncounterType::FinalBattle))
      afterRoomBattle(*game, room, done);
  });
  e.actorUsedAbility.push_back([](combat::Encounter&, const combat::EncounterEventArgs&) {});
}

void showPlaceholder(Game& g) {
  auto menu = placeholderBattleMenu();
  // A waiting menu makes the select key end the dispatch pass. changed stays off here, while
  // nextTurn turns it on for its own placeholder.
  menu->wait = true;
  menu->changed = false;
  menu->active = true;
  g.setActiveMenu(menu);
}

bool questFor(Game& g, const dungeon::Room& room) {
  for (const auto& q : g.player->quests)
    if (q && q->roomID == room.id && q->floor == g.player->floor()) return true;
  return false;
}

}  // namespace

std::shared_ptr<menus::Menu> placeholderBattleMenu() {
  menus::MenuItem row;
  row.name = text::text("game.menu.none");
  row.id = 0;
  auto menu = std::make_shared<menus::Menu>(std::vector<menus::MenuItem>{row}, MenuType::Battle);
  menu->placeholder = true;
  menu->canCancel = false;
  menu->returnToPrevious = false;
  return menu;
}

std::shared_ptr<combat::Encounter> startRoomEncounter(Game& g, const RoomPtr& room, bool heroesFirst,
                                                      const ActorPtr& only) {
  if (!room || !g.player) return nullptr;
  // Looked up before the test for living guardians, because a mirror battle starts even in a room
  // without any: reflect supplies the foes.
  auto boss = bossOf(g, room);
  bool mirror = boss && boss->special == SpecialEncounter::MirrorEncounter;
  bool guarded = std::any_of(room->guardians.begin(), room->guardians.end(), [](const ActorPtr& a) { return a && !a->dead; });
  // Nobody left to fight: no battle.
  if (!guarded && !mirror) return nullptr;
  // 1.
  EncounterType type = EncounterType::Lair;
  auto feature = dungeon::featureOf(*room);
  bool finalBattle = feature && feature->finalBattle && !room->guardians.empty();
  BattleMusicQuestion music;
  music.kind = BattleMusicQuestion::Kind::Lair;
  music.finalBattleRoom = finalBattle;
  playBattleMusic(g, music);
  // 2.
  if (!room->encounterText.empty()) {
    speech::speechManager().speak(room->encounterText);
    if (questFor(g, *room)) type = EncounterType::Quest;
  } else {
    g.say("explore.lair.encountered", {{"count", static_cast<int32_t>(room->guardians.size())}});
  }
  // 6 (the branch boss decides the battle's kind and foes before it is built).
  if (boss && boss->special == SpecialEncounter::FinalBattle) type = EncounterType::FinalBattle;
  // Has to happen before the foes are copied from room->guardians, or the original guardians would
  // fight instead of the reflections.
  if (mirror) reflect(g, room, *boss);
  // 3.
  bool rescue = !room->friendlies.empty();
  // Friendlies turn any kind into a rescue, but type keeps its value: a FinalBattle boss in a room
  // with friendlies is built as Rescue and still sets noEscape below.
  auto e = std::make_shared<combat::Encounter>(rescue ? EncounterType::Rescue : type, room, currentFloor(g), g.player,
                                               &magic::spellTracker(), g.unlockedList, nullptr);
  if (!rescue && !room->encounterExploit.empty()) e->encounterExploit = room->encounterExploit;
  g.encounter = e;
  // 4.
  e->active = true;
  attachGameHandlers(g, *e);
  // 5.
  dungeon::ActorList side = only ? dungeon::ActorList{only} : g.player->hero;
  e->alone = only != nullptr;
  if (!side.empty()) e->heroInAction = side.front();
  for (const auto& h : side) {
    e->battleQueue.push_back(h);
    e->heroes.push_back(h);
  }
  // 7.
  for (const auto& foe : room->guardians)
    if (foe) e->foes.push_back(foe);
  // Both sides must be complete by now. heroesStrikeFirst comes after it and works on the
  // initialized battle.
  e->initialize();
  if (heroesFirst) e->heroesStrikeFirst();
  e->noEscape = finalBattle || type == EncounterType::FinalBattle;
  e->escapable = !e->noEscape;
  if (!room->guardians.empty() && feature && feature->onBattle) roomBattleStarted(g, room, *e);
  // 8.
  showPlaceholder(g);
  // Last, so that an automatic win finds the handlers attached and the menu in place. The
  // encounter is returned even when it has just been won.
  autoWinIfEnabled(g);
  return e;
}

std::shared_ptr<combat::Encounter> startLairBattle(Game& g, const std::shared_ptr<dungeon::MajorEncounter>& major) {
  if (!major || major->actors.empty() || !g.player) return nullptr;
  const auto& first = major->actors.front();
  std::string race = first && first->race ? first->race->name : std::string();
  // 1. The step gate holds until the name is spoken.
  try {
    speech::speechManager().speakBlocking(text::text("explore.majorEncounter.encountered", {{"race", race}}));
  } catch (...) {
  }
  // 2.
  if (major->broadcastActor && major->broadcastActor->sounds.encountered.hasCue())
    if (auto cue = major->broadcastActor->sounds.encountered.nextCue()) audio::soundEngine().play(*cue);
  // 3.
  BattleMusicQuestion music;
  music.kind = BattleMusicQuestion::Kind::Major;
  playBattleMusic(g, music);
  // 4.
  auto e = std::make_shared<combat::Encounter>(EncounterType::MajorEncounter, major, currentFloor(g), g.player,
                                               &magic::spellTracker(), g.unlockedList, nullptr);
  e->encounterExploit = " " + text::text("explore.majorEncounter.exploit", {{"race", race}});
  g.encounter = e;
  e->active = true;
  if (!g.player->hero.empty()) e->heroInAction = g.player->hero.front();
  for (const auto& h : g.player->hero) {
    e->battleQueue.push_back(h);
    e->heroes.push_back(h);
  }
  for (const auto& foe : major->actors)
    if (foe) e->foes.push_back(foe);
  e->escapable = true;
  e->initialize();
  // 5.
  showPlaceholder(g);
  attachGameHandlers(g, *e);
  // The lair stays quiet for good once its dragon is dead.
  std::weak_ptr<dungeon::MajorEncounter> held = major;
  // Put at the front of the list, ahead of the handler just added by attachGameHandlers, so the
  // major encounter is updated before the game's own completion work. The weak pointer adds no
  // owner, and a major encounter already gone is skipped.
  e->encounterCompleted.insert(e->encounterCompleted.begin(), [held](combat::Encounter&, const combat::EncounterEventArgs&) {
    if (auto m = held.lock()) m->setActive();
  });
  autoWinIfEnabled(g);
  return e;
}

std::shared_ptr<combat::Encounter> createEncounter(Game& g, const combat::EncounterAttributes& attributes) {
  auto e = combat::createEncounter(g.gameContext(), attributes);
  autoWinIfEnabled(g);
  return e;
}

void autoWinIfEnabled(Game& g) {
  if (!actors::testFlags().autoWin || !g.encounter || !g.encounter->active) return;
  speech::speechManager().speak("Auto-win.");
  g.encounter->winForTesting();
}

void nextTurn(Game& g, double delay, bool advance) {
  // The local pointer keeps the encounter alive while handlers run, even if g.encounter is
  // replaced meanwhile.
  auto e = g.encounter;
  bool inBattle = e && e->active;
  // 1.
  if (advance) {
    if (inBattle) {
      if (e->heroInAction) e->heroInAction->advanceTurnForAbilityPoints();
    } else if (g.player) {
      for (const auto& h : g.player->hero)
        if (h) h->advanceTurnForAbilityPoints();
    }
  }
  // Outside a battle nothing else happens: a rest calls this every cycle,
  // and a fled battle's foes still live.
  if (!inBattle) return;
  // 2.
  e->fireOnTakenAction(e->heroInAction);
  // 3.
  bool foeLives = std::any_of(e->foes.begin(), e->foes.end(), [](const ActorPtr& f) { return f && !f->dead; });
  if (foeLives) {
    auto menu = placeholderBattleMenu();
    menu->waitOne = true;
    menu->changed = true;
    menu->active = true;
    if (e->battleQueue.empty()) menu->wait = true;
    g.setActiveMenu(menu);
    if (const auto& current = e->currentCombatant(); current && current->fighter)
      current->delay += e->computeDelay(current->fighter->speed(), delay);
    if (e->heroInAction) e->heroInAction->ready = false;
    return;
  }
  // 4.
  const auto& active = g.activeMenu();
  // No foe lives: only a battle menu is switched off, so a menu of another kind opened meanwhile
  // stays active.
  if (active && active->type == MenuType::Battle) active->active = false;
}

void doBattleTimeLine(Game& g) {
  if (g.encounter) g.say("game.battleTimeline", {{"timeline", g.encounter->getTimeLine()}});
}

void wireEncounterHandOff(Game& g) {
  // The seams hold g by reference, so the game must outlive them. This one starts a battle only in
  // a room still marked encounterActive; startRoomEncounter does not test that itself.
  g.startRoomEncounter.fill([&g](std::shared_ptr<dungeon::Room> room) {
    if (room && room->encounterActive) startRoomEncounter(g, room);
  });
  g.startRandomEncounter.fill([&g] { createEncounter(g, combat::EncounterAttributes{}); });
  g.nextTurn.fill([&g](double delay, bool advance) { nextTurn(g, delay, advance); });
  g.lairBattlesHere.fill([&g] {
    std::vector<std::function<void()>> out;
    if (!g.player) return out;
    for (const auto& m : dungeon::DungeonPopulation::majorEncountersOn(g.player->floor()))
      if (m && m->active && m->lair == g.player->position) {
        // The battles are returned as functions to be run later. The weak pointer makes one do
        // nothing if its major encounter is gone by then.
        std::weak_ptr<dungeon::MajorEncounter> held = m;
        out.push_back([&g, held] {
          if (auto major = held.lock()) startLairBattle(g, major);
        });
      }
    return out;
  });
  g.clearFloorEncounters.fill([&g] {
    if (!g.player) return;
    auto& here = dungeon::DungeonPopulation::majorEncountersOn(g.player->floor());
    if (here.empty()) return;
    combat::clearMajorEncounterDistances();
    g.pathFinder.clear();
  });
  g.branchEncounterRate.fill([&g] {
    auto branch = g.player ? dungeon::chosenBranchOf(g.player->currentDungeonBranch) : nullptr;
    // 1.0 leaves the rate unchanged when there is no player or branch.
    return branch ? branch->encounterRateMultiplier : 1.0;
  });
  g.branchRestInterrupt.fill([&g] {
    auto branch = g.player ? dungeon::chosenBranchOf(g.player->currentDungeonBranch) : nullptr;
    return branch ? branch->restInterruptMultiplier : 1.0;
  });
  g.bossBroadcasts.fill([&g] {
    if (!g.player) return;
    for (const auto& m : dungeon::DungeonPopulation::majorEncountersOn(g.player->floor())) {
      if (!m || !m->broadcast || !m->broadcastActor) continue;
      const auto* d = combat::majorEncounterDistance(m.get());
      if (!d) continue;
      auto& sound = m->broadcastActor->sounds.broadcast;
      // lastPlayed is time gathered since the last broadcast, not a point in time. With a delay of
      // 30 and a timer of 6, 25 gives 31 and broadcasts within 10 tiles; 24 gives 30, which is not
      // greater, and is stored as the new lastPlayed.
      if (d->tiles < 10 && g.broadcastTimer + sound.lastPlayed > sound.delay) {
        if (auto cue = sound.hasCue() ? sound.nextCue() : std::nullopt) {
          audio::CueOptions options;
          // One column of difference already reaches the full pan: a lair 3 columns away gives 3,
          // cut to 1.
          options.pan = std::clamp(static_cast<double>(m->lair.x - g.player->position.x), -1.0, 1.0);
          audio::soundEngine().play(*cue, options);
        }
        sound.lastPlayed = 0;
        g.broadcastTimer = 0;
      } else {
        sound.lastPlayed += g.broadcastTimer;
      }
    }
  });
  combat::majorEncountersOf().set([](const dungeon::Dungeon& floor) {
    std::vector<combat::MajorEncounterLair> out;
    for (const auto& m : dungeon::DungeonPopulation::majorEncountersOn(floor.floor))
      if (m && m->active) out.push_back({m, m->lair});
    return out;
  });
  combat::outcomeHooks().removeLair = [](const std::shared_ptr<dungeon::Room>& room) {
    auto floor = actors::Player::currentDungeon();
    if (floor && room) floor->removeRoomLair(*room);
  };
  combat::encounterHooks().populationEncounter = [](const std::shared_ptr<actors::Player>& player) {
    dungeon::GetEncounterAttributes a;
    // Without a player the encounter is drawn for floor 0.
    a.floor = player ? player->floor() : 0;
    return dungeon::getEncounter(a);
  };
}

}  // namespace game
