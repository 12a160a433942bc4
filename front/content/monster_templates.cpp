/*
 * Holds the parsed monster templates for the whole program and finds the row for a type.
 */
#include "content/monster_templates.h"

#include "core/json_fields.h"
#include "content/monster_document.h"
#include "content/rows_in_force.h"
#include "core/embedded.h"

namespace db {

const std::vector<MonsterTemplateRow>& monsterTemplateRows() {
  // Parsed on the first call. If that throws, the static stays unset and the next call tries
  // again. Pointers into the rows stay valid because the vector never changes.
  static const std::vector<MonsterTemplateRow> kRows = [] {
    auto text = embeddedFile("monsters/monsters.json");
    if (!text) throw DataError("monsters.json: file is missing");
    return parseMonsterTemplates(*text);
  }();
  return kRows;
}

const MonsterTemplateRow* monsterTemplateRow(MonsterType type) { return findTemplateRow(monsterTemplateRows(), type); }

const MonsterTemplateRow* findTemplateRow(const std::vector<MonsterTemplateRow>& rows, MonsterType type) {
  return rowInForce(rows, &MonsterTemplateRow::monsterType, type);
}

}  // namespace db
