#include "core/json_fields.h"

#include <cmath>

namespace db {

using Kind = JsonTree::Kind;

Fields::Fields(const JsonTree& tree, Id node, const char* file, const char* label, int32_t index, bool strict)
    : tree_(tree), node_(node), file_(file), label_(label), index_(index), strict_(strict) {
  if (tree_.kind(node_) != Kind::Object) throw DataError(where() + ": not a record");
}

Fields::Fields(const JsonTree& tree, Id node, const char* file, bool strict)
    : tree_(tree), node_(node), file_(file), strict_(strict) {
  if (tree_.kind(node_) != Kind::Object) throw DataError(where() + ": must be a record");
}

Fields::Fields(const Fields& parent, Id node, const char* key, int32_t index)
    : tree_(parent.tree_), node_(node), parent_(&parent), label_(key), index_(index), strict_(parent.strict_) {}

std::string Fields::where() const {
  if (parent_) {
    std::string w = parent_->where() + "." + label_;
    if (index_ >= 0) w += "[" + std::to_string(index_) + "]";
    return w;
  }
  std::string w = file_;
  if (label_) w += std::string(": ") + label_ + " " + std::to_string(index_);
  return w;
}

bool Fields::has(const char* key) const { return tree_.find(node_, key) != JsonTree::kNone; }

Fields::Id Fields::raw(const char* key) const {
  Id v = tree_.find(node_, key);
  if (v == JsonTree::kNone && strict_) fail(key, "is missing");
  return v;
}

bool Fields::isNull(const char* key) const {
  Id v = raw(key);
  return v == JsonTree::kNone || tree_.isNull(v);
}

void Fields::fail(const char* key, const std::string& what) const {
  throw DataError(where() + ": field " + key + " " + what);
}

double Fields::number(const char* key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || (!strict_ && tree_.isNull(v))) return 0;
  if (tree_.kind(v) != Kind::Number) fail(key, "must be a number");
  return tree_.number(v);
}

int32_t Fields::whole(const char* key) const {
  double d = number(key);
  if (std::floor(d) != d || d < -2147483648.0 || d > 2147483647.0) fail(key, "must be a whole number");
  return static_cast<int32_t>(d);
}

bool Fields::flag(const char* key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || (!strict_ && tree_.isNull(v))) return false;
  if (tree_.kind(v) != Kind::Boolean) fail(key, "must be true or false");
  return tree_.boolean(v);
}

std::string Fields::text(const char* key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || (!strict_ && tree_.isNull(v))) return {};
  if (tree_.kind(v) != Kind::String) fail(key, "must be a text");
  return tree_.string(v);
}

std::optional<std::string> Fields::optionalText(const char* key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || tree_.isNull(v)) return std::nullopt;
  if (tree_.kind(v) != Kind::String) fail(key, "must be a text or null");
  return tree_.string(v);
}

Fields Fields::record(const char* key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || tree_.kind(v) != Kind::Object) fail(key, "must be a record");
  return Fields(*this, v, key, -1);
}

Fields::Id Fields::list(const char* key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || tree_.kind(v) != Kind::Array) fail(key, "must be a list");
  return v;
}

Fields Fields::item(const char* key, Id listNode, uint32_t index) const {
  Id v = tree_.element(listNode, index);
  Fields f(*this, v, key, static_cast<int32_t>(index));
  if (tree_.kind(v) != Kind::Object) throw DataError(f.where() + ": not a record");
  return f;
}

JsonTree parseDocument(std::string_view text, const std::string& fileName) {
  auto tree = JsonTree::parse(text);
  if (!tree) throw DataError(fileName + ": not valid JSON");
  return std::move(*tree);
}

}  // namespace db
