#pragma once
// The monster templates of the embedded document, read once on first use,
// and the names spoken for kinds of creature.
#include <string>
#include <string_view>
#include <vector>

#include "content/monster_rows.h"

namespace db {

// Every row, in document order.
const std::vector<MonsterTemplateRow>& monsterTemplateRows();
// The row of a monster type (a later row of the same type would replace an
// earlier one), or nothing for a type without a row.
const MonsterTemplateRow* monsterTemplateRow(MonsterType type);
const MonsterTemplateRow* findTemplateRow(const std::vector<MonsterTemplateRow>& rows, MonsterType type);

}  // namespace db
