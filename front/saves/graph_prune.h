#pragma once
// Cutting links out of a saved object graph: from a start object, every
// object reachable through saved fields, list elements, map keys and values
// and set members is visited once (with a work list, so a long chain of
// objects never deepens the stack), and every link to an object that the
// rules cut is removed: a list element or set member taken out, a map entry
// deleted, a field set to nothing. The graves use it so that a body keeps
// its own items and conditions but no other creature.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "saves/graph_kinds.h"
#include "saves/save_registry.h"

namespace saves {

struct PruneRules {
  // True for an object whose links are cut (the start object never is).
  std::function<bool(const SaveClassEntry& cls, const void* object)> cut;
  // False for an object that is kept but not entered (its links stay).
  std::function<bool(const SaveClassEntry& cls, const void* object)> enter;
};

class GraphPruner {
 public:
  explicit GraphPruner(PruneRules rules) : rules_(std::move(rules)) {}

  // Visits everything reachable from the start object and cuts.
  template <typename T>
  void run(const std::shared_ptr<T>& start) {
    if (!start) return;
    HeldObject held = heldObject(typeKey<T>(), start.get());
    if (!held.entry) return;
    start_ = held.object;
    seen_.insert(held.object);
    queue(held.entry, held.object);
    drain();
  }

  // Called by each class's fields visitor while its object is visited.
  template <typename V>
  void operator()(const char*, V& value) {
    visit(value);
  }

 private:
  struct Work {
    void (*visit)(void* object, GraphPruner& pruner);
    const SaveClassEntry* entry;  // an instance's, else null
    void* object;
  };

  void queue(const SaveClassEntry* entry, const void* object) {
    work_.push_back({nullptr, entry, const_cast<void*>(object)});
  }
  void drain();

  // True when the link is to be removed.
  template <typename T>
  bool cuts(const T* p) {
    if (!p) return false;
    if constexpr (SharedContainer<T>) {
      if (seen_.insert(p).second)
        work_.push_back({[](void* o, GraphPruner& g) { g.visit(*static_cast<T*>(o)); }, nullptr,
                         const_cast<T*>(p)});
      return false;
    } else {
      HeldObject held = heldObject(typeKey<T>(), p);
      if (!held.entry) return false;
      if (held.object != start_ && rules_.cut && rules_.cut(*held.entry, held.object)) return true;
      if (seen_.insert(held.object).second && (!rules_.enter || rules_.enter(*held.entry, held.object)))
        queue(held.entry, held.object);
      return false;
    }
  }

  template <typename V>
  static constexpr bool IsPointer = requires { typename V::element_type; };
  template <typename V>
  static auto pointee(const V& v) {
    if constexpr (requires { v.lock(); })
      return v.lock();
    else
      return v;
  }
  template <typename T>
  bool cuts(const std::shared_ptr<T>& p) {
    return cuts(p.get());
  }

  template <typename V>
  bool cutsValue(V& v) {
    if constexpr (requires { typename V::element_type; v.lock(); }) {
      auto locked = v.lock();
      return cuts(locked.get());
    } else if constexpr (requires { typename V::element_type; v.get(); }) {
      return cuts(v.get());
    } else {
      visit(v);
      return false;
    }
  }

  template <typename V>
  void visit(V& v) {
    if constexpr (IsOptional<V>::value) {
      if (v && cutsValue(*v)) v.reset();
    } else if constexpr (IsVariant<V>::value) {
      bool cut = std::visit(
          [&](auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
              return false;
            else
              return cutsValue(held);
          },
          v);
      if (cut) v = V{};
    } else if constexpr (IsVector<V>::value) {
      if constexpr (!std::is_arithmetic_v<typename V::value_type>) {
        std::vector<typename V::value_type> kept;
        kept.reserve(v.size());
        for (auto& e : v)
          if (!cutsValue(e)) kept.push_back(std::move(e));
        v = std::move(kept);
      }
    } else if constexpr (IsSet<V>::value) {
      // Members are only looked at, never changed in place: that would
      // break the set's order.
      if constexpr (IsPointer<typename V::value_type>)
        for (auto it = v.begin(); it != v.end();) it = cuts(pointee(*it)) ? v.erase(it) : std::next(it);
    } else if constexpr (IsOrderedMap<V>::value) {
      using Key = std::remove_cv_t<typename V::value_type::first_type>;
      std::vector<Key> doomed;
      for (auto& [k, val] : v) {
        bool cut = false;
        if constexpr (IsPointer<Key>) cut = cuts(pointee(k));
        if (cutsValue(val) || cut) doomed.push_back(k);
      }
      for (const auto& k : doomed) v.erase(k);
    } else if constexpr (requires { typename V::element_type; }) {
      if (cutsValue(v)) v.reset();
    } else if constexpr (HasFields<V>) {
      V::fields(*this, v);
    }
  }

  PruneRules rules_;
  const void* start_ = nullptr;
  std::unordered_set<const void*> seen_;
  std::deque<Work> work_;
};

// Cuts, from everything reachable from start, the links the rules name.
template <typename T>
void pruneGraph(const std::shared_ptr<T>& start, PruneRules rules) {
  GraphPruner pruner(std::move(rules));
  pruner.run(start);
}

}  // namespace saves
