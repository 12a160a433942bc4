/*
 * Sorts perk stats into kinds of bonus, lists the stats that each name type may draw from, and
 * rolls the size of a bonus. A perk needs its perkStat before setDamageAndBonuses runs, because
 * getPerkType picks the range from it. The roll writes only the bonus field.
 */
#include "items/item_perk.h"

#include "core/random.h"

namespace items {

PerkType ItemPerk::getPerkType(PerkStat stat) {
  switch (stat) {
    case PerkStat::Coordination:
    case PerkStat::Creativity:
    case PerkStat::Fitness:
    case PerkStat::Fortune:
    case PerkStat::Intelligence:
    case PerkStat::Speed:
    case PerkStat::Strength: return PerkType::PlayerStat;
    case PerkStat::HpMax: return PerkType::HP;
    case PerkStat::MpMax: return PerkType::MP;
    case PerkStat::Accuracy:
    case PerkStat::Density:
    case PerkStat::Durability:
    case PerkStat::Hardness:
    case PerkStat::Sharpness:
    case PerkStat::WeaponSpeed:
    case PerkStat::Worth: return PerkType::WeaponStat;
    // Any stat not listed above lands here, PerkStat::None included, so a perk whose stat was
    // never set counts as a skill perk.
    default: return PerkType::Skill;
  }
}

const std::vector<PerkStat>& ItemPerk::getPerkNameType(PerkNameType nameType) {
  // The lists are built on the first call and handed out by reference, so no call copies them.
  static const std::vector<PerkStat> kWearer{PerkStat::Coordination, PerkStat::Creativity, PerkStat::Fitness,
                                             PerkStat::Fortune,      PerkStat::HpMax,      PerkStat::Intelligence,
                                             PerkStat::MpMax,        PerkStat::Speed,      PerkStat::Strength};
  static const std::vector<PerkStat> kWeapon{PerkStat::Accuracy, PerkStat::Density,     PerkStat::Durability,
                                             PerkStat::Hardness, PerkStat::Sharpness,   PerkStat::WeaponSpeed,
                                             PerkStat::Worth};
  static const std::vector<PerkStat> kNone;
  switch (nameType) {
    case PerkNameType::Suffix:
    case PerkNameType::PrefixPossessive: return kWearer;
    case PerkNameType::PrefixDescriptive: return kWeapon;
    default: return kNone;
  }
}

// Both ends of the range grow with the level: at level 4 a Strength perk draws from [0.1, 0.2) and
// an HpMax perk from [4, 40).
void ItemPerk::setDamageAndBonuses(int32_t level) {
  double l = level;
  switch (getPerkType(perkStat)) {
    case PerkType::PlayerStat:
    case PerkType::WeaponStat:
      bonus = core::randomFloat(BASE_STAT_INCREASE_MINIMUM * l, BASE_STAT_INCREASE_MAXIMUM * l);
      break;
    case PerkType::HP: bonus = core::randomFloat(BASE_HP_INCREASE_MINIMUM * l, BASE_HP_INCREASE_MAXIMUM * l); break;
    case PerkType::MP: bonus = core::randomFloat(BASE_MP_INCREASE_MINIMUM * l, BASE_MP_INCREASE_MAXIMUM * l); break;
    default: break;
  }
}

}  // namespace items
