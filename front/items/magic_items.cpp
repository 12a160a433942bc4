/*
 * Rolls perks, an on-hit condition and an element onto an item, builds its identified name from
 * them, and moves the perks' bonuses onto a wearer and off again. makeMagic rolls first and names
 * afterwards, since the names come from the best perks. applyPerks and removePerks both walk the
 * list from changesOf, and each perk's undo record ties the two together. The item holds the
 * applied flag and a weak link to its host, so its perks sit on one actor at a time.
 */
#include "items/magic_items.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/part.h"
#include "content/names.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "items/item_constants.h"
#include "items/item_deps.h"
#include "text/text.h"

namespace items {

namespace {

MagicItemDeps& depsTable() {
  static MagicItemDeps t;
  return t;
}
// A global reset puts a fresh table in place of the old one, so acquiresOnWeapon has to be filled
// again before an effect can be offered.
const core::ResetHook kReset([] { depsTable() = MagicItemDeps(); });

std::string lowerFirst(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
  return s;
}

// Text keys use the stat's member name with a small first letter: a Suffix perk on HpMax gives
// "items.magic.suffixes.hpMax". A perk without a name type gives an empty key, which
// setMagicNamePart takes as nothing to add.
std::string perkNameKey(const ItemPerk& perk) {
  std::string stat = lowerFirst(ItemPerk::statName(perk.perkStat));
  switch (perk.nameType) {
    case PerkNameType::Suffix: return "items.magic.suffixes." + stat;
    case PerkNameType::PrefixPossessive: return "items.magic.possessives." + stat;
    case PerkNameType::PrefixDescriptive: return "items.magic.descriptives." + stat;
    default: return {};
  }
}

std::string elementKey(Element e) {
  return "items.magic.elements." + lowerFirst(std::string(enumName(e).value_or("")));
}

bool holdsStat(const Piece& piece, PerkStat stat) {
  return std::any_of(piece.perks.begin(), piece.perks.end(), [&](const auto& p) { return p && p->perkStat == stat; });
}

// A name type with an empty stat list yields PerkStat::None.
PerkStat drawStat(PerkNameType nameType) {
  return core::pick(ItemPerk::getPerkNameType(nameType)).value_or(PerkStat::None);
}

// Durability is refused for every attack, so a rolled perk never raises it even though it stands
// in the descriptive list. Density is kept from slashing and piercing weapons, Sharpness from
// crushing ones.
bool suitsWeapon(PerkStat stat, AttackType attack) {
  if (stat == PerkStat::Durability) return false;
  if (stat == PerkStat::Density && (attack == AttackType::Slash || attack == AttackType::Pierce)) return false;
  if (stat == PerkStat::Sharpness && attack == AttackType::Crush) return false;
  return true;
}

std::shared_ptr<ItemPerk> rollPerk(const Item& item, int32_t level, bool weapon) {
  auto perk = std::make_shared<ItemPerk>();
  double draw = core::randomFloat();
  // One draw decides the name type. A weapon gets a suffix from 0.5 up, a possessive from 0.25 and
  // a descriptive below that; a garment gets a suffix from 0.75 and otherwise a possessive. A draw
  // of 0.6 is thus a suffix on a weapon but a possessive on a garment, and garments never receive
  // weapon stats.
  if (weapon ? draw >= 0.5 : draw >= 0.75) {
    perk->nameType = PerkNameType::Suffix;
  } else if (!weapon || draw >= 0.25) {
    perk->nameType = PerkNameType::PrefixPossessive;
  } else {
    perk->nameType = PerkNameType::PrefixDescriptive;
  }
  if (perk->nameType == PerkNameType::PrefixDescriptive) {
    // Draws again until the stat suits the attack. The loop can end for every attack type because
    // Accuracy, Hardness, WeaponSpeed and Worth are never refused.
    do perk->perkStat = drawStat(perk->nameType);
    while (!suitsWeapon(perk->perkStat, item.parameters.attackType));
  } else {
    perk->perkStat = drawStat(perk->nameType);
  }
  perk->setDamageAndBonuses(level);
  return perk;
}

// Offers the conditions in order; the first that takes hold becomes the
// first piece's on-hit effect.
void offerEffects(Item& item, const std::vector<std::shared_ptr<magic::ConditionMold>>& offers) {
  // Null conditions are skipped without asking acquiresOnWeapon, and asking stops at the first
  // success, so the order of the offers favours the earlier ones. The item must have a first
  // piece, which both callers check.
  for (const auto& c : offers) {
    if (c && magicItemDeps().acquiresOnWeapon(*c)) {
      item.body.front()->effect = c;
      item.calculateEffects();
      return;
    }
  }
}

void wrapName(Item& item, const std::string& key) {
  item.identifiedName = text::text(key, {{"name", item.identifiedName}});
}

// The stat of a perk that raises one of the actor's own.
std::optional<StatType> actorStat(PerkStat stat) {
  switch (stat) {
    case PerkStat::Coordination: return StatType::Coordination;
    case PerkStat::Creativity: return StatType::Creativity;
    case PerkStat::Fitness: return StatType::Fitness;
    case PerkStat::Fortune: return StatType::Fortune;
    case PerkStat::Intelligence: return StatType::Intelligence;
    case PerkStat::Speed: return StatType::Speed;
    case PerkStat::Strength: return StatType::Strength;
    default: return std::nullopt;
  }
}

// The base and current value of a stat.
std::pair<double*, double*> statFields(actors::Actor& a, StatType s) {
  switch (s) {
    case StatType::Strength: return {&a.strength_, &a.currentStrength};
    case StatType::Intelligence: return {&a.intelligence_, &a.currentIntelligence};
    case StatType::Coordination: return {&a.coordination_, &a.currentCoordination};
    case StatType::Creativity: return {&a.creativity_, &a.currentCreativity};
    case StatType::Fitness: return {&a.fitness_, &a.currentFitness};
    case StatType::Speed: return {&a.speed_, &a.currentSpeed};
    // Fortune is the fallback; actorStat yields no stat beyond the seven handled here.
    default: return {&a.fortune, &a.currentFortune};
  }
}

// The values one perk changes, in a fixed order, each with how it changes.
struct Change {
  double* value;
  double amount;
  bool multiply;
};

// Lists pointers into the live item and actor, so the result must be used at once and not kept.
// The order has to stay the same between applying and removing, because removePerks matches
// entries to the undo record by index. Worth and skill perks give an empty list.
std::vector<Change> changesOf(Item& item, const ItemPerk& perk, actors::Actor& actor) {
  std::vector<Change> out;
  double b = perk.bonus;
  if (auto stat = actorStat(perk.perkStat)) {
    auto [base, current] = statFields(actor, *stat);
    out.push_back({base, b, false});
    out.push_back({current, b, false});
    return out;
  }
  switch (perk.perkStat) {
    case PerkStat::Accuracy: out.push_back({&item.parameters.accuracy, b, false}); break;
    case PerkStat::Density:
    // Damage is scaled, not raised: a bonus of 0.1 turns 20 into 22.
    case PerkStat::Sharpness: out.push_back({&item.parameters.damage, 1 + b, true}); break;
    case PerkStat::Durability:
      if (item.parameters.m) out.push_back({&item.parameters.m->durability, b, false});
      break;
    case PerkStat::Hardness:
      if (item.parameters.m) out.push_back({&item.parameters.m->hardness, b * HARDNESS_PERK_SCALE, false});
      break;
    case PerkStat::HpMax: {
      out.push_back({&actor.maxHP, b, false});
      // The parts share the bonus evenly while the actor's total gets all of it: 12 points over 6
      // parts add 2 to each part. An actor without parts skips the division.
      double share = actor.body.empty() ? 0 : b / static_cast<double>(actor.body.size());
      for (const auto& part : actor.body)
        if (part) out.push_back({&part->maxHP, share, false});
      break;
    }
    case PerkStat::MpMax: out.push_back({&actor.maxMP, b, false}); break;
    // The bonus becomes whole points taken off the penalty, cut toward zero: 0.037 lowers
    // speedPenalty by 3.
    case PerkStat::WeaponSpeed: out.push_back({&item.speedPenalty, -std::trunc(b * 100), false}); break;
    default: break;
  }
  return out;
}

}  // namespace

MagicItemDeps& magicItemDeps() { return depsTable(); }

std::shared_ptr<ItemPerk> getBestPerk(const Item& item, PerkNameType nameType) {
  std::shared_ptr<ItemPerk> best;
  double bestScore = 0;
  for (const auto& piece : item.body) {
    if (!piece) continue;
    for (const auto& p : piece->perks) {
      if (!p || p->nameType != nameType) continue;
      // A bonus of 0.2 with a skill bonus of 0.4 scores 0.3. The test for an empty best below lets
      // the first match win even with a score of zero or less.
      double score = p->bonus + 0.25 * p->skillBonus;
      if (!best || score > bestScore) {
        best = p;
        bestScore = score;
      }
    }
  }
  return best;
}

// The piece and the item each wrap their own current name, so repeated calls nest: every new part
// goes around the name built so far.
void setMagicNamePart(Item& item, const ItemPerk& perk, Piece& piece) {
  std::string key = perkNameKey(perk);
  if (key.empty()) return;
  piece.identifiedName = text::text(key, {{"name", piece.identifiedName}});
  wrapName(item, key);
}

void addElements(Item& item, bool titled) {
  if (core::randomFloat() >= ELEMENT_EFFECT_PROBABILITY) return;
  item.element = static_cast<Element>(core::randomInt(1, 10));
  std::string key = elementKey(item.element);
  // An element without a name text is dropped again, so the item ends with Element::None.
  if (!text::tryText("items.magic.elements", lowerFirst(std::string(enumName(item.element).value_or(""))))) {
    item.element = Element::None;
    return;
  }
  if (!titled) wrapName(item, key);
}

void makeMagic(Item& item, int32_t level) {
  if (item.isMagic || item.body.empty()) return;
  // Perks already on a wearer must come off before they are cleared, or their bonuses would stay
  // on the actor with no record to undo them. Full health is noted first, since taking perks off
  // can lower maxHP.
  std::shared_ptr<actors::Actor> host = item.perksApplied ? item.perksHost.lock() : nullptr;
  bool wasFull = host && host->hp >= host->maxHP;
  if (host) removePerks(item, *host);
  Piece& first = *item.body.front();
  first.perks.clear();
  item.setName(item.nameOnly());
  // The chance of another roll grows with the level: 0.3 at level 3, 0.85 from level 9 on. The cap
  // below 1 lets the loop end.
  double chance = std::min(level * 0.1, 0.85);
  bool weapon = item.type == ItemType::Weapon;
  // Other item types skip the rolling and still end up magic, with a rarity of 0.
  if (weapon || item.type == ItemType::Clothing) {
    do {
      auto perk = rollPerk(item, level, weapon);
      // A repeated stat is thrown away, but the roll still counts. The first roll always stays
      // because the list was just cleared, so the item gets at least one perk.
      if (!holdsStat(first, perk->perkStat)) first.perks.push_back(perk);
    } while (core::randomFloat() < chance);
    // The order sets the nesting: the suffix goes on first, the possessive last and outermost.
    std::vector<PerkNameType> naming{PerkNameType::Suffix};
    if (weapon) naming.push_back(PerkNameType::PrefixDescriptive);
    naming.push_back(PerkNameType::PrefixPossessive);
    for (PerkNameType t : naming)
      if (auto best = getBestPerk(item, t)) setMagicNamePart(item, *best, first);
    // From four perks on, a generated title replaces the item's wrapped name, and addElements then
    // leaves that name alone. The piece keeps its wrapped name.
    bool titled = first.perks.size() > 3;
    if (titled)
      item.identifiedName =
          text::text("items.magic.called", {{"name", item.nameOnly()}, {"title", core::NameGenerator::getWeaponName()}});
    if (weapon && core::randomFloat() < MAGIC_EFFECT_PROBABILITY)
      offerEffects(item, {itemDeps().newConditionPetrify(), itemDeps().newConditionPoison(),
                          itemDeps().newConditionZombieRot()});
    addElements(item, titled);
  }
  item.rarity = static_cast<int32_t>(first.perks.size());
  item.calculateWorth();
  item.isMagic = true;
  item.setBaseName(kUnidentifiedPrefix + item.nameOnly());
  if (host) {
    applyPerks(item, *host);
    // A wearer who was at full health is filled up to the new maxima, so the change of perks does
    // not leave them looking wounded.
    if (wasFull) {
      for (const auto& part : host->body)
        if (part && !part->useless) part->hp = part->maxHP;
      host->hp = host->maxHP;
    }
  }
}

void makeMagicAmmo(Item& item, int32_t level) {
  if (item.type != ItemType::Ammunition || item.isMagic || item.body.empty()) return;
  item.setName(item.nameOnly());
  // The chance rises by 0.1 a level, and the conditions are offered in the reverse of makeMagic's
  // order, zombie rot first.
  if (core::randomFloat() < MAGIC_EFFECT_PROBABILITY + level * 0.1)
    offerEffects(item, {itemDeps().newConditionZombieRot(), itemDeps().newConditionPoison(),
                        itemDeps().newConditionPetrify()});
  item.element = static_cast<Element>(core::randomInt(1, 10));
  std::string key = elementKey(item.element);
  if (text::tryText("items.magic.elements", lowerFirst(std::string(enumName(item.element).value_or("")))))
    wrapName(item, key);
  item.rarity = 1;
  item.isMagic = true;
  item.setBaseWorth(item.stackType == StackType::Rock ? 20 : 3);
  item.setBaseName(kUnidentifiedPrefix + item.nameOnly());
}

void applyPerks(Item& item, actors::Actor& actor) {
  if (item.perksApplied) {
    auto host = item.perksHost.lock();
    // A second call for the same actor changes nothing, which keeps the bonuses from being added
    // twice.
    if (host.get() == &actor) return;
    if (host) removePerks(item, *host);
  }
  for (const auto& piece : item.body) {
    if (!piece) continue;
    for (const auto& perk : piece->perks) {
      if (!perk) continue;
      perk->undo.clear();
      for (const Change& c : changesOf(item, *perk, actor)) {
        double before = *c.value;
        *c.value = c.multiply ? before * c.amount : before + c.amount;
        perk->undo.emplace_back(before, *c.value);
      }
      perk->applied = true;
    }
  }
  item.perksApplied = true;
  // The actor must be owned by a shared_ptr. Otherwise this link stays empty and removePerks would
  // not recognise the actor as the host.
  item.perksHost = actor.weak_from_this();
}

void removePerks(Item& item, actors::Actor& actor) {
  if (!item.perksApplied || item.perksHost.lock().get() != &actor) return;
  for (const auto& piece : item.body) {
    if (!piece) continue;
    for (const auto& perk : piece->perks) {
      if (!perk || !perk->applied) continue;
      std::vector<Change> changes = changesOf(item, *perk, actor);
      // An undo record of another length, as when the host's body gained or lost a part since,
      // can't be matched by index, so every value then goes back by arithmetic. The same happens
      // to a value moved since: a strength of 10 raised to 10.2 and later to 11.2 comes back as
      // 11.
      bool sameShape = changes.size() == perk->undo.size();
      for (size_t i = 0; i < changes.size(); ++i) {
        const Change& c = changes[i];
        // Restores the value exactly while nothing else has moved it.
        if (sameShape && *c.value == perk->undo[i].second)
          *c.value = perk->undo[i].first;
        else
          *c.value = c.multiply ? *c.value / c.amount : *c.value - c.amount;
      }
      perk->undo.clear();
      perk->applied = false;
    }
  }
  item.perksApplied = false;
  item.perksHost.reset();
}

namespace detail {

// Returns the host so that putPerksBack can reapply to the same actor. It is null when no perks
// are applied or the host is gone, and putPerksBack then does nothing.
std::shared_ptr<actors::Actor> takePerksOff(Item& item) {
  auto host = item.perksApplied ? item.perksHost.lock() : nullptr;
  if (host) removePerks(item, *host);
  return host;
}

void putPerksBack(Item& item, const std::shared_ptr<actors::Actor>& host) {
  if (host) applyPerks(item, *host);
}

}  // namespace detail

}  // namespace items
