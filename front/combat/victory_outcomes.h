#pragma once
// What a won battle brings beyond experience and gold: the dragon's crystal
// card, and what each kind of battle leaves behind (a lair emptied, the
// last battle's ending, the town saved, captives freed, a quest done). The
// records of quests, lairs, music and the host's way of play belong to
// other subsystems and are reached through outcomeHooks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "core/late_bound.h"

namespace dungeon {
struct Room;
}

namespace combat {

// What finishing a quest gives.
struct QuestReward {
  double difficulty = 0;
  std::vector<std::shared_ptr<items::Item>> items;
  int32_t gold = 0;
};

struct OutcomeHooks {
  template <typename Signature>
  struct Entry : core::LateBound<Signature> {
    Entry(const char* name) : core::LateBound<Signature>("outcomeHooks", name, " is not wired (integration pass)") {}
    using core::LateBound<Signature>::operator=;
  };
  // The party's quest for this room on this floor, or nothing.
  Entry<std::optional<QuestReward>(const std::shared_ptr<actors::Player>&, const std::shared_ptr<dungeon::Room>&,
                                   int32_t floor)>
      findQuest{"findQuest"};
  // Marks that quest complete and lets it go.
  Entry<void(const std::shared_ptr<actors::Player>&, const std::shared_ptr<dungeon::Room>&, int32_t floor)>
      completeQuest{"completeQuest"};
  // Takes the lair of a freed room off its floor. Unwired: nothing.
  Entry<void(const std::shared_ptr<dungeon::Room>&)> removeLair{"removeLair"};
  // Fades the music to a track. Unwired: nothing.
  Entry<void(const std::string&)> fadeMusicTo{"fadeMusicTo"};
  // Whether the game is played by touch. Unwired: false.
  Entry<bool()> touchPlay{"touchPlay"};
};
OutcomeHooks& outcomeHooks();

inline constexpr int32_t CRYSTAL_CARD_KEY_ITEM = 2;
inline constexpr const char* kNoMatchingQuest = "Encounter is a quest type with no matching quest.";

}  // namespace combat
