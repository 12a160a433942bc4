// How items rate against each other, and the spoken comparison of an item
// with what the heroes hold or wear.
#include <cmath>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/rounding.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace items {

namespace {

bool isWorn(ItemType t) { return t == ItemType::Clothing || t == ItemType::Armor; }

// a over b, where a zero on either side cannot divide: a alone when only b
// is 0, 0 when only a is, 1 when both are.
double ratio(double a, double b) {
  // Both tests for 0 come before the last line, so two zeros count as equal. With only b at 0 a
  // negative a is raised to 0: ratio(6, 0) is 6 and ratio(-6, 0) is 0.
  if (a != 0 && b != 0) return a / b;
  if (b == 0 && a != 0) return a > 0 ? a : 0;
  if (a == 0 && b != 0) return 0;
  return 1;
}

// The change from the equipped value to the candidate's, in percent; from
// 0 anything more is 100 % more and nothing is no change.
double change(double equipped, double candidate) {
  // The equipped value is the divisor, so 0 needs its own answer. Otherwise 8 to 10 gives 10 / 8 *
  // 100 - 100 = 25, and 10 to 8 gives -20.
  if (equipped == 0) return candidate == 0 ? 0 : (candidate > 0 ? 100 : -100);
  return candidate / equipped * 100 - 100;
}

// The sign is dropped because the wording picked by the caller carries the direction.
text::Value percent(double c) { return roundHalfEven(std::fabs(c)); }

// The first key for a change above 0, else the second.
std::string worded(const char* positive, const char* otherwise, double c) {
  return text::text(c > 0 ? positive : otherwise, {{"percent", percent(c)}});
}

void say(const std::string& line) { speech::speechManager().speak(line); }

bool usesThings(const actors::Actor& hero) {
  // A hero without a race, or whose species has no template, counts as unable to use things, and
  // compareFor then says so instead of comparing.
  if (!hero.race) return false;
  auto tmpl = itemDeps().monsterTemplate(hero.race->monsterType());
  return tmpl && tmpl->usesThings;
}

// What the hero holds or wears that this item would take the place of.
ItemList comparable(const Item& item, const actors::Actor& hero) {
  ItemList out;
  auto add = [&](const ItemPtr& held) {
    // An item already in hand is not compared with itself, and one that is held or worn in several
    // places is listed once, so its comparison is spoken once.
    if (held && held.get() != &item && std::find(out.begin(), out.end(), held) == out.end()) out.push_back(held);
  };
  if (item.type == ItemType::Weapon) {
    for (const auto& w : hero.getWieldedWeapons(WeaponPick::NoBody)) add(w);
  } else {
    // Only worn things of the same wear type compete for the slot, and empty or unwearable parts
    // are passed over.
    for (const auto& p : hero.body)
      if (p->wearing && p->worn && p->worn->wearType == item.wearType) add(p->worn);
  }
  return out;
}

// Speaks one hero's whole answer: a single refusal if the skill is missing or the species uses no
// things, a single line if nothing is comparable, else a heading and one comparison for each held
// item.
void compareFor(const Item& item, const actors::Actor& hero) {
  std::string who = hero.name();
  if ((item.requiredSkill != SkillType::None && !hero.hasSkill(item.requiredSkill)) || !usesThings(hero)) {
    say(text::text("items.compare.cantUse", {{"name", who}}));
    return;
  }
  ItemList held = comparable(item, hero);
  if (held.empty()) {
    say(text::text("items.compare.nothingComparable", {{"name", who}}));
    return;
  }
  say(text::text(item.type == ItemType::Weapon ? "items.compare.checkingWeapons" : "items.compare.checkingArmor",
                 {{"name", who}}));
  // The held item is the receiver and the candidate the argument, so changes run from held to
  // candidate. compare speaks its own line, which is why the result is dropped here.
  for (const auto& h : held) h->compare(item);
}

bool comparableKind(const Item& item) { return item.type == ItemType::Weapon || isWorn(item.type); }

}  // namespace

// Above 1 this item rates higher, below 1 the other does. Items of different types have no shared
// combat values, so only their worth is set against each other.
double Item::isBetter(const Item& other) const {
  if (type != other.type) return ratio(worth_, other.worth_);
  // The mean of three ratios, each with equal weight: hardness 6 to 3, damage 8 to 8 and
  // craftsmanship 1 to 2 give (2 + 1 + 0.5) / 3, about 1.17.
  if (type == ItemType::Weapon)
    return (ratio(parameters.hardness(), other.parameters.hardness()) +
            ratio(parameters.damage, other.parameters.damage) +
            ratio(parameters.craftsmanship, other.parameters.craftsmanship)) /
           3;
  if (isWorn(type)) {
    // Craftsmanship only breaks a tie in hardness. With hardness 4 against 5 the answer is 0.8
    // however well either is made.
    if (parameters.defenseHardness() == other.parameters.defenseHardness())
      return ratio(parameters.craftsmanship, other.parameters.craftsmanship);
    return ratio(parameters.defenseHardness(), other.parameters.defenseHardness());
  }
  return ratio(worth_, other.worth_);
}

// This item is the equipped one and other the candidate. The line is both spoken and returned; for
// a type that is neither weapon nor worn, nothing is spoken and the result is empty.
std::string Item::compare(const Item& other) const {
  std::string line;
  if (type == ItemType::Weapon) {
    double dmg = change(parameters.damage, other.parameters.damage);
    double hard = change(parameters.hardness(), other.parameters.hardness());
    double acc = change(parameters.accuracy, other.parameters.accuracy);
    // Penalties are put on a base of 100 so that a penalty of 0 still gives a percentage. From 0
    // to 50 the change is 150 / 100 * 100 - 100 = 50, and a rise here means slower, unlike the
    // other three values.
    double speed = change(100 + speedPenalty, 100 + other.speedPenalty);
    line = text::text("items.compare.weapon",
                      {{"equipped", name()},
                       {"item", other.name()},
                       {"damage", worded("items.compare.moreDamaging", "items.compare.lessDamaging", dmg)},
                       {"hardness", worded("items.compare.stronger", "items.compare.softer", hard)},
                       {"accuracy", worded("items.compare.moreAccurate", "items.compare.lessAccurate", acc)},
                       {"speed", text::text(speed < 0 ? "items.compare.faster" : "items.compare.slower",
                                            {{"percent", percent(speed)}})}});
  } else if (isWorn(type)) {
    // Protection is hardness times craftsmanship, the same product describe speaks. Worn 4 * 1
    // against 5 * 1.2 is a change from 4 to 6, so 50 percent more.
    double mine = parameters.defenseHardness() * parameters.craftsmanship;
    double theirs = other.parameters.defenseHardness() * other.parameters.craftsmanship;
    double c = change(mine, theirs);
    line = text::text(c > 0 ? "items.compare.moreProtection" : "items.compare.lessProtection",
                      {{"equipped", name()}, {"item", other.name()}, {"percent", percent(c)}});
  } else {
    return {};
  }
  say(line);
  return line;
}

// Stays silent for items that are neither weapons nor worn, and when there is no player yet.
void Item::compareToAllEquipped() const {
  if (!comparableKind(*this)) return;
  auto player = itemDeps().getPlayer();
  if (!player) return;
  for (const auto& hero : player->activeHeroes()) compareFor(*this, *hero);
}

// The hero is looked up before the kind of item is checked, so an unknown id is answered even for
// an item that cannot be compared. With no player every id is unknown.
core::Task<void> Item::compareToAllEquippedFor(int32_t heroId) const {
  auto player = itemDeps().getPlayer();
  std::shared_ptr<actors::Actor> hero;
  if (player)
    for (const auto& h : player->hero)
      if (h && h->id == heroId) {
        hero = h;
        break;
      }
  if (!hero) {
    co_await speech::speechManager().speakAndWait(text::text("items.compare.unknownCharacter"));
    co_return;
  }
  if (comparableKind(*this)) compareFor(*this, *hero);
}

}  // namespace items
