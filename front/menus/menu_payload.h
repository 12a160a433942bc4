#pragma once
// What a menu row stands for: an actor, an item, a spell, an ability, a
// record, an enumeration member, or nothing. Objects of the game are held
// weakly, since the menu does not own them: a key that was used up or an
// item that was sold while its menu stayed open reads as nothing, and no
// row ever points at an object that is gone. Records and members are plain
// values the row keeps.
#include <memory>
#include <type_traits>
#include <utility>

namespace menus {

enum class PayloadKind { None, Actor, Item, Spell, Ability, Record, Member };

// The kind a payload of type T has: a member for enumerations, a record
// otherwise. The owners of actors, items, spells and abilities specialise
// it beside their classes.
template <typename T>
struct PayloadKindOf {
  static constexpr PayloadKind value = std::is_enum_v<T> ? PayloadKind::Member : PayloadKind::Record;
};

namespace detail {
// One address per type, usable with types that are only declared.
template <typename T>
const void* payloadTag() {
  static const char tag = 0;
  return &tag;
}
}  // namespace detail

class MenuPayload {
 public:
  MenuPayload() = default;

  // An object of the game, held weakly.
  template <typename T>
  static MenuPayload object(const std::shared_ptr<T>& object, PayloadKind kind = PayloadKindOf<T>::value) {
    MenuPayload p;
    if (!object) return p;
    p.kind_ = kind;
    p.type_ = detail::payloadTag<T>();
    p.weak_ = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(object));
    p.weakHeld_ = true;
    return p;
  }
  // A value the row keeps.
  template <typename T>
  static MenuPayload value(T value, PayloadKind kind = PayloadKindOf<T>::value) {
    MenuPayload p;
    p.kind_ = kind;
    p.type_ = detail::payloadTag<T>();
    p.owned_ = std::make_shared<T>(std::move(value));
    return p;
  }
  // object() for shared pointers, value() for the rest.
  template <typename T>
  static MenuPayload of(T element) {
    if constexpr (IsShared<T>::value) {
      return object(element);
    } else {
      return value(std::move(element));
    }
  }

  // None when empty or when the object is gone.
  PayloadKind kind() const { return alive() ? kind_ : PayloadKind::None; }
  bool empty() const { return kind() == PayloadKind::None; }

  // The object or value when it is a T and still there, else null.
  template <typename T>
  std::shared_ptr<T> get() const {
    if (type_ != detail::payloadTag<T>()) return nullptr;
    std::shared_ptr<void> held = weakHeld_ ? weak_.lock() : owned_;
    return std::static_pointer_cast<T>(held);
  }

 private:
  template <typename T>
  struct IsShared : std::false_type {};
  template <typename T>
  struct IsShared<std::shared_ptr<T>> : std::true_type {};

  bool alive() const { return weakHeld_ ? !weak_.expired() : owned_ != nullptr; }

  PayloadKind kind_ = PayloadKind::None;
  const void* type_ = nullptr;
  bool weakHeld_ = false;
  std::weak_ptr<void> weak_;
  std::shared_ptr<void> owned_;
};

}  // namespace menus
