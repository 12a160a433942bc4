#pragma once
// Writing a value as a save graph: a counting pass from the root finds how
// often each object is reached (an instance of a registered class or a
// list, map or set behind a shared pointer), computing each instance's field
// record once; the writing pass then writes an object reached once in
// place, and one reached more than once into the objects list, its index
// reserved before its body so that cycles through it become references.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "saves/graph_kinds.h"
#include "saves/save_format_error.h"
#include "saves/save_record.h"
#include "saves/save_registry.h"

namespace saves {

using GraphJson = nlohmann::ordered_json;

// How far one value may nest inside another, references followed: a
// guard for the stack, far above what any saved run reaches.
inline constexpr int kMaxGraphDepth = 1000;

// ISO 8601 text of an instant ("2024-03-01T12:00:00.000Z") and back;
// nothing when the text is not of that form.
std::string isoText(SaveInstant t);
std::optional<SaveInstant> parseIsoText(const std::string& text);

// How to count and write a value of one type, reached through a pointer.
struct ValueOps {
  void (*count)(const void* value, GraphEncoder& encoder);
  GraphJson (*emit)(const void* value, GraphEncoder& encoder);
};
template <typename V>
const ValueOps& valueOps();

// One field of an instance's record: a C++ value, or plain data a hook set.
struct RecordSlot {
  std::string name;
  const void* value = nullptr;
  const ValueOps* ops = nullptr;
  GraphJson raw;
};

class FieldCollector {
 public:
  FieldCollector(const SaveClassEntry& entry, std::vector<RecordSlot>& slots) : entry_(entry), slots_(slots) {}
  template <typename V>
  void operator()(const char* name, const V& value) {
    if (!entry_.neverSaved.empty() && entry_.neverSaved.count(name)) return;
    if constexpr (IsOptional<V>::value) {
      if (value) slots_.push_back({name, &*value, &valueOps<typename V::value_type>(), {}});
    } else {
      slots_.push_back({name, &value, &valueOps<V>(), {}});
    }
  }

 private:
  const SaveClassEntry& entry_;
  std::vector<RecordSlot>& slots_;
};

class GraphEncoder {
 public:
  // The whole document without a schema.
  template <typename T>
  GraphJson encode(const T& root) {
    count(root);
    while (!pending_.empty()) {
      Node* node = pending_.back();
      pending_.pop_back();
      countBody(*node);
    }
    GraphJson r = emit(root);
    return document(std::move(r));
  }

  template <typename V>
  void count(const V& v);
  template <typename V>
  GraphJson emit(const V& v);

  GraphJson embed(std::shared_ptr<const void> value, const ValueOps& ops);

 private:
  struct Key {
    const void* object;
    const void* kind;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.object) * 31u ^ std::hash<const void*>()(k.kind);
    }
  };
  struct Node {
    const void* object = nullptr;
    const SaveClassEntry* entry = nullptr;  // an instance, else a container
    const ValueOps* ops = nullptr;          // a container's
    int32_t reached = 0;
    int64_t index = -1;
    std::vector<RecordSlot> slots;
  };
  struct ClassOut {
    std::string name;
    std::vector<std::string> names;
    std::unordered_map<std::string, size_t> position;
  };

  [[noreturn]] static void unregistered(const std::string& name);
  void computeRecord(Node& node);
  void countBody(Node& node);
  void countRaw(const GraphJson& raw);
  GraphJson emitRaw(const GraphJson& raw);
  GraphJson emitInstance(const Node& node);
  GraphJson emitNode(Node& node);
  Node& reach(const void* object, const SaveClassEntry* entry, const ValueOps* ops, bool* first);
  Node& nodeOf(const void* object, const void* kind);
  GraphJson document(GraphJson root);

  struct Depth {
    explicit Depth(int& d) : d_(d) {
      if (++d_ > kMaxGraphDepth)
        throw SaveFormatError("Save graph nests deeper than " + std::to_string(kMaxGraphDepth) + " levels.");
    }
    ~Depth() { --d_; }
    int& d_;
  };

  template <typename T>
  void countShared(const T* p);
  template <typename T>
  GraphJson emitShared(const T* p);

  std::unordered_map<Key, Node, KeyHash> nodes_;
  std::vector<Node*> pending_;
  std::vector<std::pair<std::shared_ptr<const void>, const ValueOps*>> embedded_;
  std::vector<ClassOut> classes_;
  std::unordered_map<const SaveClassEntry*, size_t> classNumber_;
  GraphJson objects_ = GraphJson::array();
  int depth_ = 0;
};

// The fields of a plain record (no class): counted, and written as a JSON
// object of the fields it has.
struct PlainCounter {
  GraphEncoder& e;
  template <typename F>
  void operator()(const char*, const F& f) {
    e.count(f);
  }
};
struct PlainWriter {
  GraphEncoder& e;
  GraphJson& o;
  template <typename F>
  void operator()(const char* name, const F& f) {
    if constexpr (IsOptional<F>::value) {
      if (!f) return;
    }
    o[name] = e.emit(f);
  }
};

// ---------------------------------------------------------------- counting

template <typename T>
void GraphEncoder::countShared(const T* p) {
  if (!p) return;
  bool first = false;
  if constexpr (SharedContainer<T>) {
    Node& n = reach(p, nullptr, &valueOps<T>(), &first);
    if (first) pending_.push_back(&n);
  } else {
    HeldObject held = heldObject(typeKey<T>(), p);
    if (!held.entry) unregistered("?");
    Node& n = reach(held.object, held.entry, nullptr, &first);
    if (first) pending_.push_back(&n);
  }
}

template <typename V>
void GraphEncoder::count(const V& v) {
  if constexpr (IsOptional<V>::value) {
    if (v) count(*v);
  } else if constexpr (IsVariant<V>::value) {
    std::visit(
        [&](const auto& held) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) count(held);
        },
        v);
  } else if constexpr (IsVector<V>::value || IsSet<V>::value) {
    if constexpr (!std::is_arithmetic_v<typename V::value_type> &&
                  !std::is_same_v<typename V::value_type, std::string>)
      for (const auto& e : v) count(e);
  } else if constexpr (IsOrderedMap<V>::value) {
    for (const auto& [k, val] : v) {
      count(k);
      count(val);
    }
  } else if constexpr (requires { typename V::element_type; v.lock(); }) {
    auto locked = v.lock();
    countShared(locked.get());
  } else if constexpr (requires { typename V::element_type; v.get(); }) {
    countShared(v.get());
  } else if constexpr (SavedClass<V>) {
    Depth guard(depth_);
    const SaveClassEntry* entry = saveClassOfType(typeid(V));
    if (!entry) unregistered(V::saveClass);
    bool first = false;
    Node& n = reach(&v, entry, nullptr, &first);
    if (first) countBody(n);
  } else if constexpr (PlainRecord<V>) {
    Depth guard(depth_);
    PlainCounter counter{*this};
    V::fields(counter, v);
  }
}

// ----------------------------------------------------------------- writing

inline GraphJson specialNumber(const char* which) { return GraphJson::array({5, which}); }

template <typename T>
GraphJson GraphEncoder::emitShared(const T* p) {
  if (!p) return nullptr;
  if constexpr (SharedContainer<T>) {
    return emitNode(nodeOf(p, &valueOps<T>()));
  } else {
    HeldObject held = heldObject(typeKey<T>(), p);
    return emitNode(nodeOf(held.object, held.entry));
  }
}

template <typename V>
GraphJson GraphEncoder::emit(const V& v) {
  if constexpr (std::is_same_v<V, bool>) {
    return v;
  } else if constexpr (std::is_enum_v<V>) {
    return static_cast<int64_t>(v);
  } else if constexpr (std::is_integral_v<V>) {
    // Past 2^53 the page holds only the nearest number: write that, so
    // that both builds write the same text.
    if constexpr (sizeof(V) == 8) {
      constexpr V kExact = V{1} << 53;
      if (v > kExact) return static_cast<double>(v);
      if constexpr (std::is_signed_v<V>) {
        if (v < -kExact) return static_cast<double>(v);
      }
    }
    return v;
  } else if constexpr (std::is_floating_point_v<V>) {
    double d = static_cast<double>(v);
    if (std::isnan(d)) return specialNumber("NaN");
    if (std::isinf(d)) return specialNumber(d > 0 ? "Infinity" : "-Infinity");
    // Whole numbers as the page writes them: without a fraction.
    if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0) return static_cast<int64_t>(d);
    return d;
  } else if constexpr (std::is_same_v<V, std::string>) {
    return v;
  } else if constexpr (std::is_same_v<V, GraphJson>) {
    // Free-form data: records as records, arrays as lists.
    return emitRaw(v);
  } else if constexpr (std::is_same_v<V, SaveInstant>) {
    return GraphJson::array({4, isoText(v)});
  } else if constexpr (IsOptional<V>::value) {
    if (!v) return nullptr;
    return emit(*v);
  } else if constexpr (IsVariant<V>::value) {
    return std::visit(
        [&](const auto& held) -> GraphJson {
          if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
            return nullptr;
          else
            return emit(held);
        },
        v);
  } else if constexpr (IsVector<V>::value || IsSet<V>::value) {
    Depth guard(depth_);
    GraphJson a = GraphJson::array();
    a.get_ref<GraphJson::array_t&>().reserve(v.size() + 1);
    a.push_back(IsVector<V>::value ? 1 : 3);
    for (const auto& e : v) a.push_back(emit(e));
    return a;
  } else if constexpr (IsOrderedMap<V>::value) {
    Depth guard(depth_);
    GraphJson a = GraphJson::array({2});
    for (const auto& [k, val] : v) {
      a.push_back(emit(k));
      a.push_back(emit(val));
    }
    return a;
  } else if constexpr (requires { typename V::element_type; v.lock(); }) {
    auto locked = v.lock();
    return emitShared(locked.get());
  } else if constexpr (requires { typename V::element_type; v.get(); }) {
    return emitShared(v.get());
  } else if constexpr (SavedClass<V>) {
    Depth guard(depth_);
    return emitInstance(nodeOf(&v, saveClassOfType(typeid(V))));
  } else if constexpr (PlainRecord<V>) {
    Depth guard(depth_);
    GraphJson o = GraphJson::object();
    PlainWriter writer{*this, o};
    V::fields(writer, v);
    return o;
  } else {
    static_assert(sizeof(V) == 0, "this type cannot be saved in a save graph");
  }
}

template <typename V>
const ValueOps& valueOps() {
  static const ValueOps ops{
      [](const void* p, GraphEncoder& e) { e.count(*static_cast<const V*>(p)); },
      [](const void* p, GraphEncoder& e) { return e.emit(*static_cast<const V*>(p)); },
  };
  return ops;
}

template <typename V>
nlohmann::ordered_json SaveRecord::embed(const V& value) {
  return encoder_->embed(std::make_shared<const V>(value), valueOps<V>());
}

}  // namespace saves
