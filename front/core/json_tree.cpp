#include "core/json_tree.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include "core/input_limits.h"
#include "core/numbers.h"

namespace db {

// Receives the reader's events and lays the values out flat. A refusal
// (a repeated key, too deep, too many values) stops the reader with its text
// in error().
class JsonTreeBuilder {
 public:
  explicit JsonTreeBuilder(JsonTree& tree) : tree_(tree) {}

  const std::string& error() const { return error_; }

  bool Null() { return add(JsonTree::Kind::Null, 0); }
  bool Bool(bool v) { return add(JsonTree::Kind::Boolean, v ? 1 : 0); }
  // Numbers arrive as their text (kParseNumbersAsStringsFlag) and are read
  // by the page's own rules; the reader's converted forms never come.
  bool Int(int) { return false; }
  bool Uint(unsigned) { return false; }
  bool Int64(int64_t) { return false; }
  bool Uint64(uint64_t) { return false; }
  bool Double(double) { return false; }
  bool RawNumber(const char* s, rapidjson::SizeType length, bool) {
    return add(JsonTree::Kind::Number, core::parseNumber(std::string_view(s, length)));
  }
  bool String(const char* s, rapidjson::SizeType length, bool) {
    if (!add(JsonTree::Kind::String, 0)) return false;
    tree_.nodes_.back().first = static_cast<uint32_t>(tree_.strings_.size());
    tree_.strings_.emplace_back(s, length);
    return true;
  }
  bool StartObject() { return open(JsonTree::Kind::Object); }
  bool Key(const char* s, rapidjson::SizeType length, bool) {
    std::string_view k(s, length);
    auto it = keyIds_.find(k);
    if (it == keyIds_.end()) {
      tree_.keys_.emplace_back(k);
      auto id = static_cast<uint32_t>(tree_.keys_.size() - 1);
      keyStore_.emplace_back(k);
      it = keyIds_.emplace(std::string_view(keyStore_.back()), id).first;
    }
    pendingKey_ = it->second;
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return refuseRepeatedKey() && close(); }
  bool StartArray() { return open(JsonTree::Kind::Array); }
  bool EndArray(rapidjson::SizeType) { return close(); }

 private:
  struct Open {
    JsonTree::Id node;
    size_t firstPending;
  };

  bool refuse(std::string what) {
    error_ = std::move(what);
    return false;
  }

  bool add(JsonTree::Kind kind, double number) {
    if (tree_.nodes_.size() >= core::kMaxInputElements)
      return refuse("holds more than " + std::to_string(core::kMaxInputElements) + " values");
    auto id = static_cast<JsonTree::Id>(tree_.nodes_.size());
    JsonTree::Node n;
    n.kind = kind;
    n.number = number;
    tree_.nodes_.push_back(n);
    if (!open_.empty()) {
      bool inObject = tree_.nodes_[open_.back().node].kind == JsonTree::Kind::Object;
      pending_.push_back({inObject ? pendingKey_ : JsonTree::kNone, id});
    }
    return true;
  }
  bool open(JsonTree::Kind kind) {
    if (open_.size() >= static_cast<size_t>(core::kMaxInputDepth))
      return refuse("nests arrays and records deeper than " + std::to_string(core::kMaxInputDepth) + " levels");
    if (!add(kind, 0)) return false;
    open_.push_back({static_cast<JsonTree::Id>(tree_.nodes_.size() - 1), pending_.size()});
    return true;
  }
  // A container's members move from the pending stack to one contiguous run.
  bool close() {
    Open o = open_.back();
    open_.pop_back();
    auto& node = tree_.nodes_[o.node];
    node.first = static_cast<uint32_t>(tree_.members_.size());
    node.count = static_cast<uint32_t>(pending_.size() - o.firstPending);
    tree_.members_.insert(tree_.members_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(o.firstPending),
                          pending_.end());
    pending_.resize(o.firstPending);
    return true;
  }

  // The record being closed may not hold a key twice: a lookup would find
  // one copy or the other depending on the lookups before it.
  bool refuseRepeatedKey() {
    scratch_.clear();
    for (size_t i = open_.back().firstPending; i < pending_.size(); ++i) scratch_.push_back(pending_[i].key);
    std::sort(scratch_.begin(), scratch_.end());
    auto twice = std::adjacent_find(scratch_.begin(), scratch_.end());
    if (twice == scratch_.end()) return true;
    std::string at = path();
    return refuse("the key \"" + tree_.keys_[*twice] + "\" appears twice" + (at.empty() ? "" : " in " + at));
  }

  // Where the innermost open container lies, as "templates[3].sounds".
  std::string path() const {
    std::string p;
    for (size_t level = 1; level < open_.size(); ++level) {
      size_t slot = open_[level].firstPending - 1;  // the container's own member in its parent
      uint32_t key = pending_[slot].key;
      if (key == JsonTree::kNone) {
        p += "[" + std::to_string(slot - open_[level - 1].firstPending) + "]";
      } else {
        if (!p.empty()) p += ".";
        p += tree_.keys_[key];
      }
    }
    return p;
  }

  JsonTree& tree_;
  std::vector<Open> open_;
  std::vector<JsonTree::Member> pending_;
  uint32_t pendingKey_ = JsonTree::kNone;
  std::deque<std::string> keyStore_;
  std::unordered_map<std::string_view, uint32_t> keyIds_;
  std::vector<uint32_t> scratch_;
  std::string error_;
};

JsonTree JsonTree::parse(std::string_view text, std::string_view document) {
  JsonTree tree;
  // Room for the values a text of this size usually holds, never beyond the
  // bound.
  size_t expected = std::min<size_t>(text.size() / 8, core::kMaxInputElements);
  tree.nodes_.reserve(expected);
  tree.members_.reserve(expected);
  JsonTreeBuilder builder(tree);
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::Reader reader;
  // Iterative: nesting costs heap, not stack. Numbers as their text: the
  // reader's own conversion is not the page's.
  constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
  rapidjson::ParseResult result = reader.Parse<kFlags>(stream, builder);
  std::string name(document);
  if (!builder.error().empty()) throw DataError(name + ": " + builder.error());
  if (result.Code() == rapidjson::kParseErrorNumberTooBig)
    throw DataError(name + ": the number at byte " + std::to_string(result.Offset()) + " is out of range");
  // The reader takes a zero byte for the end of the text; anything after it
  // is not JSON.
  if (result.IsError() || stream.Tell() != text.size()) throw DataError(name + ": not valid JSON");
  return tree;
}

JsonTree::Id JsonTree::find(Id object, std::string_view key) const {
  const Node& n = nodes_[object];
  if (n.kind != Kind::Object || n.count == 0) return kNone;
  for (uint32_t step = 0; step < n.count; ++step) {
    uint32_t i = (n.hint + step) % n.count;
    const Member& m = members_[n.first + i];
    if (keys_[m.key] == key) {
      n.hint = (i + 1) % n.count;
      return m.value;
    }
  }
  return kNone;
}

}  // namespace db
