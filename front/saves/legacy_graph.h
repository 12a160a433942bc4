#pragma once
// Save graphs of the first layout (version 1), where each value is a record
// marked by one key ($r a reference, $a a list, $m a map, $s a set, $d a
// date, $special a special number, $t and v an object), rewritten in the
// present layout so that one reader reads both.
#include <nlohmann/json.hpp>

namespace saves {

// Throws a SaveFormatError for a value of no known shape.
nlohmann::ordered_json presentLayoutOf(const nlohmann::ordered_json& legacy);

}  // namespace saves
