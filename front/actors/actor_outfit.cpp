// What actors start with: a new hero's staff, and a foe's weapon,
// ammunition, chest key and armour from its species' crafting profile.
#include <algorithm>
#include <cmath>
#include <exception>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/constants.h"
#include "actors/fence.h"
#include "actors/monster_template.h"
#include "core/random.h"
#include "page/console.h"
#include "items/inventory.h"
#include "items/item_maker.h"
#include "items/rounding.h"
#include "text/text.h"

namespace actors {

namespace {

using items::ItemPtr;

// Looks first at the item's own material, then at its parts in order, and takes the first one set.
// An item with neither gives an empty name.
std::string strikingMaterial(const items::Item& item) {
  if (item.parameters.m) return item.parameters.m->name;
  for (const auto& p : item.body)
    if (p && p->m) return p->m->name;
  return {};
}

// The armour skills and the make-up each keeps a job from.
struct ArmorSkillRestriction {
  SkillType skill;
  MakeUp makeUp;
};
constexpr ArmorSkillRestriction kArmorSkills[] = {
    {SkillType::PlateArmor, MakeUp::Metal},
    {SkillType::LeatherArmor, MakeUp::Leather},
    {SkillType::ScaleArmor, MakeUp::Scale},
};

// The make-ups the primary job's missing armour skills forbid.
std::vector<MakeUp> jobRestrictions(const Job& job) {
  // A skill that is absent and one held at level 0 count the same. A job with LeatherArmor at
  // level 2 and no other armour skill yields Metal and Scale.
  std::vector<MakeUp> out;
  for (const auto& r : kArmorSkills) {
    const auto* skill = job.skills.get(r.skill);
    if (!(skill && *skill && (*skill)->level > 0)) out.push_back(r.makeUp);
  }
  return out;
}

bool contains(const std::vector<MakeUp>& list, MakeUp m) { return std::find(list.begin(), list.end(), m) != list.end(); }

// A template without a floor range counts as floor 0, which then marks the foe's gear and sets the
// strength of its magic ammunition.
int32_t lowestFloor(const MonsterTemplate& tmpl) { return tmpl.floorRange ? tmpl.floorRange->lower : 0; }

}  // namespace

void Actor::outfitForJob(JobType jobType) {
  // Monks start without a staff, and without a race there is no species to look a craftsman up by.
  if (jobType == JobType::Monk || !race) return;
  auto tmpl = actorDeps().monsterTemplate(race->monsterType());
  if (!tmpl) return;
  MonsterType maker = actorDeps().getCraftsman(*tmpl).monsterType;
  ItemPtr staff = actorDeps().itemMaker()->weapon({WeaponType::Staff, 0.8, maker});
  std::string material = strikingMaterial(*staff);
  const char* key = "actors.starterWeapons.branch";
  // Heroes of size 1 or more keep the staff as made, under the branch name. Smaller ones get it
  // scaled down part by part, then renamed.
  if (size_ < 1) {
    for (const auto& p : staff->body) {
      if (!p) continue;
      // A part with no material or a zero density divides by 1, which keeps the division defined.
      double density = p->m && p->m->density != 0 ? p->m->density : 1;
      p->setMass(p->mass() * size_ / density);
    }
    // The total is worked out again here because the parts have just changed. This has to follow
    // the loop, or the staff would keep its full-size weight.
    staff->mass = 0;
    staff->calculateMass();
    staff->size *= size_;
    // Damage shrinks with the square root of size, not with size itself, and stops at 5. At size
    // 0.25 a base of 12 becomes 6, while a base of 8 would give 4 and is raised to 5.
    staff->setBaseDamage(std::max(5.0, items::roundHalfUp(staff->baseDamage() * std::sqrt(size_))));
    key = size_ <= STARTER_TWIG_MAX_SIZE ? "actors.starterWeapons.twig" : "actors.starterWeapons.stick";
  }
  staff->setName(text::text(key, {{"material", material}}));
  equip(staff);
}

// The date a foe is outfitted on belongs to what the maker makes today;
// the orders here carry none.
void Actor::outfitFromTemplate(const MonsterTemplate& tmpl, OutfitKind kind, const core::GameDate&) {
  // Species that use no things get neither weapon, ammunition, key nor armour, whatever kind was
  // asked for.
  if (!tmpl.usesThings) return;
  std::shared_ptr<items::ItemMaker> maker = actorDeps().itemMaker();
  items::CraftsmanLite craftsman = actorDeps().getCraftsman(tmpl);
  const items::CraftDetails& profile = tmpl.craftsDetails;
  int32_t floor = lowestFloor(tmpl);

  if (kind == OutfitKind::WeaponOnly || kind == OutfitKind::Full) {
    // With several jobs the first one decides the weapon, as it does for the armour limits below.
    WeaponType type = hasJob() ? maker->chooseWeapon(profile, *job.front()) : maker->chooseWeaponForActor(profile, *this);
    ItemPtr weapon = maker->weapon({type, craftsman.quality, craftsman.monsterType});
    weapon->floorGenerated = floor;
    Body parts = getEquipableParts();
    // The weapon goes on the first part that can hold one. A foe with no such part still gets its
    // ammunition and its chance of a key.
    if (!parts.empty()) equipOn(weapon, parts.front());
    if (weapon->usesAmmo && (weapon->ammoType == StackType::Arrow || weapon->ammoType == StackType::Rock)) {
      bool arrows = weapon->ammoType == StackType::Arrow;
      WeaponType ammoKind = arrows ? WeaponType::Arrow : WeaponType::Rock;
      ItemPtr ordinary = maker->weapon({ammoKind, craftsman.quality, craftsman.monsterType});
      // The foe carries a single ordinary arrow or rock; larger stacks come from the magic roll
      // below.
      ordinary->inStack = 1;
      inv->add(ordinary);
      double special = core::randomFloat();
      if (special < FOE_SPECIAL_AMMO_PROBABILITY) {
        ItemPtr magic = maker->weapon({ammoKind, craftsman.quality, craftsman.monsterType});
        // The product is cut to a whole number before 1 is added, so a foe from floor 0 still asks
        // for 1 and not 0.
        maker->makeMagicAmmo(*magic, static_cast<int32_t>(std::trunc(floor * SET_MAGIC_FLOOR_DIVISOR)) + 1);
        magic->inStack = arrows ? core::randomInt(2, 6) : core::randomInt(1, 4);
        inv->add(magic);
      }
    }
    // This roll is separate from the ammunition roll and happens whichever weapon was made, but
    // not for an armour-only outfit.
    double key = core::randomFloat();
    if (key < FOE_KEY_CHANCE) inv->add(maker->chestKey());
  }

  if (kind == OutfitKind::ArmorOnly || kind == OutfitKind::Full) {
    std::vector<ArmorType> types;
    for (const auto& [type, rarity] : profile.armors) types.push_back(type);
    types = fenceArmorTypes(types);
    // Distinct slots in the order their first armour type appears. Several types for one slot then
    // compete for it instead of being stacked on it.
    std::vector<WearType> slots;
    for (ArmorType t : types) {
      WearType slot = maker->wearTypeFor(t);
      if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
    // Worked out once for all slots. A foe without a job has no limits, so the list stays empty.
    std::vector<MakeUp> restrictions = hasJob() ? jobRestrictions(*job.front()) : std::vector<MakeUp>();
    for (WearType slot : slots) {
      // One roll serves the whole slot, and a type stays in when its rarity is not above the roll.
      // At 0.5 a type of 0.3 qualifies and one of 0.7 does not, so a higher number means a rarer
      // armour.
      double c = core::randomFloat();
      std::vector<ArmorType> candidates;
      for (ArmorType t : types) {
        if (maker->wearTypeFor(t) != slot || *profile.armors.get(t) > c) continue;
        if (hasJob()) {
          const auto& barred = job.front()->restrictedArmorTypes;
          if (std::find(barred.begin(), barred.end(), t) != barred.end()) continue;
          // Brigandine counts as metal here: a job without a working PlateArmor skill can't have
          // it, even if its own barred list leaves it out.
          if (t == ArmorType::Brigandine && contains(restrictions, MakeUp::Metal)) continue;
        }
        candidates.push_back(t);
      }
      // A low roll or the job's limits can rule out every type, and the slot then stays bare.
      if (candidates.empty()) continue;
      ArmorType chosen = candidates.size() == 1 ? candidates.front() : *core::pick(candidates);
      items::ArmorAttributes order;
      order.type = chosen;
      order.quality = craftsman.quality;
      order.creator = craftsman.monsterType;
      order.jobMaterialRestrictions = restrictions;
      ItemPtr armor = maker->armor(order);
      if (!armor) continue;
      armor->floorGenerated = floor;
      // Asked anew for each slot, after the pieces of earlier slots have gone on.
      Body free = getFreePartsFrom(slot, ItemType::Clothing);
      if (free.empty()) continue;
      // An armour that cannot be put on leaves its slot bare; the rest of
      // the outfit goes on.
      try {
        if (maker->isPair(chosen)) {
          for (size_t i = 0; i < free.size(); ++i) {
            // The first free part takes the armour itself and each further one a clone, so no two
            // parts share one item. With two free parts that makes one original and one clone.
            ItemPtr piece = i == 0 ? armor : armor->clone();
            piece->floorGenerated = floor;
            equipOn(piece, free[i]);
          }
        } else {
          equipOn(armor, free.front());
        }
      } catch (const std::exception& e) {
        // The failure ends this slot alone. If the second piece of a pair throws, the first stays
        // on.
        page::consoleWarn(e.what());
      }
    }
  }
}

}  // namespace actors
