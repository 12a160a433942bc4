#pragma once
// JSON values of outside input (saves, stored values, the string table's
// language files) read and written within the input bounds: the reader
// refuses a text that nests or holds more than a reader may take while it
// reads, before any of it is walked recursively, and the writer refuses a
// value that the reader would refuse, so that nothing written is unreadable.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace core {

// The text as one JSON value, keeping key order. Throws std::runtime_error
// when it is not JSON, nests deeper than kMaxInputDepth arrays and records,
// holds more than kMaxInputElements values, or repeats a key in a record
// (naming the key and the record's path).
nlohmann::ordered_json parseBoundedJson(std::string_view text);

// Throws std::runtime_error when a reader would refuse the value for its
// depth or its number of values, or when it has no JSON text (a binary or
// discarded value). Walks the value without recursion.
void checkBoundedJson(const nlohmann::ordered_json& value);

// The value's compact JSON text, once checkBoundedJson lets it through.
// Also throws nlohmann's type error for a text that is not UTF-8.
std::string dumpBoundedJson(const nlohmann::ordered_json& value);

}  // namespace core
