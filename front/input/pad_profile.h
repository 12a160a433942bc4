#pragma once
// A recorded mapping for a pad without the standard layout: which of its
// buttons and axes stands for each control. Profiles come from the stored
// preferences unchecked, so every source is checked once on reading and a
// bad one reads as a control that is never active.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/ordered_map.h"

namespace input {

enum class SourceKind {
  Button,   // a button by index
  Hat,      // one value of a hat axis
  Axis,     // one direction of an axis
  Trigger,  // an axis read as a trigger
  Invalid,  // anything else: never active
};

struct ControlSource {
  SourceKind kind = SourceKind::Invalid;
  int32_t index = 0;   // checked: 0 or more, whole
  double value = 0;    // hat: the axis value of this direction
  int direction = 1;   // axis and trigger: +1 or -1
  double rest = 0;     // axis and trigger: the value at rest
};

struct AxisReference {
  bool valid = false;  // false reads as centred
  int32_t index = 0;
  int direction = 1;
  double rest = 0;
};

struct StickReference {
  AxisReference x, y;  // y: up positive once multiplied by its direction
};

struct PadProfile {
  std::string id;
  // Control name (a pad token without "Pad:") to its source, or nothing
  // for a control left out, in recorded order.
  core::OrderedMap<std::string, std::optional<ControlSource>> controls;
  std::optional<StickReference> leftStick, rightStick;
};

// Reads one stored profile; never throws. Fields that are absent or of the
// wrong kind read as sources that are never active.
PadProfile padProfileFromJson(const std::string& id, const nlohmann::ordered_json& stored);

// Replaces the installed profiles with those of the stored map from pad id
// to profile; anything but an object installs none.
void setPadProfiles(const nlohmann::ordered_json& byId);
// The installed profile of a pad id, or null.
const PadProfile* padProfileFor(std::string_view padId);
void resetPadProfiles();

}  // namespace input
