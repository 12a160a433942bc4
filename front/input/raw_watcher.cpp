/*
 * Turns polled pad state into distinct events for one installed watcher: a button held down, an
 * axis settled away from rest, calibration done, and the pad gone quiet. A pad's first poll only
 * records a baseline; later polls calibrate its axes and then judge movement against the range
 * seen at rest. The watcher's functions may remove or replace the watcher or reset the pads in
 * mid-poll, so a generation counter is checked after the event calls and the poll stops when it
 * has changed.
 */
#include "input/raw_watcher.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <map>
#include <memory>

#include "core/global_reset.h"

namespace input {
namespace {

struct AxisState {
  double rest = 0;  // the value at the start of calibration
  double low = 0, high = 0;
  // Polls still to come before the rest range from low to high is fixed.
  int calibrationLeft = kRawCalibrationPolls;
  bool calibrating = true;
  bool restless = false;
  double last = 0;
  // The value when the axis last jumped. Comparing with it reveals a creep made of steps too small
  // to reset steady.
  double windowStart = 0;
  int steady = 0;
  double lastReported = 0;
};

struct PadRaw {
  std::string id;
  std::vector<AxisState> axes;
  std::vector<int> buttonPolls;
  bool announced = false;  // calibrated was told
  bool quiet = false;
};

struct Watch {
  std::shared_ptr<const RawPadWatcher> watcher;
  std::map<int32_t, PadRaw> pads;  // by pad slot
  // Grows whenever the raw state is forgotten, so that a poll whose call
  // made the watcher forget stops before it touches the old state.
  uint64_t generation = 0;
};

Watch& watch() {
  static Watch w;
  return w;
}

double axisValue(const page::PadState& pad, size_t i) {
  double v = pad.axes[i];
  // NaN fails every comparison and would upset the range and steadiness tests, so it reads as
  // centred.
  return std::isnan(v) ? 0 : v;
}

bool buttonDown(const page::PadButtonState& b) { return b.pressed || b.value > kRawButtonValue; }

PadRaw freshState(const page::PadState& pad) {
  PadRaw r;
  r.id = pad.id;
  r.buttonPolls.assign(pad.buttons.size(), 0);
  for (size_t i = 0; i < pad.axes.size(); ++i) {
    AxisState a;
    double v = axisValue(pad, i);
    a.rest = a.low = a.high = a.last = a.windowStart = a.lastReported = v;
    r.axes.push_back(a);
  }
  return r;
}

bool inRestZone(const AxisState& a, double v) { return v >= a.low - kRawRestMargin && v <= a.high + kRawRestMargin; }

// At rest means steady for long enough, without creeping, and inside the calibrated range plus its
// margin.
bool settledAtRest(const AxisState& a, double v) {
  return a.steady >= kRawRerestPolls && std::fabs(v - a.windowStart) <= kRawDrift && inRestZone(a, v);
}

// One poll of a pad already known; false when a call of the watcher made
// it forget its state (or removed it), so that the rest of the poll is
// dropped.
bool pollPad(const RawPadWatcher& w, PadRaw& r, const page::PadState& pad) {
  const uint64_t generation = watch().generation;
  auto stillInstalled = [&] { return watch().generation == generation; };
  for (size_t i = 0; i < pad.buttons.size() && i < r.buttonPolls.size(); ++i) {
    if (!buttonDown(pad.buttons[i])) {
      r.buttonPolls[i] = 0;
      continue;
    }
    // Equality reports a held button once per press; the count starts again only after it is let
    // go.
    if (++r.buttonPolls[i] == kRawButtonPolls && w.moved) {
      w.moved({r.id, "button", static_cast<int32_t>(i), pad.buttons[i].value, 0});
      if (!stillInstalled()) return false;
    }
  }
  std::vector<bool> ignored(r.axes.size(), false);
  for (size_t i = 0; i < r.axes.size(); ++i) {
    if (i >= pad.axes.size()) continue;
    // An ignored axis is not updated at all, and below it holds up neither the calibrated nor the
    // quiet report.
    if (w.ignoreAxis && w.ignoreAxis(r.id, static_cast<int32_t>(i))) {
      ignored[i] = true;
      continue;
    }
    AxisState& a = r.axes[i];
    double v = axisValue(pad, i);
    if (std::fabs(v - a.last) < kRawSteadyStep) {
      ++a.steady;
    } else {
      a.steady = 0;
      a.windowStart = v;
    }
    a.last = v;
    if (a.calibrating) {
      // A large push ends calibration early and is kept out of the range, so a stick moved too
      // soon does not widen its own rest zone.
      bool pushed = std::fabs(v - a.rest) > kRawCalibrationAbort;
      if (!pushed) {
        a.low = std::min(a.low, v);
        a.high = std::max(a.high, v);
      }
      if (pushed || --a.calibrationLeft <= 0) {
        a.calibrating = false;
        // An axis that wandered this far while calibrating is treated as noise and reports no
        // movement until the state is forgotten.
        a.restless = a.high - a.low > kRawRestlessRange;
      }
      continue;
    }
    if (a.restless || a.steady == 0) continue;
    if (a.steady >= kRawSteadyPolls && std::fabs(v - a.windowStart) > kRawDrift) {
      // A slow creep is no movement: watch it afresh from here.
      a.windowStart = v;
      a.steady = 0;
      continue;
    }
    if (inRestZone(a, v)) {
      // Only a settled return to rest resets lastReported, so the same push can be reported again
      // afterwards.
      if (settledAtRest(a, v)) a.lastReported = v;
    } else if (a.steady == kRawSteadyPolls && std::fabs(v - a.lastReported) >= kRawReportStep) {
      a.lastReported = v;
      if (w.moved) {
        // The rest value handed on is the middle of the calibrated range: -1.0 to -0.9 gives
        // -0.95.
        w.moved({r.id, "axis", static_cast<int32_t>(i), v, (a.low + a.high) / 2});
        if (!stillInstalled()) return false;
      }
    }
  }
  bool calibrating = false;
  for (size_t i = 0; i < r.axes.size(); ++i) calibrating = calibrating || (!ignored[i] && r.axes[i].calibrating);
  if (!r.announced && !calibrating) {
    r.announced = true;
    if (w.calibrated) {
      std::vector<RestlessAxis> restless;
      for (size_t i = 0; i < r.axes.size(); ++i)
        if (r.axes[i].restless) restless.push_back({static_cast<int32_t>(i), r.axes[i].low, r.axes[i].high});
      w.calibrated(r.id, restless);
      if (!stillInstalled()) return false;
    }
  }
  bool quiet = !calibrating;
  // Ignored, restless and absent axes are passed over, as they might never settle.
  for (size_t i = 0; quiet && i < r.axes.size(); ++i) {
    if (i >= pad.axes.size() || ignored[i] || r.axes[i].restless) continue;
    quiet = settledAtRest(r.axes[i], axisValue(pad, i));
  }
  for (const auto& b : pad.buttons) quiet = quiet && !buttonDown(b);
  // Quiet is told only on the change, so a pad left alone does not report it on each poll.
  bool becameQuiet = quiet && !r.quiet;
  r.quiet = quiet;
  if (becameQuiet && w.quiet) {
    w.quiet(r.id);
    if (!stillInstalled()) return false;
  }
  return true;
}

}  // namespace

// Changing the watcher also forgets the pads, so the next one begins with a fresh calibration.
void setRawPadWatcher(std::optional<RawPadWatcher> watcher) {
  watch().pads.clear();
  ++watch().generation;
  watch().watcher = watcher ? std::make_shared<const RawPadWatcher>(std::move(*watcher)) : nullptr;
}

bool rawPadWatcherInstalled() { return watch().watcher != nullptr; }

// Keeps the watcher. Each pad takes a new baseline at the next poll and goes through calibration
// again.
void restRawPads() {
  watch().pads.clear();
  ++watch().generation;
}

void feedRawPadWatcher(const std::vector<page::PadState>& pads) {
  // Held for the whole poll: a call may remove or replace the watcher.
  std::shared_ptr<const RawPadWatcher> w = watch().watcher;
  if (!w) return;
  // Forgets slots that have gone, so a pad that comes back is calibrated anew.
  for (auto it = watch().pads.begin(); it != watch().pads.end();) {
    bool present = std::any_of(pads.begin(), pads.end(), [&](const page::PadState& p) { return p.index == it->first; });
    it = present ? std::next(it) : watch().pads.erase(it);
  }
  for (const auto& pad : pads) {
    auto it = watch().pads.find(pad.index);
    // Another id in a known slot is a different pad, so the old state must not be applied to it.
    if (it == watch().pads.end() || it->second.id != pad.id) {
      watch().pads[pad.index] = freshState(pad);
      continue;
    }
    // After a reset the iterator points into cleared state, so the remaining pads wait for the
    // next poll.
    if (!pollPad(*w, it->second, pad)) return;
  }
}

namespace {
// Put back as the module found it between tests.
const core::ResetHook kReset([] { setRawPadWatcher(std::nullopt); });
}  // namespace

}  // namespace input
