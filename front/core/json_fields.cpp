/*
 * Turns nodes of a JsonTree into checked C++ values, or throws a DataError that spells out the
 * path to the offending field. Reads by key fetch their node through raw(), which settles what an
 * absent field means, and then check its kind before taking the value. Nested records and lists
 * refer back to the record they came from, and where() follows those links to build the name.
 */
#include "core/json_fields.h"

#include <algorithm>

#include "core/numbers.h"

namespace db {

using Kind = JsonTree::Kind;

Fields::Fields(const JsonTree& tree, Id node, std::string_view file, std::string_view label, int32_t index,
               bool strict)
    : tree_(tree), node_(node), file_(file), label_(label), index_(index), strict_(strict) {
  if (tree_.kind(node_) != Kind::Object) throw DataError(where() + ": not a record");
}

Fields::Fields(const JsonTree& tree, Id node, std::string_view file, bool strict)
    : tree_(tree), node_(node), file_(file), strict_(strict) {
  if (tree_.kind(node_) != Kind::Object) throw DataError(where() + ": must be a record");
}

// Does not check the node's kind: record() tests it beforehand, recordAt() right afterwards. file_
// stays empty because where() takes the file's name from the topmost record.
Fields::Fields(const Fields& parent, Id node, std::string_view label, int32_t index)
    : tree_(parent.tree_), node_(node), parent_(&parent), label_(label), index_(index), strict_(parent.strict_) {}

std::string Fields::where() const {
  if (parent_) {
    // A record directly in the document reads "<file>: key", one in a row
    // "<file>: row 3.key".
    bool inDocument = !parent_->parent_ && parent_->label_.empty();
    std::string w = parent_->where() + (inDocument ? ": " : ".") + std::string(label_);
    // A record held directly in a field has index -1 and gets no brackets; list items count from
    // 0, so the first reads "points[0]".
    if (index_ >= 0) w += "[" + std::to_string(index_) + "]";
    return w;
  }
  std::string w(file_);
  if (!label_.empty()) w += ": " + std::string(label_) + " " + std::to_string(index_);
  return w;
}

// Stops at the first unknown key in document order. Known keys that are absent pass.
void Fields::onlyKeys(std::initializer_list<std::string_view> known) const {
  for (uint32_t i = 0; i < size(); ++i) {
    const std::string& key = keyAt(i);
    if (std::find(known.begin(), known.end(), key) == known.end()) fail(key, "is not a field of this record");
  }
}

bool Fields::has(std::string_view key) const { return tree_.find(node_, key) != JsonTree::kNone; }

Fields::Id Fields::raw(std::string_view key) const {
  Id v = tree_.find(node_, key);
  // A strict read never returns kNone, so the callers' kNone branches serve lenient records alone.
  if (v == JsonTree::kNone && strict_) fail(key, "is missing");
  return v;
}

bool Fields::isNull(std::string_view key) const {
  // In a strict record an absent key throws here instead of counting as null; has() asks without
  // throwing.
  Id v = raw(key);
  return v == JsonTree::kNone || tree_.isNull(v);
}

void Fields::fail(std::string_view key, const std::string& what) const {
  throw DataError(where() + ": field " + std::string(key) + " " + what);
}

void Fields::failWhole(std::string_view key, double d) const {
  // Separates the two reasons exactInteger refuses a finite number: 2.5 is not whole, while
  // 3000000000 read as int32_t is whole but out of range.
  if (std::trunc(d) != d) fail(key, "must be a whole number");
  fail(key, "is " + core::formatNumber(d) + ", out of range");
}

namespace {
// The one check of a number read from a document: the page reads a number
// too large for a double as Infinity, which no field may hold.
template <typename Fail>
double finite(const JsonTree& tree, JsonTree::Id v, Fail fail) {
  // fail must throw, as both callers' lambdas do. The kind comes first because a boolean's node
  // also stores 1 or 0 as its number.
  if (tree.kind(v) != Kind::Number) fail("must be a number");
  double d = tree.number(v);
  if (!std::isfinite(d)) fail("is out of range");
  return d;
}
}  // namespace

double Fields::number(std::string_view key) const {
  Id v = raw(key);
  // A lenient null counts as absent; a strict one goes on to finite() and fails as not a number.
  if (v == JsonTree::kNone || (!strict_ && tree_.isNull(v))) return 0;
  return finite(tree_, v, [&](const char* what) { fail(key, what); });
}

bool Fields::flag(std::string_view key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || (!strict_ && tree_.isNull(v))) return false;
  if (tree_.kind(v) != Kind::Boolean) fail(key, "must be true or false");
  return tree_.boolean(v);
}

std::string Fields::text(std::string_view key) const {
  Id v = raw(key);
  if (v == JsonTree::kNone || (!strict_ && tree_.isNull(v))) return {};
  if (tree_.kind(v) != Kind::String) fail(key, "must be a text");
  return tree_.string(v);
}

std::optional<std::string> Fields::optionalText(std::string_view key) const {
  Id v = raw(key);
  // Null is accepted in strict records too, but there the key itself must be present.
  if (v == JsonTree::kNone || tree_.isNull(v)) return std::nullopt;
  if (tree_.kind(v) != Kind::String) fail(key, "must be a text or null");
  return tree_.string(v);
}

Fields Fields::record(std::string_view key) const& {
  Id v = raw(key);
  if (v == JsonTree::kNone || tree_.kind(v) != Kind::Object) fail(key, "must be a record");
  // The new record keeps a view of key, not a copy, so the key's characters must outlive it.
  return Fields(*this, v, key, -1);
}

FieldList Fields::list(std::string_view key) const& {
  Id v = raw(key);
  if (v == JsonTree::kNone || tree_.kind(v) != Kind::Array) fail(key, "must be a list");
  return FieldList(*this, v, std::string(key));
}

void FieldList::fail(uint32_t index, const std::string& what) const { owner_.fail(nameAt(index), what); }

// A null item fails even under a lenient record. The index must be below size(), since at() does
// not check it.
double FieldList::numberAt(uint32_t index) const {
  return finite(owner_.tree(), at(index), [&](const char* what) { fail(index, what); });
}

std::string FieldList::textAt(uint32_t index) const {
  Id v = at(index);
  if (owner_.tree().kind(v) != JsonTree::Kind::String) fail(index, "must be a text");
  return owner_.tree().string(v);
}

Fields FieldList::recordAt(uint32_t index) const& {
  // Built before the kind check so that where() can name the item in the error. Its label views
  // this list's name_, so it depends on the list as well as the owner.
  Fields f(owner_, at(index), name_, static_cast<int32_t>(index));
  if (owner_.tree().kind(f.node_) != JsonTree::Kind::Object) throw DataError(f.where() + ": not a record");
  return f;
}

FieldList FieldList::listAt(uint32_t index) const& {
  Id v = at(index);
  if (owner_.tree().kind(v) != JsonTree::Kind::Array) fail(index, "must be a list");
  // The inner list carries its position in its name, so item 0 of "points[2]" is reported as
  // "points[2][0]".
  return FieldList(owner_, v, nameAt(index));
}

}  // namespace db
