#pragma once
// A read-only JSON document held flat: every value is one node in one
// array, containers own a contiguous run of members. It is built by
// RapidJSON's iterative event reader, so reading the large data files at
// start costs no allocation per value and no stack per level of nesting.
// Object keys are interned; a lookup scans the object's members from where
// the last lookup matched, which makes reading fields in document order
// cheap.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_error.h"

namespace db {

class JsonTree {
 public:
  enum class Kind : uint8_t { Null, Boolean, Number, String, Array, Object };
  using Id = uint32_t;
  static constexpr Id kNone = 0xffffffffu;

  // Reads a whole document. Numbers read from their text as the page reads
  // them (core::parseNumber), so one beyond the largest double is Infinity.
  // Throws a DataError that starts with the document's name when the text
  // is not JSON, when a record holds a key twice, when arrays and records
  // nest deeper than core::kMaxInputDepth or when the document holds more
  // than core::kMaxInputElements values.
  static JsonTree parse(std::string_view text, std::string_view document);

  Id root() const { return 0; }
  Kind kind(Id node) const { return nodes_[node].kind; }
  bool isNull(Id node) const { return kind(node) == Kind::Null; }
  bool boolean(Id node) const { return nodes_[node].number != 0; }
  double number(Id node) const { return nodes_[node].number; }
  const std::string& string(Id node) const { return strings_[nodes_[node].first]; }
  // Members of an array or object, in document order.
  uint32_t size(Id node) const { return nodes_[node].count; }
  Id element(Id container, uint32_t index) const { return members_[nodes_[container].first + index].value; }
  // The key of an object's index-th member.
  const std::string& key(Id object, uint32_t index) const { return keys_[members_[nodes_[object].first + index].key]; }
  // The member of an object under key, or kNone.
  Id find(Id object, std::string_view key) const;

 private:
  struct Node {
    Kind kind = Kind::Null;
    double number = 0;   // value of a number, 1 or 0 for a boolean
    uint32_t first = 0;  // first member, or the string's index
    uint32_t count = 0;
    mutable uint32_t hint = 0;  // member after the last one found
  };
  struct Member {
    uint32_t key;  // interned key, or kNone in arrays
    Id value;
  };
  std::vector<Node> nodes_;
  std::vector<Member> members_;
  std::vector<std::string> strings_;
  std::vector<std::string> keys_;
  friend class JsonTreeBuilder;
};

}  // namespace db
