#pragma once
// A read-only JSON document held flat: every value is one node in one
// array, containers own a contiguous run of members. It is built by
// RapidJSON's event reader, so reading the large data files at start
// costs no allocation per value. Object keys are interned; a lookup scans
// the object's members from where the last lookup matched, which makes
// reading fields in document order cheap.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {

class JsonTree {
 public:
  enum class Kind : uint8_t { Null, Boolean, Number, String, Array, Object };
  using Id = uint32_t;
  static constexpr Id kNone = 0xffffffffu;

  // Parses text; nothing when it is not valid JSON.
  static std::optional<JsonTree> parse(std::string_view text);

  Id root() const { return 0; }
  Kind kind(Id node) const { return nodes_[node].kind; }
  bool isNull(Id node) const { return kind(node) == Kind::Null; }
  bool boolean(Id node) const { return nodes_[node].number != 0; }
  double number(Id node) const { return nodes_[node].number; }
  const std::string& string(Id node) const { return strings_[nodes_[node].first]; }
  // Members of an array or object, in document order.
  uint32_t size(Id node) const { return nodes_[node].count; }
  Id element(Id array, uint32_t index) const { return members_[nodes_[array].first + index].value; }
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
