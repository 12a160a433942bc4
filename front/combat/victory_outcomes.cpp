/*
 * Plays out what follows a won encounter. battleTypeOutcome switches on the encounter's type and
 * runs one ending, while dragonSlain stands apart from that switch and looks only at the defeated
 * foes. The endings speak their lines, free the room kept in typeObject where there is one, and
 * leave lasting marks on the player such as exploits, score and gold. Work that belongs to other
 * subsystems goes through the shared table behind outcomeHooks, and each of those hooks is tested
 * with wired() before it is called.
 */
#include "combat/victory_outcomes.h"

#include <algorithm>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/job_lists.h"
#include "actors/player.h"
#include "actors/race.h"
#include "combat/combat_deps.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "content/lookups.h"
#include "content/text_names.h"
#include "core/global_reset.h"
#include "dungeon/room.h"
#include "items/goblin_card.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace combat {
namespace {

// Built on first use, so other static objects may reach the table during start-up whatever the
// order of initialization.
OutcomeHooks& table() {
  static OutcomeHooks hooks;
  return hooks;
}
// Assigning a fresh table drops the functions wired so far, so they have to be wired again after a
// reset.
const core::ResetHook kReset([] { table() = OutcomeHooks{}; });

// One dragon among the foes is enough. Null entries and foes without a race are passed over, and
// an empty list gives false.
bool slewDragon(const ActorList& foes) {
  return std::any_of(foes.begin(), foes.end(), [](const ActorPtr& f) {
    return f && f->race && f->race->creatureType == CreatureType::Dragon;
  });
}

// The cast is not checked at run time, so call this only for encounter types whose typeObject is a
// Room. A null typeObject stays null, and the callers test for it.
std::shared_ptr<dungeon::Room> roomOf(const Encounter& e) {
  // Lairs, quests, rescues and the last battle belong to a room.
  return std::static_pointer_cast<dungeon::Room>(e.typeObject);
}

// An empty track name leaves the music as it is. That is also what musicOr returns for an unwired
// entry, so the two can be chained without a test between them.
void fadeTo(const std::string& track) {
  if (outcomeHooks().fadeMusicTo.wired() && !track.empty()) outcomeHooks().fadeMusicTo(track);
}

std::string musicOr(const CombatDeps::Entry<std::string()>& entry) { return entry.wired() ? entry() : std::string(); }

}  // namespace

OutcomeHooks& outcomeHooks() { return table(); }

// The line and the defeatedDragon flag come before the card check, so a party that already has the
// card still gets both.
void Encounter::dragonSlain(const std::shared_ptr<actors::Player>& player) {
  if (!slewDragon(foes)) return;
  say("combat.victory.dragon");
  if (player) player->defeatedDragon = true;
  auto& unlocks = items::unlockDeps();
  // An unwired hasRecord is treated like a card already held: nothing is added or announced.
  if (!unlocks.hasRecord.wired() || unlocks.hasRecord(unlockedList, CRYSTAL_CARD_KEY_ITEM)) return;
  // The last field of the record below is typed MonsterType, so the job's number is passed through
  // int32_t, with UnlockType::Job beside it.
  KeyItemInfo card = combatDeps().keyItemUnlockable(CRYSTAL_CARD_KEY_ITEM);
  // The card opens the seventh calling to new heroes.
  items::UnlockRecord record{card.id, card.description, card.name, UnlockType::Job, true,
                             static_cast<MonsterType>(static_cast<int32_t>(JobType::FortuneTeller))};
  unlocks.addAndSave(unlockedList, record);
  say("combat.victory.crystalCard");
}

// Speaks the ending, takes a summoned ally out of the party if one is found, then gives the
// credits and sets wonGame last. A null player is allowed: no ally is looked for and no exploit is
// written.
void Encounter::finalBattleEnding(const std::shared_ptr<actors::Player>& player) {
  if (auto room = roomOf(*this)) room->encounterActive = false;
  fadeTo(musicOr(combatDeps().mainTheme));
  ActorPtr ally;
  // The first hero with one of the two names wins, but only while its summoner still exists; an
  // expired summonedBy rules it out.
  if (player)
    for (const auto& h : player->hero)
      if (h && !h->summonedBy.expired() && (h->firstName() == "Alyssa" || h->firstName() == "Lich")) {
        // This copy of the shared pointer keeps the actor alive while the steps below erase it
        // from one list after another.
        ally = h;
        break;
      }
  // The text depends on whether an ally was found, not on which of the two names it bore.
  std::string ending = text::text(ally ? "combat.ending.alyssa" : "combat.ending.lich");
  for (const auto& line : text::textList("combat.ending.escape")) ending += " " + line;
  combatDeps().speakNoAsync(ending, {});
  if (ally) {
    // The one who came back with the party returns to ash.
    if (spellsTracker) spellsTracker->removeAllEffectsOn(*ally);
    // Has to run before summonedBy is reset, since the summoner is reached through that link;
    // otherwise its summonedAllies would keep the entry.
    if (auto by = ally->summonedBy.lock())
      std::erase_if(by->summonedAllies, [&](const auto& w) { return w.lock() == ally; });
    ally->summonedBy.reset();
    // The ally must leave the turn queue, both encounter lists and the player's party, or one of
    // them would still hold an actor marked dead. An ally can only come from player->hero, so
    // player is not null here.
    turnBasedQueue.removeDeadActor(*ally);
    std::erase(heroes, ally);
    std::erase_if(friendlyCombatants, [&](const auto& c) { return c->fighter == ally; });
    std::erase(player->hero, ally);
    ally->dead = ally->killed = true;
  }
  fadeTo(musicOr(combatDeps().musicFinal));
  sayBlocking("combat.credits");
  if (player) player->exploits.push_back(text::text("combat.ending.exploit"));
  wonGame = true;
}

// Exactly one of three portal lines is spoken. Played by touch, the key is not even asked for;
// otherwise a key "T" would give the line that names T, and an empty key the line without one. The
// portal itself is granted whichever line was chosen.
void Encounter::townSaved(const std::shared_ptr<actors::Player>& player) {
  sayBlocking("combat.townBattle.won");
  bool touch = outcomeHooks().touchPlay.wired() && outcomeHooks().touchPlay();
  std::string key = touch ? std::string() : combatDeps().townPortalKey();
  if (touch) say("combat.townBattle.portalTouch");
  else if (!key.empty()) say("combat.townBattle.portal", {{"key", key}});
  else say("combat.townBattle.portalNoKey");
  if (player) {
    player->hasTownPortal = true;
    player->exploits.push_back(text::text("combat.townBattle.exploit"));
  }
}

// Captives join only a party with someone left alive, but the room is emptied and its lair removed
// either way. Without a room nothing happens at all.
void Encounter::captivesFreed(const std::shared_ptr<actors::Player>& player) {
  auto room = roomOf(*this);
  if (!room) return;
  if (player && !allDead(player->hero) && !room->friendlies.empty()) {
    // Only the first captive is named aloud and in the exploit, though all of them join. The
    // reference points into friendlies and holds until the list is cleared below.
    const ActorPtr& first = room->friendlies.front();
    say("combat.rescue.released", {{"name", first->name()}});
    say("combat.rescue.joins", {{"name", first->name()}});
    if (std::string calling = first->describeCalling(); !calling.empty()) speech::speechManager().speak(calling);
    // Floors count from zero inside the game, so floor 0 is written into the exploit as 1.
    player->exploits.push_back(text::text(
        "combat.rescue.exploit", {{"race", first->race ? first->race->name : std::string()},
                                  {"job", actors::jobListName(first->job)},
                                  {"floor", player->floor() + 1}}));
    for (const auto& captive : room->friendlies) {
      captive->setIsPlayerCharacter(true);
      captive->controlledBy = player;
      player->hero.push_back(captive);
    }
  }
  // Comes after the loop, which reads this list; the party by then holds its own shared pointers
  // to the captives.
  room->friendlies.clear();
  if (outcomeHooks().removeLair.wired()) outcomeHooks().removeLair(room);
  room->encounterActive = false;
}

// Finds the quest first, then pays out score, items and gold, and completes it last. A missing
// player, room or findQuest hook ends in the same exception as a quest that is not found, before
// anything is awarded.
void Encounter::questDone(const std::shared_ptr<actors::Player>& player) {
  auto room = roomOf(*this);
  if (room) room->encounterActive = false;
  int32_t floor = player ? player->floor() : 0;
  std::optional<QuestReward> quest;
  if (player && room && outcomeHooks().findQuest.wired()) quest = outcomeHooks().findQuest(player, room, floor);
  // Past this line player is known not to be null, because quest is only filled when there is one.
  if (!quest) throw std::runtime_error(kNoMatchingQuest);
  ++player->questsCompleted;
  // Difficulty 0 is worth QUEST_SCORE and difficulty 1.5 two and a half times that, before any
  // conversion to the type of score.
  player->score += QUEST_SCORE * (1 + quest->difficulty);
  say("combat.quest.noticeVanishes");
  if (!quest->items.empty()) {
    // These plain pointers are borrowed from quest->items, which outlives the list. Null items are
    // left out here and again when the reward is put down.
    std::vector<const text::PhrasedItem*> named;
    for (const auto& i : quest->items)
      if (i) named.push_back(i.get());
    say("combat.quest.itemsAppear", {{"items", text::itemList(named)}});
    auto& where = items::itemDeps().getPlayerLocationInventory;
    if (auto ground = where.wired() ? where() : nullptr) {
      for (const auto& i : quest->items)
        if (i) ground->add(i);
      // One pass after the loop covers the whole reward instead of one pass per item.
      ground->combineStackableItems();
    }
  }
  // Zero or negative gold gives no cue, no line and no change to the purse.
  if (quest->gold > 0) {
    combatDeps().playCue("Coins");
    say("combat.quest.gold", {{"gold", quest->gold}});
    player->setGold(player->gold() + quest->gold);
  }
  if (outcomeHooks().completeQuest.wired()) outcomeHooks().completeQuest(player, room, floor);
}

void Encounter::battleTypeOutcome(const std::shared_ptr<actors::Player>& player) {
  switch (type) {
    case EncounterType::Lair:
      // Declaring room inside the if keeps it out of the switch's scope, so the later case labels
      // do not jump past its initialization.
      if (auto room = roomOf(*this)) room->encounterActive = false;
      break;
    case EncounterType::FinalBattle: finalBattleEnding(player); break;
    case EncounterType::TownBattle: townSaved(player); break;
    case EncounterType::Rescue: captivesFreed(player); break;
    case EncounterType::Quest: questDone(player); break;
    default: break;
  }
}

}  // namespace combat
