/*
 * Builds a fresh poison or petrify template from a species' condition row by exact class name.
 */
#include "magic/template_conditions.h"

#include "magic/petrify.h"
#include "magic/poison.h"

namespace magic {

std::shared_ptr<ConditionMold> conditionFromRow(const db::ConditionRow& row) {
  std::shared_ptr<ConditionMold> c;
  if (row.condition == "ConditionPoison") c = std::make_shared<ConditionPoison>();
  else if (row.condition == "ConditionPetrify") c = std::make_shared<ConditionPetrify>();
  if (!c) return nullptr;
  c->procChance = row.procChance;
  // These three are optional in the row; one left out keeps the constructor's value.
  if (row.basePower) c->basePower = *row.basePower;
  if (row.activeTurns) c->activeTurns = *row.activeTurns;
  if (row.activationType) c->activationType = *row.activationType;
  return c;
}

}  // namespace magic
