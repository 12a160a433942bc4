// The hand-drawn spots of a floor, the secret doors they open, the route to
// a secret the party learnt of and the search for one.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "core/enum_names.h"
#include "dungeon/blueprint_legend.h"
#include "dungeon/path_finder.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/maker.h"
#include "magic/ability_mold.h"
#include "magic/cast_records.h"
#include "magic/utility_spells.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {
namespace {

using dungeon::Point;

// Gives the hero's first active ability of that kind, or null. Whether the hero is alive is left
// to secretSeekers.
std::shared_ptr<magic::AbilityMold> locateSecretAbility(const actors::Actor& hero) {
  for (const auto& ability : hero.getActiveAbilities())
    if (ability && ability->abilityID == AbilityId::LocateSecret) return ability;
  return nullptr;
}

}  // namespace

// The result points into the floor's own list, so a change made through it, such as marking the
// spot heard, stays with the floor. It must not be kept beyond a change to that list or the life
// of the floor.
dungeon::DungeonSpot* spotHere(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return nullptr;
  Point here = g.player->position;
  for (auto& spot : floor->spots)
    if (spot.x == here.x && spot.y == here.y) return &spot;
  return nullptr;
}

void stepOnSpot(Game& g) {
  dungeon::DungeonSpot* spot = spotHere(g);
  if (!spot) return;
  // A spot whose glyph the legend no longer holds has nothing to say.
  std::optional<dungeon::SpotEntry> record = dungeon::blueprintSpot(*partyFloor(g), *spot);
  if (!record) return;
  // Words are spoken on the first visit, and on later ones only if the record asks for them again.
  if (record->say && !record->say->empty() && (!spot->heard || record->again))
    speech::speechManager().speak(*record->say);
  // Marked even when the record has no words, but not when there is no record, since that case has
  // already returned.
  spot->heard = true;
}

// Ignores the heard mark and leaves it alone, so asking for a description repeats the words and
// does not use up the first visit.
std::string spotWords(Game& g) {
  dungeon::DungeonSpot* spot = spotHere(g);
  if (!spot) return {};
  std::optional<dungeon::SpotEntry> record = dungeon::blueprintSpot(*partyFloor(g), *spot);
  return record && record->say ? *record->say : std::string();
}

// Three things must hold: the party stands on a spot, its record opens something, and the next
// cell in the pushed direction is still hidden. Any other push returns false and changes nothing.
bool pushSecretDoor(Game& g, Direction direction) {
  dungeon::DungeonSpot* spot = spotHere(g);
  if (!spot) return false;
  auto floor = partyFloor(g);
  std::optional<dungeon::SpotEntry> record = dungeon::blueprintSpot(*floor, *spot);
  if (!record || !dungeon::isYes(record->opens)) return false;
  Point beyond = dungeon::step(g.player->position, direction);
  if (!floor->inflatedGrid.contains(beyond) || !floor->inflatedGrid(beyond).hidden) return false;
  // This is what opens the door, and it also makes a second push on the same cell return false.
  floor->inflatedGrid(beyond).hidden = false;
  playOnSide("StoneGrind", direction);
  // The record may carry its own words for the opening; they replace the stock line.
  if (const std::string* words = dungeon::textOf(record->opens)) {
    speech::speechManager().speak(*words);
  } else {
    g.say("explore.secretDoor.opens");
  }
  actors::Player& p = *g.player;
  // The learnt secret is forgotten only if it is this very door, on this floor and at this cell.
  // Another secret the party knows of is kept.
  if (p.knownSecretLocation && p.knownSecretFloor == p.floor() && *p.knownSecretLocation == beyond) {
    p.knownSecretLocation.reset();
    p.knownSecretFloor.reset();
  }
  return true;
}

bool secretKnown(Game& g) { return g.player && g.player->knownSecretLocation && g.player->knownSecretFloor; }

void directionsToSecret(Game& g, const std::string& label) {
  // The spell's own route, so the reveal and this command say it alike.
  if (secretKnown(g)) magic::listDirectionsToCell(g.player, *g.player->knownSecretLocation, label);
}

// The list keeps the party's order, which doLocateSecret relies on to choose the first hero able
// to search.
std::vector<std::shared_ptr<actors::Actor>> secretSeekers(Game& g) {
  std::vector<std::shared_ptr<actors::Actor>> seekers;
  if (!g.player) return seekers;
  for (const auto& hero : g.player->hero)
    if (hero && !hero->dead && locateSecretAbility(*hero)) seekers.push_back(hero);
  return seekers;
}

bool seekerHasUses(Game& g) {
  for (const auto& hero : secretSeekers(g))
    if (g.locateSecretUsesLeft(locateSecretAbility(*hero)) > 0) return true;
  return false;
}

// With 0, 2 and 1 uses left, the second hero searches. With none left anywhere, the first seeker's
// ability is still called, so the reply to a spent search comes from the ability and not from
// here.
void doLocateSecret(Game& g) {
  std::vector<std::shared_ptr<actors::Actor>> seekers = secretSeekers(g);
  if (seekers.empty()) {
    g.say("explore.search.noSeeker");
    return;
  }
  auto seeker = std::find_if(seekers.begin(), seekers.end(), [&](const auto& hero) {
    return g.locateSecretUsesLeft(locateSecretAbility(*hero)) > 0;
  });
  const auto& hero = seeker != seekers.end() ? *seeker : seekers.front();
  magic::AbilityAttributes attributes;
  attributes.actingActor = hero;
  attributes.dungeon = partyFloor(g);
  // The ability is looked up again without a null test, because secretSeekers lists only heroes
  // who have it.
  locateSecretAbility(*hero)->act(attributes);
}

void itemPileHere(Game& g) {
  auto floor = partyFloor(g);
  // The cell is tested against the ground grid before it is indexed, and a cell with no ground
  // object gets no pile.
  if (!floor || !floor->ground.contains(g.player->position)) return;
  if (auto& ground = floor->ground(g.player->position)) items::maker::createRandomFloorItemPileAt(*ground, floor->floor);
}

}  // namespace game
