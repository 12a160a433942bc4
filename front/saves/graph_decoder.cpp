/*
 * Checks a save document and rebuilds its objects, with the header's templates choosing how to
 * read each type. The constructor resolves the class table and sizes one slot per shared object;
 * decodeRoot then descends through decode, which comes back here to find an instance's class and
 * fill it. A FieldReader matches each declared field to its position in the instance's array.
 * Filled instances collect in instances_, and finish passes them to the upgrade step and then to
 * the unpack hooks.
 */
#include "saves/graph_decoder.h"

#include "core/numbers.h"
#include "saves/legacy_graph.h"

namespace saves {

namespace {
// A missing version arrives as null and reads "null"; dump replaces invalid UTF-8 instead of
// throwing.
std::string versionText(const GraphJson& v) {
  if (v.is_number()) return core::formatNumber(v.get<double>());
  if (v.is_string()) return v.get<std::string>();
  return v.dump(-1, ' ', false, GraphJson::error_handler_t::replace);
}
}  // namespace

double specialNumberOf(const GraphJson& j) {
  if (!j.is_array() || j.size() != 2 || j[0] != 5) badSaveValue(j);
  if (j[1] == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (j[1] == "Infinity") return std::numeric_limits<double>::infinity();
  return -std::numeric_limits<double>::infinity();
}

std::vector<const DecodedInstance*> GraphView::instances(std::string_view name) const {
  std::vector<const DecodedInstance*> out;
  const SaveClassEntry* named = saveClassNamed(name);
  if (!named) return out;
  for (const DecodedInstance& d : all_)
    if (d.entry == named || d.entry->isA(named->key)) out.push_back(&d);
  return out;
}

GraphDecoder::GraphDecoder(const GraphJson& document, const DecodeOptions& options)
    : doc_(&document), options_(options) {
  if (!document.is_object() || !document.contains("format") || document["format"] != "ambervault-graph")
    throw SaveFormatError("Not an Ambervault save document.");
  const GraphJson version = document.contains("version") ? document["version"] : GraphJson();
  if (version == 1) {
    // Kept in a member because doc_, objects_ and the placeholders point into it after the
    // constructor returns.
    converted_ = presentLayoutOf(document);
    doc_ = &converted_;
    hooks_ = false;
  } else if (version != 2) {
    throw SaveFormatError("Unknown save format " + versionText(version) + ".");
  }
  const GraphJson& doc = *doc_;
  static const GraphJson kNone = GraphJson::array();
  objects_ = doc.contains("objects") ? &doc["objects"] : &kNone;
  if (!objects_->is_array()) badSaveValue(*objects_);
  if (doc.contains("classes") && !doc["classes"].is_array()) badSaveValue(doc["classes"]);
  nodes_.resize(objects_->size());
  if (!doc.contains("classes")) return;
  for (const GraphJson& c : doc["classes"]) {
    if (!c.is_array() || c.size() != 2 || !c[0].is_string() || !c[1].is_array()) badSaveValue(c);
    std::string name = c[0].get<std::string>();
    if (const std::string* alias = options_.classAliases.get(name)) name = *alias;
    const SaveClassEntry* entry = saveClassNamed(name);
    if (!entry) throw SaveFormatError("Save references unknown class \"" + c[0].get<std::string>() + "\".");
    ClassIn& cls = classes_.emplace_back();
    cls.entry = entry;
    for (const GraphJson& n : c[1]) {
      if (!n.is_string()) badSaveValue(c);
      cls.names.push_back(n.get<std::string>());
    }
    // The keys are views into names, so this waits until names has stopped growing. The first
    // position wins for a repeated name: with a, b, a the key a stays at 0.
    for (size_t i = 0; i < cls.names.size(); ++i) cls.position.try_emplace(cls.names[i], i);
  }
}

bool GraphDecoder::isInstance(const GraphJson& j) const {
  uint64_t tag = 0;
  return j.is_array() && !j.empty() && wholeNumberOf(j[0], tag) && tag >= 7;
}

const GraphDecoder::ClassIn& GraphDecoder::classOf(const GraphJson& j) {
  uint64_t tag = 0;
  if (!isInstance(j) || !wholeNumberOf(j[0], tag)) badSaveValue(j);
  // Tags 0 to 6 mark other kinds of value, so [9, ...] is an instance of classes_[2].
  const uint64_t number = tag - 7;
  if (number >= classes_.size()) badSaveValue(j);
  const ClassIn& cls = classes_[static_cast<size_t>(number)];
  // Fewer values than names is allowed, the last fields then counting as absent; more is an error.
  if (j.size() - 1 > cls.names.size()) badSaveValue(j);
  return cls;
}

const SaveClassEntry* GraphDecoder::peekClass(const GraphJson& j) {
  if (j.is_array() && !j.empty() && j[0] == 0) {
    // Called for its check alone: the next line indexes objects_ with j[1].
    reference(j);
    const GraphJson& body = (*objects_)[j[1].get<size_t>()];
    return isInstance(body) ? classOf(body).entry : nullptr;
  }
  return isInstance(j) ? classOf(j).entry : nullptr;
}

std::shared_ptr<void> GraphDecoder::makeInstance(const GraphJson& j, const SaveClassEntry** entry) {
  const ClassIn& cls = classOf(j);
  std::shared_ptr<void> object = cls.entry->make();
  alive_.push_back(object);
  *entry = cls.entry;
  fill(object.get(), cls, j, object);
  return object;
}

GraphDecoder::NodeIn& GraphDecoder::reference(const GraphJson& j) {
  size_t index = 0;
  if (j.size() != 2 || !wholeNumberOf(j[1], index) || index >= nodes_.size()) badSaveValue(j);
  return nodes_[index];
}

// The owner is null for an instance held by value inside another object. Such an instance is
// filled but not recorded, so neither the upgrade step nor an unpack hook sees it.
void GraphDecoder::fill(void* object, const ClassIn& cls, const GraphJson& j, std::shared_ptr<void> owner) {
  FieldReader reader(*this, cls, j);
  cls.entry->read(object, reader);
  GraphJson* record = nullptr;
  if (cls.entry->unpackSave && owner) {
    // A deque keeps its elements in place as it grows at the end, so the record pointers stay
    // valid.
    GraphJson& rest = records_.emplace_back(GraphJson::object());
    const auto& used = reader.used();
    for (size_t i = 0; i < cls.names.size() && i + 1 < j.size(); ++i) {
      const GraphJson& v = j[i + 1];
      if (used[i] || (v.is_array() && v.size() == 1 && v[0] == 6)) continue;
      if (cls.position.at(cls.names[i]) != i) continue;  // a name written twice
      rest[cls.names[i]] = plainOf(v);
    }
    record = &rest;
  }
  if (owner) {
    // Recorded only after its fields are read, so an instance first met inside a field comes
    // before its holder, and its hook runs earlier. The shared owner also keeps alive an object
    // that only weak pointers refer to.
    instances_.push_back({cls.entry, std::move(owner), record});
    if (record && hooks_) hookQueue_.push_back(instances_.size() - 1);
  }
}

// Turns an undeclared field into the form hooks read. Objects and lists are unwrapped, while any
// other array becomes a placeholder numbering its source in placeholders_, which decodePlain
// decodes once the hook names a type. So [1, 5, [0, 3]] becomes an array of 5 and a placeholder
// for object 3.
GraphJson GraphDecoder::plainOf(const GraphJson& j) {
  if (j.is_object()) {
    GraphJson o = GraphJson::object();
    for (const auto& [k, v] : j.items()) o[k] = plainOf(v);
    return o;
  }
  if (!j.is_array()) return j;
  if (!j.empty() && j[0] == 1) {
    GraphJson a = GraphJson::array();
    for (size_t i = 1; i < j.size(); ++i) a.push_back(plainOf(j[i]));
    return a;
  }
  placeholders_.push_back(&j);
  return makePlaceholder(placeholders_.size() - 1);
}

GraphJson GraphDecoder::freeFormOf(const GraphJson& j) {
  Depth guard(depth_, j);
  if (j.is_object()) {
    GraphJson o = GraphJson::object();
    for (const auto& [k, v] : j.items()) o[k] = freeFormOf(v);
    return o;
  }
  if (!j.is_array()) return j;
  // Lists are the only arrays free-form data may hold; a reference, map or instance here is an
  // error.
  if (j.empty() || j[0] != 1) badSaveValue(j);
  GraphJson a = GraphJson::array();
  for (size_t i = 1; i < j.size(); ++i) a.push_back(freeFormOf(j[i]));
  return a;
}

// Null means absent: the class entry lacks the name, the array ends before its position, or the
// value is the marker [6]. A field found is marked used, which keeps it out of the unpack record.
const GraphJson* FieldReader::find(const char* name) {
  auto it = cls_.position.find(name);
  if (it == cls_.position.end()) return nullptr;
  const size_t at = it->second;
  if (at + 1 >= values_.size()) return nullptr;
  const GraphJson& v = values_[at + 1];
  if (v.is_array() && v.size() == 1 && v[0] == 6) return nullptr;
  used_[at] = true;
  return &v;
}

void GraphDecoder::finish() {
  // Runs first, so the hooks meet objects already upgraded.
  if (options_.upgrade) options_.upgrade(GraphView(instances_));
  // Hooks may read further values from their records, which queues more.
  for (size_t q = 0; q < hookQueue_.size(); ++q) {
    // This reference survives instances added by the hook, since instances_ is a deque that grows
    // only at its end.
    DecodedInstance& d = instances_[hookQueue_[q]];
    SaveRecord record(*this, std::move(*d.record));
    d.entry->unpackSave(d.object.get(), record);
  }
}

}  // namespace saves
