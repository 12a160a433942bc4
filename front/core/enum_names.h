#pragma once
// Member names from numbers and numbers from names, for every enumeration.
// A number that names no member has no name; callers that speak such a
// value fall back as the text lookup does for a missing key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/enums.h"

struct EnumMember {
  std::string_view name;
  int32_t value;
};

struct EnumTable {
  std::string_view name;
  bool saved;  // reaches saves as numbers
  bool flags;  // bit flags combined with |
  const EnumMember* members;
  size_t count;

  std::optional<std::string_view> nameOf(int32_t value) const {
    for (size_t i = 0; i < count; ++i)
      if (members[i].value == value) return members[i].name;
    return std::nullopt;
  }
  std::optional<int32_t> valueOf(std::string_view member) const {
    for (size_t i = 0; i < count; ++i)
      if (members[i].name == member) return members[i].value;
    return std::nullopt;
  }
};

template <typename E>
struct EnumTraits {
  static const EnumTable& table();
};
// Each enumeration's table is made in core/enum_tables.cpp.
#define AV_ENUM_TRAITS(Type, saved, flags) \
  template <>                              \
  const EnumTable& EnumTraits<Type>::table();
AV_ENUMERATIONS(AV_ENUM_TRAITS)
#undef AV_ENUM_TRAITS

// Every enumeration's table, in declaration order.
const std::vector<const EnumTable*>& allEnums();

template <typename E>
std::optional<std::string_view> enumName(E value) {
  return EnumTraits<E>::table().nameOf(static_cast<int32_t>(value));
}

template <typename E>
std::optional<E> enumFromName(std::string_view name) {
  auto v = EnumTraits<E>::table().valueOf(name);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}

// The member with this number, or nothing (stored numbers are outside input).
template <typename E>
std::optional<E> enumFromNumber(int32_t number) {
  if (!EnumTraits<E>::table().nameOf(number)) return std::nullopt;
  return static_cast<E>(number);
}

template <typename E>
constexpr int32_t enumNumber(E value) {
  return static_cast<int32_t>(value);
}
