#pragma once
// Reading a save graph back. Every instance is made through its registry
// entry (default construction), recorded before its fields are read, so
// that references back to it close cycles, and given only the fields its
// class declares; an empty optional stays empty when the document lacks
// the field. Every object made is kept alive until the upgrade step and
// the classes' unpack hooks have run. Anything in the document that is not
// what the reading type needs is a SaveFormatError: nothing half-read
// reaches the caller.
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ordered_map.h"
#include "saves/graph_encoder.h"
#include "saves/graph_kinds.h"
#include "saves/save_format_error.h"
#include "saves/save_record.h"
#include "saves/save_registry.h"

namespace saves {

// An instance as the upgrade step sees it: the object, its class, and the
// fields its class does not declare (kept for its unpack hook; null when
// the class has none).
struct DecodedInstance {
  const SaveClassEntry* entry = nullptr;
  std::shared_ptr<void> object;
  GraphJson* record = nullptr;

  template <typename T>
  T* as() const {
    return static_cast<T*>(entry->castTo(object.get(), typeKey<T>()));
  }
};

// What an upgrade step works on.
class GraphView {
 public:
  explicit GraphView(const std::deque<DecodedInstance>& all) : all_(all) {}
  // Every instance whose class is the one registered under name, or a
  // class registered as one of its subclasses.
  std::vector<const DecodedInstance*> instances(std::string_view name) const;

 private:
  const std::deque<DecodedInstance>& all_;
};

struct DecodeOptions {
  // Old class names to registered ones, consulted first.
  core::OrderedMap<std::string, std::string> classAliases;
  std::function<void(const GraphView&)> upgrade;
};

class FieldReader;

class GraphDecoder {
 public:
  // Checks the document's format, version and class entries. A version 1
  // document is read through the same reader once rewritten in the
  // present layout; its classes' unpack hooks do not run.
  GraphDecoder(const GraphJson& document, const DecodeOptions& options);

  template <typename T>
  T decodeRoot() {
    T root{};
    decode(root, (*doc_)["root"]);
    finish();
    return root;
  }

  template <typename V>
  void decode(V& out, const GraphJson& j);
  // The plain form a hook reads (lists as arrays) back to a value.
  template <typename V>
  void decodePlain(V& out, const GraphJson& j);

 private:
  friend class FieldReader;
  struct ClassIn {
    const SaveClassEntry* entry = nullptr;
    std::vector<std::string> names;
    std::unordered_map<std::string_view, size_t> position;
  };
  struct NodeIn {
    std::shared_ptr<void> object;
    const void* kind = nullptr;  // the entry of an instance, the ops of a container
  };
  struct Depth {
    Depth(int& d, const GraphJson& j) : d_(d) {
      if (++d_ > kMaxGraphDepth) badSaveValue(j);
    }
    ~Depth() { --d_; }
    int& d_;
  };

  void finish();
  const ClassIn& classOf(const GraphJson& j);
  // The class of the instance a value is or refers to, without reading it;
  // null for anything else.
  const SaveClassEntry* peekClass(const GraphJson& j);
  // Null as the empty alternative; otherwise the first alternative that
  // the instance's class can be held as.
  template <typename V, size_t... I>
  void decodeVariant(V& out, const GraphJson& j, std::index_sequence<I...>);
  bool isInstance(const GraphJson& j) const;
  // The instance a [7 + class, values...] array makes, filled.
  std::shared_ptr<void> makeInstance(const GraphJson& j, const SaveClassEntry** entry);
  void fill(void* object, const ClassIn& cls, const GraphJson& j, std::shared_ptr<void> owner);
  // The [0, index] reference's slot; its object is made on first use.
  NodeIn& reference(const GraphJson& j);
  GraphJson plainOf(const GraphJson& j);
  // Free-form data back from its graph form: lists to arrays, records kept.
  GraphJson freeFormOf(const GraphJson& j);

  template <typename T>
  void decodeShared(std::shared_ptr<T>& out, const GraphJson& j);

  const GraphJson* doc_;
  GraphJson converted_;  // a version 1 document in the present layout
  const DecodeOptions& options_;
  bool hooks_ = true;
  const GraphJson* objects_ = nullptr;
  std::vector<ClassIn> classes_;
  std::vector<NodeIn> nodes_;
  std::vector<std::shared_ptr<void>> alive_;
  std::deque<DecodedInstance> instances_;
  std::deque<GraphJson> records_;
  std::vector<size_t> hookQueue_;  // into instances_
  std::vector<const GraphJson*> placeholders_;
  int depth_ = 0;
};

class FieldReader {
 public:
  FieldReader(GraphDecoder& decoder, const GraphDecoder::ClassIn& cls, const GraphJson& values)
      : decoder_(decoder), cls_(cls), values_(values), used_(cls.names.size(), false) {}

  template <typename V>
  void operator()(const char* name, V& member) {
    const GraphJson* v = find(name);
    if (!v) {
      if constexpr (IsOptional<V>::value) member.reset();
      return;
    }
    decoder_.decode(member, *v);
  }

  const std::vector<bool>& used() const { return used_; }

 private:
  const GraphJson* find(const char* name);

  GraphDecoder& decoder_;
  const GraphDecoder::ClassIn& cls_;
  const GraphJson& values_;
  std::vector<bool> used_;
};

// --------------------------------------------------------------- numbers

// The number a JSON value holds, checked to fit the integer type: whole,
// in range, before any conversion.
template <typename I>
bool wholeNumberOf(const GraphJson& j, I& out) {
  using L = std::numeric_limits<I>;
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(L::max())) return false;
    out = static_cast<I>(u);
    return true;
  }
  if (j.is_number_integer()) {
    auto i = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<I>) {
      if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(L::max())) return false;
    } else {
      if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) return false;
    }
    out = static_cast<I>(i);
    return true;
  }
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) return false;
    if (d < static_cast<double>(L::min()) || d >= static_cast<double>(L::max()) + 1.0) return false;
    out = static_cast<I>(d);
    return true;
  }
  return false;
}

double specialNumberOf(const GraphJson& j);

// The fields of a plain record, read from a JSON object by name.
struct PlainReader {
  GraphDecoder& d;
  const GraphJson& o;
  template <typename F>
  void operator()(const char* name, F& f) {
    auto it = o.find(name);
    if (it == o.end()) {
      if constexpr (IsOptional<F>::value) f.reset();
      return;
    }
    d.decode(f, *it);
  }
};

// ---------------------------------------------------------------- reading

template <typename T>
void GraphDecoder::decodeShared(std::shared_ptr<T>& out, const GraphJson& j) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  if constexpr (SharedContainer<T>) {
    const void* kind = &valueOps<T>();
    if (j.is_array() && !j.empty() && j[0] == 0) {
      NodeIn& n = reference(j);
      if (!n.object) {
        auto made = std::make_shared<T>();
        n.object = made;
        n.kind = kind;
        decode(*made, (*objects_)[j[1].get<size_t>()]);
      } else if (n.kind != kind) {
        badSaveValue(j);
      }
      out = std::static_pointer_cast<T>(n.object);
    } else {
      auto made = std::make_shared<T>();
      decode(*made, j);
      out = std::move(made);
    }
  } else {
    std::shared_ptr<void> object;
    const SaveClassEntry* entry = nullptr;
    if (j.is_array() && !j.empty() && j[0] == 0) {
      NodeIn& n = reference(j);
      if (!n.object) {
        const GraphJson& body = (*objects_)[j[1].get<size_t>()];
        if (!isInstance(body)) badSaveValue(body);
        const ClassIn& cls = classOf(body);
        n.object = cls.entry->make();
        n.kind = cls.entry;
        fill(n.object.get(), cls, body, n.object);
      }
      object = n.object;
      entry = static_cast<const SaveClassEntry*>(n.kind);
      if (!object || !entry) badSaveValue(j);
    } else if (isInstance(j)) {
      object = makeInstance(j, &entry);
    } else {
      badSaveValue(j);
    }
    void* cast = entry->castTo(object.get(), typeKey<T>());
    if (!cast) badSaveValue(j);
    out = std::shared_ptr<T>(object, static_cast<T*>(cast));
  }
}

template <typename V, size_t... I>
void GraphDecoder::decodeVariant(V& out, const GraphJson& j, std::index_sequence<I...>) {
  if (j.is_null()) {
    if constexpr (std::is_same_v<std::variant_alternative_t<0, V>, std::monostate>) {
      out = V{};
      return;
    }
    badSaveValue(j);
  }
  const SaveClassEntry* entry = peekClass(j);
  bool done = false;
  auto tryOne = [&](auto index) {
    using A = std::variant_alternative_t<decltype(index)::value, V>;
    if constexpr (requires { typename A::element_type; }) {
      if (done || !entry || !entry->isA(typeKey<typename A::element_type>())) return;
      A held;
      decodeShared(held, j);
      out = std::move(held);
      done = true;
    }
  };
  (tryOne(std::integral_constant<size_t, I>{}), ...);
  if (!done) badSaveValue(j);
}

template <typename V>
void GraphDecoder::decode(V& out, const GraphJson& j) {
  if constexpr (std::is_same_v<V, bool>) {
    if (!j.is_boolean()) badSaveValue(j);
    out = j.get<bool>();
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> n{};
    if (!wholeNumberOf(j, n)) badSaveValue(j);
    out = static_cast<V>(n);
  } else if constexpr (std::is_integral_v<V>) {
    if (!wholeNumberOf(j, out)) badSaveValue(j);
  } else if constexpr (std::is_floating_point_v<V>) {
    if (j.is_number())
      out = static_cast<V>(j.get<double>());
    else
      out = static_cast<V>(specialNumberOf(j));
  } else if constexpr (std::is_same_v<V, std::string>) {
    if (!j.is_string()) badSaveValue(j);
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<V, GraphJson>) {
    out = freeFormOf(j);
  } else if constexpr (std::is_same_v<V, SaveInstant>) {
    if (!j.is_array() || j.size() != 2 || j[0] != 4 || !j[1].is_string()) badSaveValue(j);
    auto t = parseIsoText(j[1].get<std::string>());
    if (!t) badSaveValue(j);
    out = *t;
  } else if constexpr (IsOptional<V>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      out.emplace();
      decode(*out, j);
    }
  } else if constexpr (IsVariant<V>::value) {
    decodeVariant(out, j, std::make_index_sequence<std::variant_size_v<V>>{});
  } else if constexpr (IsVector<V>::value || IsSet<V>::value) {
    Depth guard(depth_, j);
    const int tag = IsVector<V>::value ? 1 : 3;
    if (!j.is_array() || j.empty() || j[0] != tag) badSaveValue(j);
    out.clear();
    for (size_t i = 1; i < j.size(); ++i) {
      typename V::value_type e{};
      decode(e, j[i]);
      if constexpr (IsVector<V>::value)
        out.push_back(std::move(e));
      else
        out.insert(std::move(e));
    }
  } else if constexpr (IsOrderedMap<V>::value) {
    Depth guard(depth_, j);
    if (!j.is_array() || j.empty() || j[0] != 2 || j.size() % 2 == 0) badSaveValue(j);
    out.clear();
    for (size_t i = 1; i < j.size(); i += 2) {
      std::remove_cv_t<typename V::value_type::first_type> k{};
      typename V::value_type::second_type v{};
      decode(k, j[i]);
      decode(v, j[i + 1]);
      out.set(k, std::move(v));
    }
  } else if constexpr (requires { typename V::element_type; out.lock(); }) {
    std::shared_ptr<typename V::element_type> strong;
    decodeShared(strong, j);
    out = strong;
  } else if constexpr (requires { typename V::element_type; out.get(); }) {
    Depth guard(depth_, j);
    decodeShared(out, j);
  } else if constexpr (SavedClass<V>) {
    Depth guard(depth_, j);
    if (!isInstance(j)) badSaveValue(j);
    const ClassIn& cls = classOf(j);
    if (cls.entry->type != typeid(V)) badSaveValue(j);
    fill(&out, cls, j, nullptr);
  } else if constexpr (PlainRecord<V>) {
    Depth guard(depth_, j);
    if (!j.is_object()) badSaveValue(j);
    PlainReader reader{*this, j};
    V::fields(reader, out);
  } else {
    static_assert(sizeof(V) == 0, "this type cannot be read from a save graph");
  }
}

template <typename V>
void GraphDecoder::decodePlain(V& out, const GraphJson& j) {
  if (auto i = placeholderIndex(j)) {
    if (*i >= placeholders_.size()) badSaveValue(j);
    decode(out, *placeholders_[*i]);
  } else if constexpr (IsVector<V>::value) {
    if (!j.is_array()) badSaveValue(j);
    out.clear();
    for (const GraphJson& e : j) {
      typename V::value_type v{};
      decodePlain(v, e);
      out.push_back(std::move(v));
    }
  } else {
    if (j.is_structured()) badSaveValue(j);
    decode(out, j);
  }
}

template <typename V>
V SaveRecord::extract(const nlohmann::ordered_json& value) {
  V out{};
  decoder_->decodePlain(out, value);
  return out;
}

}  // namespace saves
