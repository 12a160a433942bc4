#pragma once
// The key cards: the eight rows whose order gives each card its bit in the
// transfer code, the grants into the unlock list, the code that carries
// the cards between installations, and what the Orsolite card allows.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"

namespace dungeon {

struct Unlockable;
class UnlockedList;

struct KeyCardRow {
  int32_t id;
  std::string_view key;
  UnlockType type;
  // The job number, the race row's name (its number is looked up), or none.
  JobType job;
  std::string_view raceName;
};

inline constexpr int32_t ORSOLITE_CARD = 7;
inline constexpr int32_t STONES_CARD = 107;

inline constexpr std::array<KeyCardRow, 8> KEY_CARDS = {{
    {1, "GOBLIN", UnlockType::Race, JobType::None, "Goblin"},
    {2, "CRYSTAL", UnlockType::Job, JobType::FortuneTeller, ""},
    {3, "SAPPHIRE", UnlockType::Job, JobType::Adventurer, ""},
    {4, "NATURE", UnlockType::Job, JobType::Druid, ""},
    {5, "PLAGUE", UnlockType::Race, JobType::None, "Ratkin"},
    {6, "CRUCIBLE", UnlockType::Job, JobType::Alchemist, ""},
    {ORSOLITE_CARD, "ORSOLITE", UnlockType::None, JobType::None, ""},
    {STONES_CARD, "STONES", UnlockType::None, JobType::None, ""},
}};

// The card's unlock record, or nothing for an id outside the table.
// Throws when a race card's species row is missing from the database.
std::shared_ptr<Unlockable> keyCardUnlockable(int32_t id);
// True when the card was newly added.
bool grantKeyCard(UnlockedList& list, int32_t id);
// The ids of the cards held, in table order.
std::vector<int32_t> heldKeyCards(const UnlockedList& list);
// Grants each; saves the list when any was new. The new cards' names.
std::vector<std::string> grantKeyCards(UnlockedList& list, const std::vector<int32_t>& ids);
// "the X, the Y and the Z", leaving out the stones.
std::string describeKeyCards(const std::vector<int32_t>& ids);

// The 32-bit FNV-1a hash of the text's characters.
uint32_t fnv1a(std::string_view text);
// The four base-36 characters that check a mask text.
std::string cardsCodeCheck(std::string_view maskText);
// "CARDS-<mask>-<check>".
std::string encodeCardsCode(const std::vector<int32_t>& ids);
// The ids of a well-formed code with a matching check, in table order;
// nothing for anything else.
std::optional<std::vector<int32_t>> decodeCardsCode(std::string_view code);

// Whether Orsolite may be found: only with the Orsolite card and outside
// the labyrinth; on any floor when asked for "any" (no floor), else from
// floor index 11, or 7 with the stones too.
bool orsoliteMaterialAllowed(const UnlockedList& list, MaterialType material, std::optional<int32_t> floor,
                             bool inLabyrinth);

}  // namespace dungeon
