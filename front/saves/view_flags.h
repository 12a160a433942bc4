#pragma once
// The display flags of this device: whether the dungeon picture is shown,
// whether it moves in first person, and whether swipes scroll. They belong
// to the device, not to the player's record: they are kept in the page's
// own local storage (the edition's prefix and "view", "firstPerson" or
// "scrollSwipes", as "1" or "0"), never in the store, even inside the host.
#include <functional>
#include <optional>

namespace saves {

struct ViewFlags {
  bool view = false;
  bool firstPerson = true;
  bool scrollSwipes = false;
  bool operator==(const ViewFlags& other) const = default;
};

// The flags a change names; the others stay as they are.
struct ViewFlagsPatch {
  std::optional<bool> view = std::nullopt;
  std::optional<bool> firstPerson = std::nullopt;
  std::optional<bool> scrollSwipes = std::nullopt;
};

// The flags, read from the page's storage on first use: each stored "1"
// is on, any other stored text off, and a flag with nothing stored keeps
// this system's default (the picture shown, not in first person, on a
// phone or tablet; hidden and in first person elsewhere).
const ViewFlags& viewFlags();
// Lays the patch over the flags, writes each flag it names (a storage
// failure is ignored) and tells every listener once.
void setViewFlags(const ViewFlagsPatch& patch);
// Adds a listener of changes; the returned function removes it.
std::function<void()> onViewFlagsChange(std::function<void(const ViewFlags&)> listener);

}  // namespace saves
