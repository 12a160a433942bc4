#pragma once
// Wear advice: who would be better off with a weapon or garment, on which
// part, in place of what and by how much; the verdict on an item's menu
// row, the phrase of each choice of the wear menu and the line spoken
// when an item goes into the pack.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/item.h"

namespace actors {
class Actor;
class Part;
}  // namespace actors

namespace menus {
class Menu;
}

namespace items {

using Heroes = std::vector<std::shared_ptr<actors::Actor>>;

// The kinds of wear option.
inline constexpr const char* kWearEmpty = "empty";
inline constexpr const char* kWearBareHanded = "bareHanded";
inline constexpr const char* kWearOtherKind = "otherKind";
inline constexpr const char* kWearCompare = "compare";

// One hero's best use of an item.
struct WearOption {
  std::shared_ptr<actors::Actor> hero;
  std::shared_ptr<actors::Part> part;
  ItemPtr replaces;
  std::string kind;
  std::optional<double> ratio;  // the new score over the old
};

// The foe armour hardness a weapon is scored against, the band within
// which two items count as the same, and the highest ratio.
inline constexpr double TYPICAL_FOE_HARDNESS = 2;
inline constexpr int32_t SAME_VALUE_PERCENT = 5;
inline constexpr double WEAR_RATIO_CAP = 10;
inline constexpr double MAXIMUM_ITEM_SIZE_RATIO = 1.1;

bool isJudgedGear(const Item& item);
// The weapon's score held on that part, its unapplied perks counted when
// identified; the armour score of a garment.
double weaponScore(const Item& weapon, const actors::Part& part, const actors::Actor& hero);
double armorScore(const Item& garment);
double scoreRatio(double newScore, double oldScore);
// round(|ratio - 1| x 100).
int32_t ratioPercent(double ratio);
bool isUpgrade(const WearOption& option);
// Nothing when the hero cannot use the item now.
std::optional<WearOption> bestWearOption(const Item& item, const std::shared_ptr<actors::Actor>& hero);
std::vector<WearOption> rankWearOptions(const Item& item, const Heroes& heroes);
std::string wearVerdict(const Item& item, const Heroes& heroes, std::optional<std::string> label = {});
void labelWithVerdicts(menus::Menu& menu, const Heroes& heroes,
                       const std::function<std::string(const Item&)>& labelOf = {});
std::string wearAdvicePhrase(const WearOption& option, const Item& item);
std::string toPackLine(const Item& item, const Heroes& heroes);
std::string heroFirstName(const actors::Actor& hero);

}  // namespace items
