#pragma once
// Typed reads of one JSON record's fields, with error texts that name the
// file, the record and the field. Two readings: a lenient one for database
// rows (an absent cell reads as 0, false or an empty text) and a strict one
// for documents whose every field must be there.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/enum_names.h"

namespace db {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Fields {
 public:
  // where: how errors name the record, e.g. "data/db/JobMaster.json: row 3".
  Fields(const nlohmann::json& record, std::string where, bool strict);

  const std::string& where() const { return where_; }
  bool has(const char* key) const;
  // The field itself; absent fields read as null when lenient.
  const nlohmann::json& raw(const char* key) const;

  double number(const char* key) const;
  int32_t whole(const char* key) const;
  bool flag(const char* key) const;
  std::string text(const char* key) const;
  // A text field that may hold null ("nothing").
  std::optional<std::string> optionalText(const char* key) const;

  // An enumeration number that must name a member of E.
  template <typename E>
  E member(const char* key) const {
    int32_t n = whole(key);
    auto m = enumFromNumber<E>(n);
    if (!m) fail(key, "is " + std::to_string(n) + ", not a member of " + std::string(EnumTraits<E>::table().name));
    return *m;
  }

  [[noreturn]] void fail(const char* key, const std::string& what) const;

 private:
  const nlohmann::json& record_;
  std::string where_;
  bool strict_;
};

// Parses a whole document; a syntax error names the file.
nlohmann::json parseDocument(std::string_view text, const std::string& fileName);

}  // namespace db
