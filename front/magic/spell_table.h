#pragma once
// The constructor fields of the 38 spells, one row each in
// data/magic/spells.json, read once and checked: an unknown member, a
// missing row or a field of the wrong type stops the load with the file,
// the row and the field named.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/ranges.h"

namespace magic {

class MagicMold;

struct SpellRow {
  std::string name;
  std::string className;
  SpellSchool school = SpellSchool::General;
  Disposition disposition = Disposition::Unknown;
  MagicType magicType = MagicType::Nothing;
  int32_t mpCost = 0;
  EffectFamily family = EffectFamily::None;
  UsableIn usableIn = UsableIn::None;
  WorksOn worksOn = WorksOn::None;
  std::string soundCue;
  double soundDelay = 0;
  SkillType skill = SkillType::None;  // whose level gives the power
  double baseAmount = 0;
  std::optional<core::FloatRange> damageRange;
  Element element = Element::None;
  double generalResistance = 0;
  bool hasPrecondition = false;
  bool causesMissedTurn = false;
  bool doesntRequireTarget = false;
  bool cantMiss = false;
  bool cantBeScroll = false;
  bool isCompoundAbility = false;
  double scrollRarity = 1;
  double useChance = 1;
  double baseDuration = 0;
  std::vector<SkillType> relatedSkills;
};

// The rows of a document, in its order; throws db::DataError.
std::vector<SpellRow> parseSpellTable(std::string_view json);
// The embedded table, read on first use.
const std::vector<SpellRow>& spellTable();
// The row of that English name; throws db::DataError without one.
const SpellRow& spellRow(std::string_view name);
// Sets a spell's constructor fields from its row.
void applySpellRow(MagicMold& spell, std::string_view name);

}  // namespace magic
