/*
 * Builds the nodes of a string table and finds members by key or by dotted path, scanning small
 * records and hashing larger ones.
 */
#include "text/node.h"

namespace text {
namespace {
constexpr size_t kIndexFrom = 8;
}

Node Node::makeText(std::string text) {
  Node n;
  n.kind_ = NodeKind::Text;
  n.text_ = std::move(text);
  return n;
}

Node Node::makeList(std::vector<std::string> items) {
  Node n;
  n.kind_ = NodeKind::List;
  n.items_ = std::move(items);
  return n;
}

Node Node::makeRecord(NodeKind kind, std::vector<std::string> keys, std::vector<Node> members) {
  Node n;
  n.kind_ = kind;
  n.keys_ = std::move(keys);
  n.members_ = std::move(members);
  // The index is built only after the keys have reached the node, because its views must point at
  // the strings the node keeps.
  if (n.keys_.size() >= kIndexFrom) {
    n.index_.reserve(n.keys_.size());
    for (size_t i = 0; i < n.keys_.size(); ++i)
      n.index_.emplace(std::string_view(n.keys_[i]), static_cast<uint32_t>(i));
  }
  return n;
}

const Node* Node::member(std::string_view key) const {
  // An empty index means a small record, or a text or list, which has no keys and so ends in null.
  if (!index_.empty()) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &members_[it->second];
  }
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return &members_[i];
  return nullptr;
}

const Node* findPath(const Node& root, std::string_view path) {
  const Node* node = &root;
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    // "grammar.the" looks up "grammar" in the root, then "the" in that member.
    std::string_view name = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    node = node->member(name);
    if (!node) return nullptr;
    if (dot == std::string_view::npos) return node;
    start = dot + 1;
  }
}

}  // namespace text
