#pragma once
// Reads the monster template document: a record whose one member,
// templates, lists the template records. Every read field must be present
// with its type; errors name the template and the field, and an effect of
// any condition class but ConditionPoison and ConditionPetrify fails with
// "monsters.json: unknown condition class " and the class name.
#include <string_view>
#include <vector>

#include "content/monster_rows.h"

namespace db {

std::vector<MonsterTemplateRow> parseMonsterTemplates(std::string_view documentText);

}  // namespace db
