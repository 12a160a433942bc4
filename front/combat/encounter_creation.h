#pragma once
// Starting a battle: a scripted request or a random encounter's foes made
// into the game's running Encounter, with graves, bosses, undead, affixes
// and enchanted gear, the handlers of its end and its announcement; and the
// two handlers themselves.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/graves.h"
#include "actors/later_types.h"
#include "core/late_bound.h"
#include "dungeon/point.h"

namespace game {
class GameContext;
}

namespace combat {

class Encounter;
using ActorPtr = std::shared_ptr<actors::Actor>;
using ActorList = std::vector<ActorPtr>;

// A scripted battle; an empty one asks for a random encounter.
struct EncounterAttributes {
  std::optional<std::string> encounterExploit;
  bool enabled = false; // scripted
  bool notEscapable = false;
  bool dontSurpressBones = false;
  bool dontSurpressUndead = false;
  bool dontSurpressBosses = false;
  ActorList foes;
  std::optional<std::string> title; // spoken in place of the standard line
  std::optional<std::string> encounterMusic;
  bool townBattle = false;
};

// What starting a battle asks of subsystems built elsewhere. The
// population's foes must be filled for random encounters; the others do
// nothing until filled.
struct EncounterHooks {
  template <typename Signature> struct Entry : core::LateBound<Signature> {
    Entry(const char *name)
        : core::LateBound<Signature>("encounterHooks", name,
                                     " is not wired (integration pass)") {}
    using core::LateBound<Signature>::operator=;
  };
  // The population's group for the party's floor; empty: no battle.
  Entry<ActorList(const std::shared_ptr<actors::Player> &)> populationEncounter{
      "populationEncounter"};
  // A chosen dungeon branch's level boost, boss leaders and forced undead.
  Entry<void(ActorList &)> branchRules{"branchRules"};
  // The labyrinth's revenant of a grave for this floor, with its threat.
  Entry<ActorPtr(const actors::Grave &, int32_t floor)> labyrinthRevenant{
      "labyrinthRevenant"};
  // The labyrinth forges the whole group; elsewhere each foe its affix.
  Entry<void(ActorList &, int32_t floor)> labyrinthForge{"labyrinthForge"};
  Entry<void(actors::Actor &)> campaignAffix{"campaignAffix"};
  Entry<void(actors::Actor &)> enchantGear{"enchantGear"};
  // The track the battle fades to; nothing: the standard battle track.
  Entry<void(const std::optional<std::string> &)> battleMusic{"battleMusic"};
  // The music fades back to the current theme at that speed.
  Entry<void(double)> restoreMusic{"restoreMusic"};
};
EncounterHooks &encounterHooks();

inline constexpr double GRAVE_CHANCE = 0.06;

// Starts a battle; nothing when the group is empty.
std::shared_ptr<Encounter>
createEncounter(const game::GameContext &context,
                const EncounterAttributes &attributes);

// After a battle that did not end in defeat.
void encounter_EncounterCompleted(const game::GameContext &context,
                                  Encounter &encounter);
// After a defeat: the run ends.
void encounter_PlayerDefeated(const game::GameContext &context);

// Removes the oldest corpses beyond the cap that do not lie on the party's
// cell; the number removed.
int32_t capCorpses(dungeon::Dungeon &floor, const dungeon::Point &partyCell);

} // namespace combat
