/*
 * Builds the flat tree from RapidJSON's parse events and looks up object members by key. A value
 * gets its node as soon as it starts, so the root is node 0 and a container's node comes before
 * those of its contents. Members wait on a pending stack until their container closes and copies
 * them out as one run, so inner runs land in members_ before outer ones.
 */
#include "core/json_tree.h"

#include <deque>
#include <string>
#include <unordered_map>

#include <rapidjson/reader.h>

namespace db {

// Receives the reader's events and lays the values out flat.
class JsonTreeBuilder {
 public:
  explicit JsonTreeBuilder(JsonTree& tree) : tree_(tree) {}

  bool Null() { return add(JsonTree::Kind::Null, 0); }
  bool Bool(bool v) { return add(JsonTree::Kind::Boolean, v ? 1 : 0); }
  bool Int(int v) { return add(JsonTree::Kind::Number, v); }
  bool Uint(unsigned v) { return add(JsonTree::Kind::Number, v); }
  // Integers beyond 2^53 may round: 9007199254740993 is stored as 9007199254740992.
  bool Int64(int64_t v) { return add(JsonTree::Kind::Number, static_cast<double>(v)); }
  bool Uint64(uint64_t v) { return add(JsonTree::Kind::Number, static_cast<double>(v)); }
  bool Double(double v) { return add(JsonTree::Kind::Number, v); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
  bool String(const char* s, rapidjson::SizeType length, bool) {
    JsonTree::Id id = addNode(JsonTree::Kind::String, 0);
    // Taken before the string is appended, so the size is the index the string is about to get.
    tree_.nodes_[id].first = static_cast<uint32_t>(tree_.strings_.size());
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
      // The map's views need characters that stay put. A deque does not move its strings when it
      // grows at the end, whereas keys_ is a vector and may.
      keyStore_.emplace_back(k);
      it = keyIds_.emplace(std::string_view(keyStore_.back()), id).first;
    }
    // Used by the next addNode. Keys inside a nested object may overwrite it, because that object
    // was already recorded under its own key when it opened.
    pendingKey_ = it->second;
    return true;
  }
  bool EndObject(rapidjson::SizeType) { return close(); }
  bool StartArray() { return open(JsonTree::Kind::Array); }
  bool EndArray(rapidjson::SizeType) { return close(); }

 private:
  struct Open {
    JsonTree::Id node;
    size_t firstPending;
  };

  JsonTree::Id addNode(JsonTree::Kind kind, double number) {
    auto id = static_cast<JsonTree::Id>(tree_.nodes_.size());
    JsonTree::Node n;
    n.kind = kind;
    n.number = number;
    tree_.nodes_.push_back(n);
    // The root has no open container around it, so it never becomes a member.
    if (!open_.empty()) {
      bool inObject = tree_.nodes_[open_.back().node].kind == JsonTree::Kind::Object;
      pending_.push_back({inObject ? pendingKey_ : JsonTree::kNone, id});
    }
    return id;
  }
  bool add(JsonTree::Kind kind, double number) {
    addNode(kind, number);
    return true;
  }
  bool open(JsonTree::Kind kind) {
    // The node is added before the container opens, so it is recorded as its parent's member, not
    // its own, and firstPending starts just past it.
    JsonTree::Id id = addNode(kind, 0);
    open_.push_back({id, pending_.size()});
    return true;
  }
  // A container's members move from the pending stack to one contiguous run.
  bool close() {
    Open o = open_.back();
    open_.pop_back();
    auto& node = tree_.nodes_[o.node];
    node.first = static_cast<uint32_t>(tree_.members_.size());
    // For {"a":[1,2],"b":3} the array closes first and takes members 0 and 1; the object then
    // takes members 2 and 3, which point to nodes 1 and 4.
    node.count = static_cast<uint32_t>(pending_.size() - o.firstPending);
    tree_.members_.insert(tree_.members_.end(), pending_.begin() + static_cast<std::ptrdiff_t>(o.firstPending),
                          pending_.end());
    pending_.resize(o.firstPending);
    return true;
  }

  JsonTree& tree_;
  std::vector<Open> open_;
  std::vector<JsonTree::Member> pending_;
  uint32_t pendingKey_ = JsonTree::kNone;
  std::deque<std::string> keyStore_;
  std::unordered_map<std::string_view, uint32_t> keyIds_;
};

std::optional<JsonTree> JsonTree::parse(std::string_view text) {
  JsonTree tree;
  tree.nodes_.reserve(text.size() / 8);
  tree.members_.reserve(text.size() / 8);
  JsonTreeBuilder builder(tree);
  // Read in place from one copy of the text: the reader then hands over
  // each string where it lies instead of gathering it character by
  // character. The copy ends in the terminator the reader stops at.
  std::string buffer(text);
  // Parsing overwrites this buffer. The builder copies keys and strings out of it, so it can go
  // when the call ends.
  rapidjson::InsituStringStream stream(buffer.data());
  rapidjson::Reader reader;
  // Full precision: every number reads as the nearest double, as a browser
  // reads it.
  if (reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseFullPrecisionFlag>(stream, builder).IsError() ||
      tree.nodes_.empty())
    return std::nullopt;
  return tree;
}

JsonTree::Id JsonTree::find(Id object, std::string_view key) const {
  const Node& n = nodes_[object];
  if (n.kind != Kind::Object || n.count == 0) return kNone;
  for (uint32_t step = 0; step < n.count; ++step) {
    // Starts at the hint and wraps round: with 3 members and hint 1, it tries 1, 2, 0. A miss
    // tries every member and leaves the hint alone.
    uint32_t i = (n.hint + step) % n.count;
    const Member& m = members_[n.first + i];
    if (keys_[m.key] == key) {
      // Written even through a const tree, so lookups in one tree must not run on several threads
      // at once.
      n.hint = (i + 1) % n.count;
      return m.value;
    }
  }
  return kNone;
}

}  // namespace db
