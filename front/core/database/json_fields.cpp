/*
 * Turns the fields of one JSON object into checked C++ values, or throws DataError. The typed
 * readers fetch their field through raw(), which decides what absence means: an error when strict,
 * a shared null otherwise. They then check the JSON type, and fail() puts the record's name in
 * front of the complaint.
 */
#include "core/database/json_fields.h"

#include <cmath>

namespace db {

namespace {
const nlohmann::json& nullJson() {
  static const nlohmann::json kNull;
  return kNull;
}
}  // namespace

// Keeps only a reference to record, so the JSON must outlive this object.
Fields::Fields(const nlohmann::json& record, std::string where, bool strict)
    : record_(record), where_(std::move(where)), strict_(strict) {
  if (!record_.is_object()) throw DataError(where_ + ": not a record");
}

bool Fields::has(const char* key) const { return record_.contains(key); }

const nlohmann::json& Fields::raw(const char* key) const {
  auto it = record_.find(key);
  if (it == record_.end()) {
    if (strict_) fail(key, "is missing");
    return nullJson();
  }
  return *it;
}

void Fields::fail(const char* key, const std::string& what) const {
  throw DataError(where_ + ": field " + key + " " + what);
}

double Fields::number(const char* key) const {
  const auto& v = raw(key);
  if (v.is_null() && !strict_) return 0;
  if (!v.is_number()) fail(key, "must be a number");
  return v.get<double>();
}

int32_t Fields::whole(const char* key) const {
  double d = number(key);
  // The range is checked before the cast, because converting an out-of-range double to int32_t is
  // undefined. 3.0 passes as 3, while 3.5 and 2147483648 are refused.
  if (std::floor(d) != d || d < -2147483648.0 || d > 2147483647.0) fail(key, "must be a whole number");
  return static_cast<int32_t>(d);
}

bool Fields::flag(const char* key) const {
  const auto& v = raw(key);
  if (v.is_null() && !strict_) return false;
  if (!v.is_boolean()) fail(key, "must be true or false");
  return v.get<bool>();
}

std::string Fields::text(const char* key) const {
  const auto& v = raw(key);
  if (v.is_null() && !strict_) return {};
  if (!v.is_string()) fail(key, "must be a text");
  return v.get<std::string>();
}

std::optional<std::string> Fields::optionalText(const char* key) const {
  const auto& v = raw(key);
  // In a strict record a missing field has already thrown in raw().
  if (v.is_null()) return std::nullopt;
  if (!v.is_string()) fail(key, "must be a text or null");
  return v.get<std::string>();
}

nlohmann::json parseDocument(std::string_view text, const std::string& fileName) {
  auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) throw DataError(fileName + ": not valid JSON");
  return doc;
}

}  // namespace db
