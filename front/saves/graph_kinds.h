#pragma once
// The kinds of C++ value the save graph knows, told apart by type: scalars,
// texts, enumerations, optionals (empty: the field is absent), lists,
// ordered maps, sets, instants, shared and weak pointers, registered
// classes (a saveClass name and a fields visitor) and plain records (a
// fields visitor and no name).
#include <chrono>
#include <memory>
#include <optional>
#include <variant>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ordered_map.h"

namespace saves {

// A moment in time, saved as ISO 8601 text.
using SaveInstant = std::chrono::sys_time<std::chrono::milliseconds>;

// Answers every field call, to ask whether a type has a fields visitor.
struct FieldProbe {
  template <typename V>
  void operator()(const char*, V&) {}
};

template <typename T>
concept HasFields = requires(FieldProbe& p, T& t) { T::fields(p, t); };

template <typename T>
concept SavedClass = HasFields<T> && requires { T::saveClass; };

template <typename T>
concept PlainRecord = HasFields<T> && !SavedClass<T>;

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct IsOrderedMap : std::false_type {};
template <typename K, typename V, typename H>
struct IsOrderedMap<core::OrderedMap<K, V, H>> : std::true_type {};

template <typename T>
struct IsSet : std::false_type {};
template <typename T, typename C, typename A>
struct IsSet<std::set<T, C, A>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A value that is one of several kinds (a target that is a creature, an
// item or nothing): written as the value it holds, nothing as null.
template <typename T>
struct IsVariant : std::false_type {};
template <typename... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

// Containers that a shared pointer may hold as one shared list, map or set.
template <typename T>
concept SharedContainer = IsVector<T>::value || IsOrderedMap<T>::value || IsSet<T>::value;

}  // namespace saves
