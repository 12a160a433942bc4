/*
 * Turns stored JSON into pad profiles and keeps them in one map by pad id, which the lookup reads.
 * Wrongly shaped entries become sources or axes that match nothing, so one bad control leaves the
 * rest of its profile usable. Setting profiles replaces the whole map, and a reset hook empties
 * it.
 */
#include "input/pad_profile.h"

#include <cmath>
#include <map>

#include "core/global_reset.h"

namespace input {
namespace {

using Json = nlohmann::ordered_json;

// Pads have a few dozen controls at most; a larger index is no pad's.
constexpr double kMaxIndex = 1024;

std::optional<double> finiteNumber(const Json& record, const char* key) {
  auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return std::nullopt;
  double v = it->get<double>();
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int32_t> indexOf(const Json& record) {
  auto v = finiteNumber(record, "index");
  // 3.0 passes, while 2.5, -1 and 1024 are refused. The range test also has to come before the
  // cast, which is undefined for a number too large for int32_t.
  if (!v || *v < 0 || *v >= kMaxIndex || std::floor(*v) != *v) return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<int> directionOf(const Json& record) {
  auto v = finiteNumber(record, "direction");
  if (!v || (*v != 1 && *v != -1)) return std::nullopt;
  return *v > 0 ? 1 : -1;
}

// The kind is set after the fields it needs have been read, so an incomplete source keeps its
// default kind even though its index may already be filled in.
ControlSource sourceOf(const Json& stored) {
  ControlSource s;
  if (!stored.is_object()) return s;
  auto kind = stored.find("kind");
  auto index = indexOf(stored);
  if (kind == stored.end() || !kind->is_string() || !index) return s;
  const std::string& k = kind->get_ref<const std::string&>();
  s.index = *index;
  if (k == "button") {
    s.kind = SourceKind::Button;
  } else if (k == "hat") {
    auto value = finiteNumber(stored, "value");
    if (!value) return s;
    s.value = *value;
    s.kind = SourceKind::Hat;
  } else if (k == "axis" || k == "trigger") {
    auto direction = directionOf(stored);
    auto rest = finiteNumber(stored, "rest");
    if (!direction || !rest) return s;
    s.direction = *direction;
    s.rest = *rest;
    s.kind = k == "axis" ? SourceKind::Axis : SourceKind::Trigger;
  }
  return s;
}

AxisReference axisOf(const Json& record, const char* key) {
  AxisReference a;
  auto it = record.find(key);
  if (it == record.end() || !it->is_object()) return a;
  auto index = indexOf(*it);
  auto direction = directionOf(*it);
  auto rest = finiteNumber(*it, "rest");
  // An axis is valid as a whole or not at all, so stickSide can rely on its fields once it has
  // tested valid.
  if (!index || !direction || !rest) return a;
  a = {true, *index, *direction, *rest};
  return a;
}

std::optional<StickReference> stickOf(const Json& stored, const char* key) {
  auto it = stored.find(key);
  if (it == stored.end() || !it->is_object()) return std::nullopt;
  return StickReference{axisOf(*it, "x"), axisOf(*it, "y")};
}

// std::less<> lets find take a string_view without building a string. The local static is built on
// first use, whatever the order of other static objects.
std::map<std::string, PadProfile, std::less<>>& installed() {
  static std::map<std::string, PadProfile, std::less<>> p;
  return p;
}

}  // namespace

PadProfile padProfileFromJson(const std::string& id, const Json& stored) {
  PadProfile p;
  p.id = id;
  if (!stored.is_object()) return p;
  auto controls = stored.find("controls");
  if (controls != stored.end() && controls->is_object()) {
    for (const auto& [name, source] : controls->items()) {
      // A null keeps the control's name in the profile with no source, and throughProfile skips
      // it.
      if (source.is_null()) {
        p.controls.set(name, std::nullopt);
      } else {
        p.controls.set(name, sourceOf(source));
      }
    }
  }
  p.leftStick = stickOf(stored, "leftStick");
  p.rightStick = stickOf(stored, "rightStick");
  return p;
}

void setPadProfiles(const Json& byId) {
  installed().clear();
  if (!byId.is_object()) return;
  for (const auto& [id, stored] : byId.items()) installed().emplace(id, padProfileFromJson(id, stored));
}

// The pointer leads into the map, so it must not be kept across setPadProfiles or
// resetPadProfiles.
const PadProfile* padProfileFor(std::string_view padId) {
  auto it = installed().find(padId);
  return it == installed().end() ? nullptr : &it->second;
}

void resetPadProfiles() { installed().clear(); }

namespace {
// Put back as the module found it between tests.
const core::ResetHook kReset([] { resetPadProfiles(); });
}  // namespace

}  // namespace input
