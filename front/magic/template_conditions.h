#pragma once
// The conditions a species' data gives its attacks and natural weapons:
// poison or petrification, with what the row sets of them.
#include <memory>

#include "content/monster_rows.h"

namespace magic {

class ConditionMold;

// A fresh template of the row's class with its proc chance and, when the
// row gives them, its power, turns and activation. The document reader
// refuses any other class; one that got past it makes nothing.
std::shared_ptr<ConditionMold> conditionFromRow(const db::ConditionRow& row);

}  // namespace magic
