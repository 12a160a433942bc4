/*
 * Reads the spell rows from embedded JSON, checks them strictly and hands their values to spell
 * objects. parseSpellTable validates each row through readRow and then the list as a whole;
 * spellTable keeps the result of one successful parse, and spellRow and applySpellRow draw on it.
 * Any flaw in the data surfaces as an exception at the first use of the table, not as a spell with
 * odd values.
 */
#include "magic/spell_table.h"

#include <algorithm>
#include <array>

#include "core/embedded.h"
#include "core/enum_names.h"
#include "core/json_fields.h"
#include "magic/magic_mold.h"

namespace magic {

namespace {

const char* const kFile = "magic/spells.json";
using db::DataError;
using db::Fields;
using db::JsonTree;

// The rows the game expects, in the order menus and the random scroll read.
constexpr std::array<const char*, 38> kNames = {
    "Grow",          "Harm",          "Heal",         "Identify",      "Shrink",       "Lightning",
    "Re-Attach",     "Locate Secret", "Polymorph",    "Banish Undead", "Charm",        "Fire Bolt",
    "Ice Blast",     "Regeneration",  "Reincarnate",  "Summon Animal", "Summon Bones", "Berzerk",
    "Blizzard",      "Confusion",     "Curse",        "Distract",      "Empower",      "Enfeeble",
    "Enlighten",     "Focus",         "Haste",        "Mystify",       "Paralyze",     "Petrify",
    "Ray of Destruction", "Rock Fall", "Silence",     "Sleep",         "Slow",         "Surge",
    "Unholy Light",  "Web"};

// The complete set of keys a row may carry. A new member has to be added here as well as in
// readRow, or every row that uses it is rejected.
constexpr std::array<std::string_view, 26> kMembers = {
    "name",        "class",          "school",          "disposition",     "magicType",         "mpCost",
    "family",      "usableIn",       "worksOn",         "soundCue",        "soundDelay",        "skill",
    "baseAmount",  "damageRange",    "element",         "generalResistance", "hasPrecondition", "causesMissedTurn",
    "doesntRequireTarget", "cantMiss", "cantBeScroll",  "isCompoundAbility", "scrollRarity",    "useChance",
    "baseDuration", "relatedSkills"};

// Absence alone selects the default; a key that is present is read through number.
double optionalNumber(const Fields& f, std::string_view key, double otherwise) {
  return f.has(key) ? f.number(key) : otherwise;
}
bool optionalFlag(const Fields& f, std::string_view key) { return f.has(key) && f.flag(key); }

SpellRow readRow(const Fields& f) {
  // Unknown keys are refused first. Otherwise a misspelt optional key would go unnoticed and its
  // member would quietly take the default.
  for (uint32_t i = 0; i < f.size(); ++i)
    if (std::find(kMembers.begin(), kMembers.end(), f.keyAt(i)) == kMembers.end())
      f.fail(f.keyAt(i), "is not a member of a spell's row");
  SpellRow row;
  row.name = f.text("name");
  row.className = f.text("class");
  // rfind with position 0 can match only at the start, which makes this a prefix test.
  if (row.className.rfind("Magic", 0) != 0) f.fail("class", "must name a spell class");
  row.school = f.memberNamed<SpellSchool>("school");
  row.disposition = f.memberNamed<Disposition>("disposition");
  row.magicType = f.memberNamed<MagicType>("magicType");
  row.mpCost = f.whole<int32_t>("mpCost");
  if (row.mpCost < 0) f.fail("mpCost", "must not be negative");
  db::FieldList families = f.list("family");
  // A spell may belong to several families, so their bits are joined: values 1 and 4 would give 5.
  // An empty list leaves 0.
  uint32_t bits = 0;
  for (uint32_t i = 0; i < families.size(); ++i) {
    std::string word = families.textAt(i);
    bits |= static_cast<uint32_t>(f.memberNamed<EffectFamily>("family", word));
  }
  row.family = static_cast<EffectFamily>(bits);
  row.usableIn = f.memberNamed<UsableIn>("usableIn");
  row.worksOn = f.memberNamed<WorksOn>("worksOn");
  row.soundCue = f.text("soundCue");
  row.soundDelay = f.number("soundDelay");
  if (row.soundDelay < 0) f.fail("soundDelay", "must not be negative");
  row.skill = f.memberNamed<SkillType>("skill");
  row.baseAmount = optionalNumber(f, "baseAmount", 0);
  if (f.has("damageRange")) {
    db::FieldList range = f.list("damageRange");
    // Exactly two numbers are required before either is read; equal ends are accepted and describe
    // a fixed amount.
    if (range.size() != 2) f.fail("damageRange", "must hold a lower and an upper end");
    core::FloatRange r{range.numberAt(0), range.numberAt(1)};
    if (r.lower > r.upper) f.fail("damageRange", "has its lower end above its upper end");
    row.damageRange = r;
  }
  if (f.has("element")) row.element = f.memberNamed<Element>("element");
  row.generalResistance = optionalNumber(f, "generalResistance", 0);
  row.hasPrecondition = optionalFlag(f, "hasPrecondition");
  row.causesMissedTurn = optionalFlag(f, "causesMissedTurn");
  row.doesntRequireTarget = optionalFlag(f, "doesntRequireTarget");
  row.cantMiss = optionalFlag(f, "cantMiss");
  row.cantBeScroll = optionalFlag(f, "cantBeScroll");
  row.isCompoundAbility = optionalFlag(f, "isCompoundAbility");
  row.scrollRarity = optionalNumber(f, "scrollRarity", 1);
  // Put as a negated range test so that NaN, which fails every comparison, is refused too. 0 is
  // rejected and 1, the default, is accepted.
  if (!(row.scrollRarity > 0 && row.scrollRarity <= 1)) f.fail("scrollRarity", "must lie in (0, 1]");
  row.useChance = optionalNumber(f, "useChance", 1);
  row.baseDuration = optionalNumber(f, "baseDuration", 0);
  if (f.has("relatedSkills")) {
    db::FieldList skills = f.list("relatedSkills");
    for (uint32_t i = 0; i < skills.size(); ++i)
      row.relatedSkills.push_back(f.memberNamed<SkillType>("relatedSkills", skills.textAt(i)));
  }
  return row;
}

}  // namespace

// Turns the text into rows or throws; a partial table is never returned. On success the rows stand
// in exactly the order of kNames.
std::vector<SpellRow> parseSpellTable(std::string_view json) {
  JsonTree doc = JsonTree::parse(json, kFile);
  if (doc.kind(doc.root()) != JsonTree::Kind::Array) throw DataError(std::string(kFile) + ": must be a list of rows");
  uint32_t n = doc.size(doc.root());
  std::vector<SpellRow> rows;
  for (uint32_t i = 0; i < n; ++i) {
    JsonTree::Id node = doc.element(doc.root(), i);
    if (doc.kind(node) != JsonTree::Kind::Object)
      throw DataError(std::string(kFile) + ": row " + std::to_string(i + 1) + " must be a record");
    // Rows are counted from 1 in messages, so the element at index 0 is reported as row 1.
    Fields f(doc, node, kFile, "row", static_cast<int32_t>(i + 1), true);
    rows.push_back(readRow(f));
    // Each name is compared with the one due at its position, so a swapped or misplaced row is
    // reported where it occurs. The index guard keeps surplus rows from reading past kNames; the
    // count below catches them.
    if (i < kNames.size() && rows.back().name != kNames[i])
      throw DataError(f.where() + ": is \"" + rows.back().name + "\" where \"" + kNames[i] + "\" belongs");
  }
  // All rows read so far have matched their places, so the first absent name is the one at index
  // rows.size(). With 36 rows that is "Unholy Light". A table that is too long gets the counts
  // alone.
  if (rows.size() != kNames.size())
    throw DataError(std::string(kFile) + ": holds " + std::to_string(rows.size()) + " rows, not " +
                    std::to_string(kNames.size()) +
                    (rows.size() < kNames.size() ? std::string("; \"") + kNames[rows.size()] + "\" is missing" : ""));
  return rows;
}

// Parsed on the first call and kept for the rest of the run, so references to its rows stay valid.
// If parsing throws, the static is not initialised and the next call tries again.
const std::vector<SpellRow>& spellTable() {
  static const std::vector<SpellRow> kRows = [] {
    auto text = embeddedFile(kFile);
    if (!text) throw DataError(std::string(kFile) + ": file is missing");
    return parseSpellTable(*text);
  }();
  return kRows;
}

// The name must match exactly, including case and hyphens. An unknown name throws instead of
// returning an empty row, so callers can use the reference without a check.
const SpellRow& spellRow(std::string_view name) {
  for (const auto& row : spellTable())
    if (row.name == name) return row;
  throw DataError(std::string(kFile) + ": has no row \"" + std::string(name) + "\"");
}

// Copies a row onto a spell. The row's class name, skill and base duration are not carried over;
// SizeSpell, for one, reads the last two through spellRow.
void applySpellRow(MagicMold& spell, std::string_view name) {
  // The lookup comes first, so an unknown name throws before any field of the spell has changed.
  const SpellRow& row = spellRow(name);
  spell.name = row.name;
  spell.school = row.school;
  spell.disposition = row.disposition;
  spell.magicType = row.magicType;
  spell.mpCost = row.mpCost;
  spell.family = row.family;
  spell.usableIn = row.usableIn;
  spell.worksOn = row.worksOn;
  spell.soundCue = row.soundCue;
  spell.soundDelay = row.soundDelay;
  spell.baseAmount = row.baseAmount;
  spell.damageRange = row.damageRange;
  spell.element = row.element;
  spell.generalResistance = row.generalResistance;
  spell.hasPrecondition = row.hasPrecondition;
  spell.causesMissedTurn = row.causesMissedTurn;
  spell.doesntRequireTarget = row.doesntRequireTarget;
  spell.cantMiss = row.cantMiss;
  spell.cantBeScroll = row.cantBeScroll;
  spell.isCompoundAbility = row.isCompoundAbility;
  spell.scrollRarity = row.scrollRarity;
  spell.useChance = row.useChance;
  spell.relatedSkills = row.relatedSkills;
  // The delay and the ability type are not in the table; each spell set up here gets the same two
  // values.
  spell.delay = 100;
  spell.type = AbilityType::Active;
}

}  // namespace magic
