/*
 * Judges whether an item would serve a hero better than the gear now worn, and words the answer.
 * bestWearOption picks one body part per hero and rates the item against what is there;
 * rankWearOptions orders the heroes' options, and the verdict, menu and pack texts are built from
 * that. Scores matter only as ratios between two items of the same sort. Weapons and clothing are
 * judged; other items keep their plain name.
 */
#include "items/wear_advice.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/race.h"
#include "items/item_deps.h"
#include "menus/menu.h"
#include "text/text.h"

namespace items {

namespace {

bool usesThings(const actors::Actor& hero) {
  if (!hero.race) return false;
  auto tmpl = itemDeps().monsterTemplate(hero.race->monsterType());
  return tmpl && tmpl->usesThings;
}

std::vector<std::shared_ptr<actors::Part>> usableParts(const actors::Actor& hero, WearType slot) {
  std::vector<std::shared_ptr<actors::Part>> out;
  for (const auto& p : hero.getPartFromWearType(slot))
    if (p && !p->useless && !p->severed) out.push_back(p);
  return out;
}

// Needs a species that uses things, any required skill, and enough working parts. A weapon needing
// one part plus one additional hand is refused to a hero with a single usable hand.
bool canUseNow(const Item& item, const actors::Actor& hero) {
  if (!isJudgedGear(item) || !usesThings(hero)) return false;
  if (item.requiredSkill != SkillType::None && !hero.hasSkill(item.requiredSkill)) return false;
  auto parts = usableParts(hero, item.wearType);
  if (parts.empty()) return false;
  if (item.type == ItemType::Weapon) {
    int32_t needed = hero.getNumberOfNeededParts(item) + item.additionalHandsUsedWhenHeld;
    if (needed > static_cast<int32_t>(parts.size())) return false;
  }
  return true;
}

// A real weapon held on the part: not a natural weapon or a bite.
ItemPtr heldWeapon(const actors::Part& p) {
  if (!p.wielding || !p.equipped || p.equipped->isBodyWeapon || p.equipped->bodyItem) return nullptr;
  return p.equipped;
}

// Perks that say nothing of an item being enchanted; for weapons also
// their own stats, which their score already holds.
bool countsAsEnchanted(const ItemPerk& perk, bool weapon) {
  switch (perk.perkStat) {
    case PerkStat::None:
    case PerkStat::Worth:
    case PerkStat::Durability: return false;
    // weaponScore already counts these five for weapons. armorScore reads no perks, so on a
    // garment they still mark it as enchanted.
    case PerkStat::Sharpness:
    case PerkStat::Density:
    case PerkStat::Accuracy:
    case PerkStat::WeaponSpeed:
    case PerkStat::Hardness: return !weapon;
    default: return true;
  }
}

bool enchanted(const Item& item) {
  // Unidentified items report nothing, so a verdict does not give their enchantment away.
  if (!item.identified()) return false;
  if (item.element != Element::None) return true;
  bool weapon = item.type == ItemType::Weapon;
  for (const auto& piece : item.body) {
    if (!piece) continue;
    if (piece->effect) return true;
    for (const auto& perk : piece->perks)
      if (perk && countsAsEnchanted(*perk, weapon)) return true;
  }
  return false;
}

std::string namesOf(const std::vector<WearOption>& options) {
  std::vector<std::string> names;
  for (const auto& o : options) names.push_back(heroFirstName(*o.hero));
  return text::joinList(names);
}

std::vector<WearOption> upgrades(const Item& item, const Heroes& heroes) {
  std::vector<WearOption> out;
  for (auto& o : rankWearOptions(item, heroes))
    if (isUpgrade(o)) out.push_back(std::move(o));
  return out;
}

}  // namespace

bool isJudgedGear(const Item& item) { return item.type == ItemType::Weapon || item.type == ItemType::Clothing; }

double weaponScore(const Item& w, const actors::Part& part, const actors::Actor& hero) {
  double damage = w.parameters.damage, accuracy = w.parameters.accuracy, hardness = w.parameters.hardness();
  double speed = w.speedPenalty;
  // Perks are added only when they are not yet in the parameters, or they would count twice. An
  // unidentified weapon is scored without them.
  if (!w.perksApplied && w.identified()) {
    for (const auto& piece : w.body) {
      if (!piece) continue;
      for (const auto& perk : piece->perks) {
        if (!perk) continue;
        switch (perk->perkStat) {
          case PerkStat::Accuracy: accuracy += perk->bonus; break;
          case PerkStat::Density:
          // Damage perks multiply: two of 0.1 give 1.1 * 1.1 = 1.21 times the damage.
          case PerkStat::Sharpness: damage *= 1 + perk->bonus; break;
          case PerkStat::Hardness: hardness += perk->bonus * HARDNESS_PERK_SCALE; break;
          case PerkStat::WeaponSpeed: speed -= std::trunc(perk->bonus * 100); break;
          default: break;
        }
      }
    }
  }
  // A hero of size 3 with a weapon of size 4 gets 0.75. Weapons that use ammunition, and those of
  // size 0, skip the division and count as 1.
  double s = w.usesAmmo || w.size == 0 ? 1 : std::min(hero.size() / w.size, MAXIMUM_ITEM_SIZE_RATIO);
  auto parent = part.parent.lock();
  double reach = part.mass + (parent ? parent->mass : 0);
  // The part and its parent carry the weapon: masses 2 and 4 against a weapon of 8 give 6 / 8 =
  // 0.75. A lighter weapon earns no bonus beyond 1.
  double m = w.mass == 0 ? 1 : std::min(1.0, reach / w.mass);
  // Hardness equal to the typical foe's gives 0.4 and twice that gives 0.7. The 0.05 floor keeps
  // soft weapons comparable instead of all scoring zero.
  double a = hardness == 0 ? 0.05 : std::max(0.05, 1 - 0.6 * TYPICAL_FOE_HARDNESS / hardness);
  // A penalty of 25 gives 100 / 125 = 0.8, and a negative one raises the score. The inner floor of
  // 1 prevents division by zero or a negative factor.
  double v = 100 / std::max(1.0, 100 + speed);
  // Damage and accuracy are clamped separately, so two negative values cannot multiply into a
  // positive score.
  return std::max(0.0, damage) * std::max(0.0, accuracy) * s * m * a * v;
}

double armorScore(const Item& garment) {
  double hardness = garment.parameters.defenseMaterial ? garment.parameters.defenseMaterial->hardness : 0;
  return hardness * garment.parameters.craftsmanship;
}

double scoreRatio(double newScore, double oldScore) {
  // Nothing can be divided by a worthless old item: a new one with some value gets the cap, and
  // two worthless ones count as equal.
  if (oldScore <= 0) return newScore > 0 ? WEAR_RATIO_CAP : 1;
  return std::min(newScore / oldScore, WEAR_RATIO_CAP);
}

// The distance from 1 without its direction: 1.25 and 0.75 both give 25, so callers must test the
// ratio itself to tell better from worse.
int32_t ratioPercent(double ratio) { return static_cast<int32_t>(std::round(std::fabs(ratio - 1) * 100)); }

// Bare-handed and other-kind options are not upgrades, since they carry no fair comparison.
bool isUpgrade(const WearOption& o) {
  if (o.kind == kWearEmpty) return true;
  return o.kind == kWearCompare && o.ratio && *o.ratio > 1 && ratioPercent(*o.ratio) >= SAME_VALUE_PERCENT;
}

std::optional<WearOption> bestWearOption(const Item& item, const std::shared_ptr<actors::Actor>& hero) {
  if (!hero || !canUseNow(item, *hero)) return std::nullopt;
  // canUseNow has already found this list non-empty, which parts.front() and the choices below
  // rely on.
  auto parts = usableParts(*hero, item.wearType);
  WearOption o;
  o.hero = hero;
  if (item.type == ItemType::Weapon) {
    std::vector<std::shared_ptr<actors::Part>> holding, same;
    for (const auto& p : parts)
      if (auto held = heldWeapon(*p)) {
        holding.push_back(p);
        if (held->ranged() == item.ranged()) same.push_back(p);
      }
    // A free hand counts only if no usable part holds a real weapon; otherwise the item is
    // compared with a held one.
    if (holding.empty()) {
      o.part = parts.front();
      o.kind = hero->hasSkill(SkillType::Unarmed) ? kWearBareHanded : kWearEmpty;
      return o;
    }
    // Melee is compared with melee and ranged with ranged where possible. The weakest weapon of
    // the pool is the one to replace, and on a tie the earlier part stays chosen.
    const auto& pool = same.empty() ? holding : same;
    double lowest = 0;
    for (const auto& p : pool) {
      double score = weaponScore(*p->equipped, *p, *hero);
      if (!o.part || score < lowest) {
        o.part = p;
        lowest = score;
      }
    }
    o.replaces = o.part->equipped;
    if (same.empty()) {
      o.kind = kWearOtherKind;
    } else {
      o.kind = kWearCompare;
      // Both weapons are scored on the same part, so its reach affects them alike.
      o.ratio = scoreRatio(weaponScore(item, *o.part, *hero), lowest);
    }
    return o;
  }
  // Unlike weapons, a garment takes the first free part even when other parts are covered. Past
  // this loop every part has something worn.
  for (const auto& p : parts) {
    if (!p->wearing || !p->worn) {
      o.part = p;
      o.kind = kWearEmpty;
      return o;
    }
  }
  double lowest = 0;
  for (const auto& p : parts) {
    double score = armorScore(*p->worn);
    if (!o.part || score < lowest) {
      o.part = p;
      lowest = score;
    }
  }
  o.replaces = o.part->worn;
  o.kind = kWearCompare;
  o.ratio = scoreRatio(armorScore(item), lowest);
  return o;
}

std::vector<WearOption> rankWearOptions(const Item& item, const Heroes& heroes) {
  std::vector<WearOption> out;
  for (const auto& hero : heroes)
    if (auto o = bestWearOption(item, hero)) out.push_back(std::move(*o));
  // Free places come first, then ratios from high to low, then options without a ratio. The stable
  // sort keeps the heroes' order among equals, such as two free places.
  std::stable_sort(out.begin(), out.end(), [](const WearOption& a, const WearOption& b) {
    bool ea = a.kind == kWearEmpty, eb = b.kind == kWearEmpty;
    if (ea != eb) return ea;
    if (ea) return false;
    if (a.ratio.has_value() != b.ratio.has_value()) return a.ratio.has_value();
    return a.ratio && *a.ratio > *b.ratio;
  });
  return out;
}

std::string wearVerdict(const Item& item, const Heroes& heroes, std::optional<std::string> label) {
  std::string name = label ? *label : item.name();
  if (!isJudgedGear(item) || item.inUse) return name;
  auto options = rankWearOptions(item, heroes);
  // The checks run by priority: nobody able to use it, then the heroes it improves, then
  // enchantment, which is mentioned only when it is an upgrade for no one.
  if (options.empty()) return text::text("items.verdict.noOne", {{"item", name}});
  std::vector<WearOption> better;
  for (auto& o : options)
    if (isUpgrade(o)) better.push_back(o);
  if (!better.empty()) return text::text("items.verdict.better", {{"item", name}, {"names", namesOf(better)}});
  if (enchanted(item)) return text::text("items.verdict.enchanted", {{"item", name}});
  return name;
}

void labelWithVerdicts(menus::Menu& menu, const Heroes& heroes, const std::function<std::string(const Item&)>& labelOf) {
  for (auto& row : menu.items) {
    auto item = row.element.get<Item>();
    if (!item) continue;
    row.name = wearVerdict(*item, heroes, labelOf ? labelOf(*item) : item->name());
  }
}

std::string wearAdvicePhrase(const WearOption& o, const Item& item) {
  std::string name = o.hero ? heroFirstName(*o.hero) : std::string();
  std::string old = o.replaces ? o.replaces->name() : std::string();
  if (o.kind == kWearEmpty)
    return text::text(item.type == ItemType::Weapon ? "explore.wear.emptyHanded" : "explore.wear.nothingWorn",
                      {{"name", name}});
  if (o.kind == kWearBareHanded) return text::text("explore.wear.bareHanded", {{"name", name}});
  if (o.kind == kWearOtherKind) return text::text("explore.wear.inPlaceOf", {{"name", name}, {"old", old}});
  // A missing ratio is read as 1 and so ends in the "same" phrase.
  double ratio = o.ratio.value_or(1);
  int32_t percent = ratioPercent(ratio);
  // Tested before the direction, so small differences either way read as the same.
  if (percent < SAME_VALUE_PERCENT) return text::text("explore.wear.same", {{"name", name}, {"old", old}});
  return text::text(ratio > 1 ? "explore.wear.better" : "explore.wear.worse",
                    {{"name", name}, {"old", old}, {"percent", percent}});
}

std::string toPackLine(const Item& item, const Heroes& heroes) {
  // Items in use and items that are not gear skip the ranking and get the plain line.
  if (!item.inUse && isJudgedGear(item)) {
    auto better = upgrades(item, heroes);
    if (!better.empty())
      return text::text("explore.wear.toPackSuits", {{"item", item.name()}, {"names", namesOf(better)}});
  }
  return text::text("explore.wear.toPack", {{"item", item.name()}});
}

std::string heroFirstName(const actors::Actor& hero) {
  std::string n = hero.firstName();
  size_t from = n.find_first_not_of(" \t");
  if (from == std::string::npos) return {};
  size_t to = n.find_last_not_of(" \t");
  // Both ends are inclusive, hence the + 1: from 2 and to 4 take three characters.
  return n.substr(from, to - from + 1);
}

}  // namespace items
