/*
 * Builds the JSON of a save graph from counted nodes, and turns instants into text and back.
 * Counting fills nodes_ and takes each instance's record; writing looks the same nodes up, so it
 * must come second, with the objects still alive and unmoved, because slots point into them.
 * Values a pack hook embeds stand in raw JSON as binary placeholders, which both passes follow.
 * Class numbers and object indexes are given out while writing, so document() runs last.
 */
#include "saves/graph_encoder.h"

#include <cstdio>

#include "core/numbers.h"

namespace saves {

void badSaveValue(const GraphJson& value) {
  std::string tag;
  if (value.is_array() && !value.empty() && value[0].is_number()) {
    tag = core::formatNumber(value[0].get<double>());
  } else {
    tag = value.dump(-1, ' ', false, GraphJson::error_handler_t::replace);
    if (tag.size() > 40) tag = tag.substr(0, 40) + "...";
  }
  throw SaveFormatError("Bad value in save: tag " + tag + ".");
}

// Stores the index low byte first, so 258 becomes 2, 1 and six zeros; placeholderIndex() must read
// the same order.
GraphJson makePlaceholder(std::size_t index) {
  std::vector<std::uint8_t> bytes(8);
  for (int i = 0; i < 8; ++i) bytes[static_cast<size_t>(i)] = static_cast<std::uint8_t>(uint64_t{index} >> (8 * i));
  return GraphJson::binary(std::move(bytes), kPlaceholderSubtype);
}

std::optional<std::size_t> placeholderIndex(const GraphJson& value) {
  if (!value.is_binary()) return std::nullopt;
  const auto& b = value.get_binary();
  if (!b.has_subtype() || b.subtype() != kPlaceholderSubtype || b.size() != 8) return std::nullopt;
  uint64_t index = 0;
  for (int i = 0; i < 8; ++i) index |= uint64_t{b[static_cast<size_t>(i)]} << (8 * i);
  return static_cast<std::size_t>(index);
}

// ------------------------------------------------------------------ instants

namespace {

// Days since 1970-01-01 to the proleptic Gregorian date, and back.
void civilFromDays(int64_t z, int64_t& y, int64_t& m, int64_t& d) {
  // Moves day 0 to 0000-03-01, so that a leap day ends its counted year. For 1970-01-01, z is
  // 719468, era 4, yoe 369, doy 306 and mp 10: January 1, whose year then steps from 1969 to 1970.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = yoe + era * 400;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
}

int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Rounds down where C++ division rounds toward zero: one millisecond before 1970 is day -1 with
// 86399999 left, so isoText() gets no negative time of day.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

}  // namespace

std::string isoText(SaveInstant t) {
  const int64_t ms = t.time_since_epoch().count();
  const int64_t days = floorDiv(ms, 86400000);
  const int64_t rest = ms - days * 86400000;
  int64_t y, m, d;
  civilFromDays(days, y, m, d);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%03lldZ", static_cast<long long>(y),
                static_cast<long long>(m), static_cast<long long>(d), static_cast<long long>(rest / 3600000),
                static_cast<long long>(rest / 60000 % 60), static_cast<long long>(rest / 1000 % 60),
                static_cast<long long>(rest % 1000));
  return buf;
}

std::optional<SaveInstant> parseIsoText(const std::string& s) {
  // YYYY-MM-DDTHH:MM:SS.sssZ, as the page writes an instant.
  static const char kShape[] = "dddd-dd-ddTdd:dd:dd.dddZ";
  if (s.size() != sizeof kShape - 1) return std::nullopt;
  for (size_t i = 0; i < s.size(); ++i) {
    if (kShape[i] == 'd' ? (s[i] < '0' || s[i] > '9') : s[i] != kShape[i]) return std::nullopt;
  }
  auto num = [&](size_t at, size_t len) {
    int64_t n = 0;
    for (size_t i = at; i < at + len; ++i) n = n * 10 + (s[i] - '0');
    return n;
  };
  const int64_t y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), sec = num(17, 2);
  if (mo < 1 || mo > 12 || d < 1 || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  const int64_t days = daysFromCivil(y, mo, d);
  int64_t cy, cm, cd;
  // daysFromCivil() lets an overlong day run into the next month, so converting back exposes it:
  // 2023-02-30 returns as March 2 and is refused.
  civilFromDays(days, cy, cm, cd);
  if (cd != d || cm != mo) return std::nullopt;  // a day past the month's end
  return SaveInstant(std::chrono::milliseconds(((days * 24 + h) * 60 + mi) * 60000 + sec * 1000 + num(20, 3)));
}

// ------------------------------------------------------------------ encoder

void GraphEncoder::unregistered(const std::string& name) {
  throw SaveFormatError("Unregistered class in save graph: " + name);
}

GraphEncoder::Node& GraphEncoder::reach(const void* object, const SaveClassEntry* entry, const ValueOps* ops,
                                        bool* first) {
  // The address alone is not enough: an object and its first member can share one, so the class
  // entry or container ops tells them apart.
  const void* kind = entry ? static_cast<const void*>(entry) : static_cast<const void*>(ops);
  auto [it, added] = nodes_.try_emplace(Key{object, kind});
  Node& n = it->second;
  if (added) {
    n.object = object;
    n.entry = entry;
    n.ops = ops;
    // Taken on the first reach only, so a pack hook runs once per node and both passes see the
    // same fields.
    if (entry) computeRecord(n);
  }
  ++n.reached;
  *first = added;
  return n;
}

GraphEncoder::Node& GraphEncoder::nodeOf(const void* object, const void* kind) {
  return nodes_.at(Key{object, kind});
}

void GraphEncoder::computeRecord(Node& n) {
  FieldCollector collector(*n.entry, n.slots);
  n.entry->collect(n.object, collector);
  if (!n.entry->packSave) return;
  SaveRecord record(*this);
  n.entry->packSave(n.object, record);
  // A hook's field replaces a collected one of the same name in its old position; a new name goes
  // to the end.
  for (auto& [name, value] : record.fields.items()) {
    RecordSlot slot{name, nullptr, nullptr, std::move(value)};
    bool replaced = false;
    for (RecordSlot& s : n.slots) {
      if (s.name == name) {
        s = std::move(slot);
        replaced = true;
        break;
      }
    }
    if (!replaced) n.slots.push_back(std::move(slot));
  }
}

void GraphEncoder::countBody(Node& n) {
  if (!n.entry) {
    n.ops->count(n.object, *this);
    return;
  }
  for (const RecordSlot& s : n.slots) {
    if (s.ops)
      s.ops->count(s.value, *this);
    else
      countRaw(s.raw);
  }
}

// Hook data is searched too, since an object held only by an embedded value would otherwise have
// no node and nodeOf() would throw while writing.
void GraphEncoder::countRaw(const GraphJson& raw) {
  if (auto i = placeholderIndex(raw)) {
    if (*i >= embedded_.size()) throw std::logic_error("a save hook's placeholder is not the graph's");
    embedded_[*i].second->count(embedded_[*i].first.get(), *this);
  } else if (raw.is_structured()) {
    for (const GraphJson& e : raw) countRaw(e);
  }
}

GraphJson GraphEncoder::embed(std::shared_ptr<const void> value, const ValueOps& ops) {
  embedded_.emplace_back(std::move(value), &ops);
  return makePlaceholder(embedded_.size() - 1);
}

GraphJson GraphEncoder::emitRaw(const GraphJson& raw) {
  if (auto i = placeholderIndex(raw)) return embedded_[*i].second->emit(embedded_[*i].first.get(), *this);
  Depth guard(depth_);
  if (raw.is_array()) {
    // The leading 1 marks a list, so plain data such as [5, 8] is written [1, 5, 8] and cannot
    // pass for a tagged value.
    GraphJson a = GraphJson::array({1});
    for (const GraphJson& e : raw) a.push_back(emitRaw(e));
    return a;
  }
  if (raw.is_object()) {
    GraphJson o = GraphJson::object();
    for (const auto& [k, v] : raw.items()) o[k] = emitRaw(v);
    return o;
  }
  return raw;
}

GraphJson GraphEncoder::emitInstance(const Node& n) {
  auto [it, added] = classNumber_.try_emplace(n.entry, classes_.size());
  if (added) classes_.push_back({n.entry->name, {}, {}});
  ClassOut& cls = classes_[it->second];
  // Positions are settled before any field is written: nested instances can grow classes_ and
  // leave cls dangling, so the second loop uses only the saved positions.
  std::vector<size_t> at;
  at.reserve(n.slots.size());
  for (const RecordSlot& s : n.slots) {
    auto [p, isNew] = cls.position.try_emplace(s.name, cls.names.size());
    if (isNew) cls.names.push_back(s.name);
    at.push_back(p->second);
  }
  GraphJson a = GraphJson::array();
  auto& values = a.get_ref<GraphJson::array_t&>();
  // Names are shared by a class and only grow. If the first instance has a and b and the next has
  // b and c, the list becomes a, b, c and the second row holds [6] for a.
  values.assign(cls.names.size() + 1, GraphJson::array({6}));
  values[0] = static_cast<int64_t>(7 + it->second);
  for (size_t i = 0; i < n.slots.size(); ++i) {
    const RecordSlot& s = n.slots[i];
    values[at[i] + 1] = s.ops ? s.ops->emit(s.value, *this) : emitRaw(s.raw);
  }
  return a;
}

GraphJson GraphEncoder::emitNode(Node& n) {
  Depth guard(depth_);
  auto body = [&] { return n.entry ? emitInstance(n) : n.ops->emit(n.object, *this); };
  if (n.reached < 2) return body();
  if (n.index < 0) {
    n.index = static_cast<int64_t>(objects_.size());
    objects_.push_back(nullptr);
    // The body may append other shared objects to objects_, so it is finished first and stored by
    // index. A link back to n met meanwhile finds the index set and returns a reference.
    GraphJson b = body();
    objects_[static_cast<size_t>(n.index)] = std::move(b);
  }
  return GraphJson::array({0, n.index});
}

// Moves objects_ out, so an encoder yields one document.
GraphJson GraphEncoder::document(GraphJson root) {
  GraphJson classes = GraphJson::array();
  for (const ClassOut& c : classes_) classes.push_back(GraphJson::array({c.name, c.names}));
  GraphJson doc = GraphJson::object();
  doc["format"] = "ambervault-graph";
  doc["version"] = 2;
  doc["classes"] = std::move(classes);
  doc["root"] = std::move(root);
  doc["objects"] = std::move(objects_);
  return doc;
}

}  // namespace saves
