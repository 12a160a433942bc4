/*
 * Finds the texts shown for jobs, skills, monsters, materials and key cards. Each function pairs a
 * fixed text family with the key it is given; descriptions and drop messages may be missing and
 * then come back empty. The random functions first draw a table row, then look up its name.
 */
#include "content/text_names.h"

#include "content/lookups.h"
#include "content/monster_templates.h"
#include "content/random_finds.h"
#include "core/enum_names.h"
#include "text/text.h"

namespace db {

namespace {
// Turns a missing text into an empty string, so callers needn't tell the two apart.
std::string textOrEmpty(std::string_view family, std::string_view key) {
  return text::tryText(family, key).value_or(std::string());
}
}  // namespace

std::string jobName(std::string_view n) { return text::textOr("jobs.names", n); }
std::string jobDescription(std::string_view n) { return textOrEmpty("jobs.descriptions", n); }
std::vector<std::string> jobCrimes(std::string_view n) { return text::textListFor("jobs.crimes", n); }

std::string skillName(std::string_view n) { return text::textOr("skills.names", n); }
std::string skillDescription(std::string_view n) { return textOrEmpty("skills.descriptions", n); }
std::string abilityName(std::string_view n) { return text::textOr("abilities.names", n); }
std::string abilityDescription(std::string_view n) { return textOrEmpty("abilities.descriptions", n); }

std::string monsterName(std::string_view n) { return text::textOr("monsters.names", n); }
std::string monsterNameKey(std::string_view displayed) { return text::textKeyOf("monsters.names", displayed); }

// Goes from the shown text back to its key first, because raceByName is given the key.
const RaceMasterRow* raceByDisplayedName(std::string_view displayed) { return raceByName(monsterNameKey(displayed)); }

// Uses the race of the type's template when there is one. Without a row or a race it gives the
// enum name, and an empty string if the type has no enum name either.
std::string monsterDisplayName(MonsterType type) {
  const MonsterTemplateRow* row = monsterTemplateRow(type);
  if (row && row->race) return monsterName(*row->race);
  return std::string(enumName(type).value_or(""));
}

std::string bodyWeaponName(std::string_view n) { return text::textOr("monsters.bodyWeapons", n); }

std::string materialName(std::string_view n) { return text::textOr("materials.names", n); }
std::string fabricName(std::string_view n) { return text::textOr("materials.fabrics", n); }
std::string hideName(std::string_view n) { return text::textOr("materials.hides", n); }

// Both names are put into the text as given and aren't looked up here.
std::string hideMaterialName(std::string_view hide, std::string_view material) {
  return text::text("materials.ofHide", {{"hide", std::string(hide)}, {"material", std::string(material)}});
}

// Empty when no fabric's rarity is within the roll. The row's name is a text key, not the text to
// show.
std::string randomFabric(double roll) {
  const FabricsRow* row = randomFabricRow(roll);
  return row ? fabricName(row->name) : std::string();
}

std::string randomHide(double roll) {
  const LeatherAndHidesRow* row = randomHideRow(roll);
  return row ? hideName(row->name) : std::string();
}

std::string keyCardName(std::string_view n) { return text::textOr("keyCards.names", n); }
std::string keyCardDescription(std::string_view n) { return textOrEmpty("keyCards.descriptions", n); }
std::string keyCardDropMessage(std::string_view n) { return textOrEmpty("keyCards.dropMessages", n); }

}  // namespace db
