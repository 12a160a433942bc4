#pragma once
// Typed reads of one JSON record's fields, with error texts that name the
// file, the record and the field. Two readings: a lenient one for database
// rows (an absent cell reads as 0, false or an empty text) and a strict one
// for documents whose every field must be there. The record's name is only
// put together when an error needs it, so a record read from another (a
// field's record, a list's item) must not outlive the one it came from.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/data_error.h"
#include "core/enum_names.h"
#include "core/json_tree.h"

namespace db {

// d as an Int when it is a whole number that Int holds; nothing for a
// fraction, NaN, an infinity or a number beyond Int's range. Every integer
// read of a document goes through here: converting a double that does not
// fit is undefined behaviour.
template <typename Int>
std::optional<Int> exactInteger(double d) {
  static_assert(std::is_integral_v<Int> && std::is_signed_v<Int>);
  // The lowest value, -2^(n-1), is exact as a double, and so is 2^(n-1), one
  // past the highest.
  constexpr double kLowest = static_cast<double>(std::numeric_limits<Int>::min());
  if (!(d >= kLowest && d < -kLowest) || std::trunc(d) != d) return std::nullopt;
  return static_cast<Int>(d);
}

class FieldList;

class Fields {
 public:
  using Id = JsonTree::Id;

  // The index-th record (from 1) of a file, named "<file>: <label> <index>".
  Fields(const JsonTree& tree, Id node, std::string_view file, std::string_view label, int32_t index, bool strict);
  // The whole document of a file, named by the file.
  Fields(const JsonTree& tree, Id node, std::string_view file, bool strict);

  std::string where() const;
  const JsonTree& tree() const { return tree_; }
  bool has(std::string_view key) const;
  // The field's node; kNone when absent and lenient.
  Id raw(std::string_view key) const;
  bool isNull(std::string_view key) const;

  // A finite number: one too large for a double (read as Infinity) fails.
  double number(std::string_view key) const;
  // A whole number that Int holds; a fraction or a number beyond Int fails.
  template <typename Int = int32_t>
  Int whole(std::string_view key) const {
    double d = number(key);
    if (auto n = exactInteger<Int>(d)) return *n;
    failWhole(key, d);
  }
  bool flag(std::string_view key) const;
  std::string text(std::string_view key) const;
  // A text field that may hold null ("nothing").
  std::optional<std::string> optionalText(std::string_view key) const;

  // An enumeration number that must name a member of E.
  template <typename E>
  E member(std::string_view key) const {
    int32_t n = whole(key);
    auto m = enumFromNumber<E>(n);
    if (!m) fail(key, "is " + std::to_string(n) + ", not a member of " + std::string(EnumTraits<E>::table().name));
    return *m;
  }

  // A member of E named by the text at key, or by a word read from key
  // (one element of a list, one part of a text).
  template <typename E>
  E memberNamed(std::string_view key) const {
    return memberNamed<E>(key, text(key));
  }
  template <typename E>
  E memberNamed(std::string_view key, const std::string& name) const {
    auto m = enumFromName<E>(name);
    if (!m) fail(key, "is \"" + name + "\", not a member of " + std::string(EnumTraits<E>::table().name));
    return *m;
  }
  // Every key of the record is one of the known ones.
  void onlyKeys(std::initializer_list<std::string_view> known) const;

  // This record's members by position: how many, and the index-th's key.
  uint32_t size() const { return tree_.size(node_); }
  const std::string& keyAt(uint32_t index) const { return tree_.key(node_, index); }

  // The record in field key. Only from a record that stays alive.
  Fields record(std::string_view key) const&;
  Fields record(std::string_view key) const&& = delete;
  // The list in field key, read by position.
  FieldList list(std::string_view key) const&;
  FieldList list(std::string_view key) const&& = delete;

  [[noreturn]] void fail(std::string_view key, const std::string& what) const;

 private:
  friend class FieldList;
  Fields(const Fields& parent, Id node, std::string_view label, int32_t index);
  [[noreturn]] void failWhole(std::string_view key, double d) const;

  const JsonTree& tree_;
  Id node_;
  const Fields* parent_ = nullptr;
  std::string_view file_;
  std::string_view label_;  // top level: "row", "template"; nested: the field's key
  int32_t index_ = -1;
  bool strict_;
};

// A list in a record's field, read by position. Its errors name the field
// and the position: "field weight[1] must be a whole number".
class FieldList {
 public:
  using Id = JsonTree::Id;

  FieldList(const FieldList&) = delete;
  FieldList& operator=(const FieldList&) = delete;

  uint32_t size() const { return owner_.tree().size(node_); }
  Id at(uint32_t index) const { return owner_.tree().element(node_, index); }

  double numberAt(uint32_t index) const;
  template <typename Int = int32_t>
  Int wholeAt(uint32_t index) const {
    double d = numberAt(index);
    if (auto n = exactInteger<Int>(d)) return *n;
    owner_.failWhole(nameAt(index), d);
  }
  std::string textAt(uint32_t index) const;
  // The record or the list at index. Only from a list that stays alive.
  Fields recordAt(uint32_t index) const&;
  Fields recordAt(uint32_t index) const&& = delete;
  FieldList listAt(uint32_t index) const&;
  FieldList listAt(uint32_t index) const&& = delete;

  [[noreturn]] void fail(uint32_t index, const std::string& what) const;

 private:
  friend class Fields;
  FieldList(const Fields& owner, Id node, std::string name) : owner_(owner), node_(node), name_(std::move(name)) {}
  std::string nameAt(uint32_t index) const { return name_ + "[" + std::to_string(index) + "]"; }

  const Fields& owner_;
  Id node_;
  std::string name_;  // "weight", or "points[2]" for a list in a list
};

}  // namespace db
