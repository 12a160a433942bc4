// The member tables behind name and number lookups, made from the lists of
// core/enums.h, in declaration order.
#include "core/enum_names.h"

#include <iterator>

#define AV_ENUM_ENTRY(member, number) {#member, number},
// table() returns one static EnumTable whose strings and member array are static too, so callers
// may keep the reference or a string_view from it. #Type and #member turn the identifiers into the
// text that lookups match, letter by letter.
#define AV_ENUM_TABLE(Type, saved, flags)                                       \
  namespace {                                                                   \
  constexpr EnumMember k##Type[] = {AV_ENUM_##Type(AV_ENUM_ENTRY)};             \
  }                                                                             \
  template <>                                                                   \
  const EnumTable& EnumTraits<Type>::table() {                                  \
    static const EnumTable t{#Type, saved, flags, k##Type, std::size(k##Type)}; \
    return t;                                                                   \
  }
AV_ENUMERATIONS(AV_ENUM_TABLE)

#define AV_ENUM_TABLE_OF(Type, saved, flags) &EnumTraits<Type>::table(),
const std::vector<const EnumTable*>& allEnums() {
  // Holds pointers to the static tables and owns none of them.
  static const std::vector<const EnumTable*> all{AV_ENUMERATIONS(AV_ENUM_TABLE_OF)};
  return all;
}
