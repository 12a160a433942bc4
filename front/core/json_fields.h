#pragma once
// Typed reads of one JSON record's fields, with error texts that name the
// file, the record and the field. Two readings: a lenient one for database
// rows (an absent cell reads as 0, false or an empty text) and a strict one
// for documents whose every field must be there. The record's name is only
// put together when an error needs it.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/json_tree.h"
#include "core/enum_names.h"

namespace db {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Fields {
 public:
  using Id = JsonTree::Id;

  // The index-th record (from 1) of a file, named "<file>: <label> <index>".
  Fields(const JsonTree& tree, Id node, const char* file, const char* label, int32_t index, bool strict);
  // The whole document of a file, named by the file.
  Fields(const JsonTree& tree, Id node, const char* file, bool strict);

  std::string where() const;
  const JsonTree& tree() const { return tree_; }
  bool has(const char* key) const;
  // The field's node; kNone when absent and lenient.
  Id raw(const char* key) const;
  bool isNull(const char* key) const;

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

  // The record in field key.
  Fields record(const char* key) const;
  // The list in field key: its node, and its index-th record.
  Id list(const char* key) const;
  Fields item(const char* key, Id list, uint32_t index) const;

  [[noreturn]] void fail(const char* key, const std::string& what) const;

 private:
  Fields(const Fields& parent, Id node, const char* key, int32_t index);

  const JsonTree& tree_;
  Id node_;
  const Fields* parent_ = nullptr;
  const char* file_ = nullptr;
  const char* label_ = nullptr;  // top level: "row", "template"; nested: the field's key
  int32_t index_ = -1;
  bool strict_;
};

// Parses a whole document; invalid JSON names the file.
JsonTree parseDocument(std::string_view text, const std::string& fileName);

}  // namespace db
