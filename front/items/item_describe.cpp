// What the game says of an item when the player examines it.
#include "actors/actor.h"
#include "actors/player.h"
#include "content/text_names.h"
#include "core/enum_names.h"
#include "core/ordered_map.h"
#include "items/blanks.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/rounding.h"
#include "magic/condition_mold.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace items {

namespace {

// The element a worn item guards against.
Element opposingElement(Element e) {
  // The first five elements form a ring, Fire to Water to Sky to Earth to Ice and back to Fire, so
  // the relation is not mutual among them. Death with Life and Holy with Unholy do answer each
  // other.
  switch (e) {
    case Element::Fire: return Element::Water;
    case Element::Water: return Element::Sky;
    case Element::Sky: return Element::Earth;
    case Element::Earth: return Element::Ice;
    case Element::Ice: return Element::Fire;
    case Element::Death: return Element::Life;
    case Element::Life: return Element::Death;
    case Element::Holy: return Element::Unholy;
    case Element::Unholy: return Element::Holy;
    default: return Element::None;
  }
}

std::string elementName(Element e) {
  return text::textOr("items.describe.elementNames", enumName(e).value_or(""));
}

// The word is trimmed first because getRarity puts a blank on either side of its word.
bool takesAn(const std::string& word) { return text::spacedArticle(trimBlanks(word)) == " an "; }

// Builds the opening sentence from rarity, culture and name. Any of the first two may be empty,
// and collapseBlanks closes the gap that leaves in the text.
std::string intro(const Item& item) {
  std::string rarity = item.getRarity();
  MonsterType maker = item.parameters.culture;
  std::string culture = maker == MonsterType::Unspecified ? std::string() : db::monsterDisplayName(maker);
  std::string name = item.name();
  // The article goes with the first word spoken after it; the one-of-a-kind
  // word is not read as a vowel.
  std::string first = !trimBlanks(rarity).empty() ? rarity : !culture.empty() ? culture : name;
  bool an = takesAn(first) && trimBlanks(rarity) != text::text("items.rarity.oneOfAKind");
  auto player = itemDeps().getPlayer();
  auto hero = item.getEquippedBy(player.get());
  text::Params params{{"rarity", trimBlanks(rarity)}, {"culture", culture}, {"name", name}};
  // An equipped item uses a separate pair of texts that also name the hero, so both pairs need the
  // same choice of article.
  if (hero) {
    params.set("hero", hero->name());
    return collapseBlanks(text::text(an ? "items.describe.introAnEquipped" : "items.describe.introEquipped", params));
  }
  return collapseBlanks(text::text(an ? "items.describe.introAn" : "items.describe.intro", params));
}

std::string protectionSentence(const Item& item) {
  // The zero test follows the rounding, so a small protection such as 0.4 is also spoken as none.
  double p = roundHalfEven(item.parameters.defenseHardness() * item.parameters.craftsmanship);
  if (p == 0) return text::text("items.describe.protectionNone");
  return text::text("items.describe.protection", {{"count", p}});
}

// Bonuses to the same stat are added over all pieces and spoken once: two perks of 2 and 3 on
// different pieces become one bonus of 5. Without perks the sentence is empty.
std::string perksSentence(const Item& item) {
  core::OrderedMap<PerkStat, double> sums;
  for (const auto& piece : item.body)
    if (piece)
      for (const auto& perk : piece->perks)
        if (perk) sums[perk->perkStat] += perk->bonus;
  if (sums.empty()) return {};
  std::vector<std::string> spoken;
  for (const auto& [stat, bonus] : sums) {
    std::string statName = text::textOr("items.describe.perkStats", enumName(stat).value_or(""));
    // A stat with a multiplier above 1 holds its bonus as a fraction, spoken as a percentage with
    // the rest cut off: 0.047 becomes 4. Other bonuses are points and are rounded, so 2.7 becomes
    // 3.
    if (perkTypeMultiplier(stat) > 1)
      spoken.push_back(text::text("items.describe.perkPercent", {{"bonus", std::trunc(bonus * 100)}, {"stat", statName}}));
    else
      spoken.push_back(text::text("items.describe.perkPoints", {{"bonus", roundHalfUp(bonus)}, {"stat", statName}}));
  }
  return " " + text::text("items.describe.perks", {{"perks", text::joinList(spoken)}}) + " ";
}

std::string materialName(const Piece& piece) { return piece.m ? piece.m->name : std::string(); }

// Names each piece with its material and, where it contains gems, the gems' materials. A missing
// material leaves an empty word that collapseBlanks hides; an item with no pieces gives no
// sentence.
std::string piecesSentence(const Item& item) {
  std::vector<std::string> pieces;
  for (const auto& piece : item.body) {
    if (!piece) continue;
    std::vector<std::string> gems;
    for (const auto& gem : piece->contains)
      if (gem) gems.push_back(text::text("items.describe.gem", {{"gem", materialName(*gem)}}));
    text::Params params{{"material", materialName(*piece)}, {"piece", piece->name}};
    if (gems.empty()) {
      pieces.push_back(collapseBlanks(text::text("items.describe.piece", params)));
    } else {
      params.set("gems", text::joinList(gems));
      pieces.push_back(collapseBlanks(text::text("items.describe.pieceStudded", params)));
    }
  }
  if (pieces.empty()) return {};
  return text::text("items.describe.madeOf", {{"pieces", text::joinList(pieces)}});
}

}  // namespace

// Gives an empty string for an item with no element or not yet identified, so describe can append
// the result without checking. Worn things name the element and the one it guards against,
// striking things only the element.
std::string Item::elementSentence(bool worn) const {
  if (element == Element::None || !identified()) return {};
  if (worn)
    return text::text("items.describe.elementWorn",
                      {{"element", elementName(element)}, {"opposite", elementName(opposingElement(element))}}) +
           " ";
  return text::text("items.describe.elementStrikes", {{"element", elementName(element)}}) + " ";
}

// Joins the sentences in a fixed order: introduction, sword type, values of the item's kind,
// perks, pieces, effects. The parts add blanks freely, since the final collapseBlanks tidies them.
std::string Item::describe() const {
  std::string out = intro(*this) + " ";
  if (useSkill == SkillType::ShortSwords)
    out += text::text("items.describe.typeOf", {{"type", text::text("items.describe.types.shortSword")}}) + " ";
  else if (useSkill == SkillType::Swords)
    out += text::text("items.describe.typeOf", {{"type", text::text("items.describe.types.longSword")}}) + " ";

  switch (type) {
    case ItemType::Weapon:
      // Accuracy is held as a fraction, so 0.85 is spoken as 85, while damage is spoken on its own
      // scale.
      out += text::text("items.describe.weaponAttributes", {{"damage", roundHalfEven(parameters.damage)},
                                                             {"accuracy", roundHalfEven(parameters.accuracy * 100)}}) +
             " ";
      if (thrownWeapon) out += text::text("items.describe.thrownWeapon") + " ";
      out += elementSentence(false);
      break;
    case ItemType::Ammunition:
    case ItemType::ThrowingWeapon: out += elementSentence(false); break;
    case ItemType::Clothing:
    case ItemType::Armor:
      out += protectionSentence(*this) + " ";
      out += elementSentence(true);
      break;
    default: break;
  }

  // Perks and effects are held back until the item is identified; the pieces and their materials
  // are told either way.
  if (identified()) out += perksSentence(*this);
  out += piecesSentence(*this);
  if (identified())
    for (const auto& piece : body)
      if (piece && piece->effect) out += " " + effectSentence(*piece->effect) + " ";
  return collapseBlanks(out);
}

}  // namespace items
