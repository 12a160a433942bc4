#pragma once
// The rule of the tables whose rows a registry holds one per type (the
// materials, the monster templates): a later row of a type replaces an
// earlier one. Every lookup and every list drawn from such a table goes
// through here, so a replaced row is never found or drawn.
#include <vector>

namespace db {

// The row in force for a type: the last row whose member typeOf is type, or
// nothing.
template <typename Row, typename Type>
const Row* rowInForce(const std::vector<Row>& rows, Type Row::*typeOf, Type type) {
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if ((*it).*typeOf == type) return &*it;
  return nullptr;
}

// Whether row (one of rows) is in force: no later row replaces it.
template <typename Row, typename Type>
bool inForce(const std::vector<Row>& rows, Type Row::*typeOf, const Row& row) {
  return rowInForce(rows, typeOf, row.*typeOf) == &row;
}

}  // namespace db
