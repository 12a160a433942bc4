#pragma once
// One node of a string table: a text, a plural object (forms by plural
// category), a list of texts, or a family (a record of further nodes).
// Records keep their members in table order; reverse lookups and listings
// depend on it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace text {

enum class NodeKind { Text, Plural, List, Family };

class Node {
 public:
  static Node makeText(std::string text);
  static Node makeList(std::vector<std::string> items);
  // A plural object or a family; keys and members side by side.
  static Node makeRecord(NodeKind kind, std::vector<std::string> keys, std::vector<Node> members);

  Node() = default;  // an empty family
  Node(Node&&) noexcept = default;
  Node& operator=(Node&&) noexcept = default;
  // Copies would leave the member index pointing into the original.
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeKind kind() const { return kind_; }
  bool isRecord() const { return kind_ == NodeKind::Plural || kind_ == NodeKind::Family; }
  // The text of a text node; empty for the others.
  const std::string& text() const { return text_; }
  // The items of a list; empty for the others.
  const std::vector<std::string>& items() const { return items_; }

  // Members of a record, in table order.
  size_t size() const { return keys_.size(); }
  const std::string& keyAt(size_t i) const { return keys_[i]; }
  const Node& memberAt(size_t i) const { return members_[i]; }
  // The member of that key, or null (also for texts and lists).
  const Node* member(std::string_view key) const;

 private:
  NodeKind kind_ = NodeKind::Family;
  std::string text_;
  std::vector<std::string> items_;
  std::vector<std::string> keys_;
  std::vector<Node> members_;
  // Large records are hashed; views point into keys_, whose strings never
  // move once built (moving a vector keeps its elements in place).
  std::unordered_map<std::string_view, uint32_t> index_;
};

// The node at a dotted path below root: each name a member of the record
// reached so far; a list's items are not nodes. Null when absent.
const Node* findPath(const Node& root, std::string_view path);

}  // namespace text
