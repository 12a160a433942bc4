#pragma once
// Untreated pad movements for the pad set-up and the controller test: which
// button or axis moved, before any layout names it. Each pad's axes are
// first watched at rest for a while, so that an axis that never keeps still
// is set aside instead of reported again and again.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page/gamepads.h"

namespace input {

// The watcher's figures, in polls (one per game step) and axis units.
inline constexpr int kRawCalibrationPolls = 15;
inline constexpr double kRawCalibrationAbort = 0.6;   // a push this far from rest ends calibrating
inline constexpr double kRawRestlessRange = 0.5;      // a wider rest range makes the axis restless
inline constexpr double kRawRestMargin = 0.35;        // the rest zone: the rest range widened by this
inline constexpr double kRawSteadyStep = 0.05;        // a smaller move between polls keeps it steady
inline constexpr int kRawSteadyPolls = 18;            // steady polls before a report
inline constexpr double kRawDrift = 0.12;             // a creep this far from the window's start
inline constexpr int kRawRerestPolls = 5;             // steady polls at rest that take a new rest
inline constexpr double kRawReportStep = 0.2;         // a report must lie this far from the last
inline constexpr int kRawButtonPolls = 8;             // polls a button is held before a report
inline constexpr double kRawButtonValue = 0.5;

struct RawMovement {
  std::string id;    // the pad's id
  std::string kind;  // "button" or "axis"
  int32_t index = 0;
  double value = 0;
  double rest = 0;   // the axis's resting value (0 for a button)
};

struct RestlessAxis {
  int32_t index = 0;
  double low = 0, high = 0;  // the range it wandered over at rest
};

struct RawPadWatcher {
  std::function<void(const RawMovement&)> moved;
  std::function<void(const std::string& padId, const std::vector<RestlessAxis>&)> calibrated;  // optional
  std::function<void(const std::string& padId)> quiet;                                          // optional
  std::function<bool(const std::string& padId, int32_t axis)> ignoreAxis;                       // optional
};

// Installs a watcher, or removes it with nothing; either forgets every
// pad's raw state.
void setRawPadWatcher(std::optional<RawPadWatcher> watcher);
bool rawPadWatcherInstalled();
// Every pad starts afresh at its values of the next poll and calibrates
// again (the pad set-up does so when it starts listening).
void restRawPads();
// One poll's pads (the poller calls it while a watcher is installed).
void feedRawPadWatcher(const std::vector<page::PadState>& pads);

}  // namespace input
