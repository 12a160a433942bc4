#pragma once
// A reader for string-table families: JSON restricted to records, lists
// and texts, built straight into nodes. It is several times faster than a
// general JSON reader, which matters because the whole table is read at
// start in the page.
#include <string_view>

#include "text/node.h"

namespace text {

// Throws std::runtime_error naming `where` and the path of the fault; it
// refuses ill-formed UTF-8 (naming the byte), repeated keys, and files that
// nest or hold values past the input bounds.
Node parseFamilyJson(std::string_view json, std::string_view where);

}  // namespace text
