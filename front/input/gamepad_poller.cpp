/*
 * Reads the pads once per poll and reports which controls went down or up since the last one. Each
 * pad's buttons and axes become tokens, through its profile if it has one and otherwise through
 * the standard layout, and the tokens of all pads merge into one list. poll compares that list
 * with down_, the list of the poll before, and then stores it there. Stick state is kept per pad,
 * because whether a direction counts depends on whether that stick already held it.
 */
#include "input/gamepad_poller.h"

#include <algorithm>
#include <cmath>

#include "input/pad_axes.h"
#include "input/pad_tokens.h"
#include "input/raw_watcher.h"

namespace input {
namespace {

constexpr std::array<const char*, 4> kLeftStick = {"Pad:LeftStickUp", "Pad:LeftStickDown", "Pad:LeftStickLeft",
                                                   "Pad:LeftStickRight"};

// Keeps a token single when two pads hold the same control, so it is released only after both let
// go.
void add(std::vector<std::string>& active, std::string token) {
  if (std::find(active.begin(), active.end(), token) == active.end()) active.push_back(std::move(token));
}

double axisAt(const page::PadState& pad, size_t i) {
  if (i >= pad.axes.size() || std::isnan(pad.axes[i])) return 0;
  return pad.axes[i];
}

// Any button can pass on its value alone here, unlike in standardLayout, where only buttons 6 and
// 7 can.
bool buttonActive(const page::PadState& pad, size_t i) {
  return i < pad.buttons.size() && (pad.buttons[i].pressed || pad.buttons[i].value > kPadButton);
}

// An axis of a profile, normalised from its rest and turned by its
// direction; a reference that is not valid, or past the pad's axes, reads
// as centred.
double profileAxis(const page::PadState& pad, const AxisReference& a) {
  if (!a.valid || static_cast<size_t>(a.index) >= pad.axes.size()) return 0;
  return normalizeAxis(pad.axes[static_cast<size_t>(a.index)], a.rest) * a.direction;
}

// Standard order first, so that what a poll reports is the same whatever
// order the pads and profiles named their controls in.
size_t orderOf(const std::string& token) {
  auto it = std::find(PAD_TOKENS.begin(), PAD_TOKENS.end(), token);
  return static_cast<size_t>(it - PAD_TOKENS.begin());
}

}  // namespace

void leftStickTokens(double x, double y, std::array<bool, 4>& held, std::vector<std::string>& active) {
  // Up, down, left and right, in the order of kLeftStick, with y positive upwards. For x 0 and y 1
  // the up value is 1, down is -1 and the other two are 0.
  const double values[4] = {y, -y, -x, x};
  for (size_t d = 0; d < 4; ++d) {
    // A held direction is judged by kPadRelease and a new one by kPadPress, so the answer depends
    // on the last poll.
    held[d] = held[d] ? values[d] >= kPadRelease : values[d] > kPadPress;
    if (held[d]) add(active, kLeftStick[d]);
  }
}

void rightStickTokens(double x, double y, std::optional<int>& sector, std::vector<std::string>& active) {
  double magnitude = std::hypot(x, y);
  bool on = magnitude > (sector ? kPadRelease : kPadPress);
  if (!on) {
    sector.reset();
    return;
  }
  // One sector at a time: when the stick turns without centring, poll reports the old token
  // released and the new one pressed together.
  sector = rightStickSector(x, y);
  add(active, std::string(rightStickToken(*sector)));
}

void GamepadPoller::track(const std::vector<page::PadState>& pads) {
  for (const auto& pad : pads) {
    if (known_.count(pad.index)) continue;
    known_[pad.index] = pad.id;
    ControllerStyle style = controllerStyleOf(pad.id);
    setCurrentControllerStyle(style);
    setPadConnected(true);
    // Called after the shared record is set, so the callback already sees the new style and
    // connection.
    if (onConnect) onConnect(style, pad.id);
  }
  for (auto it = known_.begin(); it != known_.end();) {
    bool present = std::any_of(pads.begin(), pads.end(), [&](const page::PadState& p) { return p.index == it->first; });
    if (present) {
      ++it;
      continue;
    }
    // Goes first, while the iterator still gives the index; a pad that returns under it starts
    // with fresh stick state.
    sticks_.erase(it->first);
    it = known_.erase(it);
  }
  // Runs once, when the last pad goes; one of two leaving changes neither the flag nor the style.
  if (known_.empty() && padConnected()) {
    setPadConnected(false);
    if (onDisconnect) onDisconnect();
  }
}

bool GamepadPoller::held(const std::string& token) const {
  return std::find(down_.begin(), down_.end(), token) != down_.end();
}

void GamepadPoller::standardLayout(const page::PadState& pad, Sticks& sticks, std::vector<std::string>& active) const {
  for (int i = 0; i < kPadButtonCount && static_cast<size_t>(i) < pad.buttons.size(); ++i) {
    const auto& b = pad.buttons[static_cast<size_t>(i)];
    // The triggers are analogue: a deep enough pull counts as a press.
    bool trigger = i == 6 || i == 7;
    if (b.pressed || (trigger && b.value > kPadButton)) add(active, std::string(*padButtonToken(i)));
  }
  // The standard layout counts down as positive on the vertical axes, so both are negated.
  leftStickTokens(axisAt(pad, 0), -axisAt(pad, 1), sticks.left, active);
  rightStickTokens(axisAt(pad, 2), -axisAt(pad, 3), sticks.right, active);
}

void GamepadPoller::profileLayout(const page::PadState& pad, const PadProfile& profile, Sticks& sticks,
                                  std::vector<std::string>& active) const {
  for (const auto& [name, source] : profile.controls) {
    if (!source) continue;
    std::string token = "Pad:" + name;
    size_t i = static_cast<size_t>(source->index);
    bool on = false;
    switch (source->kind) {
      case SourceKind::Button:
        on = buttonActive(pad, i);
        break;
      case SourceKind::Hat:
        on = i < pad.axes.size() && std::fabs(pad.axes[i] - source->value) <= kPadHatMatch;
        break;
      case SourceKind::Axis:
      case SourceKind::Trigger: {
        if (i >= pad.axes.size()) break;
        double v = normalizeAxis(pad.axes[i], source->rest) * source->direction;
        // held reads down_, which still has the previous poll's tokens, as poll replaces it only
        // at the end.
        double threshold = held(token) ? kPadRelease : source->kind == SourceKind::Trigger ? kPadButton : kPadPress;
        on = v > threshold;
        break;
      }
      case SourceKind::Invalid:
        break;
    }
    if (on) add(active, token);
  }
  StickReference none;
  const StickReference& left = profile.leftStick ? *profile.leftStick : none;
  const StickReference& right = profile.rightStick ? *profile.rightStick : none;
  leftStickTokens(profileAxis(pad, left.x), profileAxis(pad, left.y), sticks.left, active);
  rightStickTokens(profileAxis(pad, right.x), profileAxis(pad, right.y), sticks.right, active);
}

PadPoll GamepadPoller::poll() {
  page::PadReading reading = page::readGamepads();
  const std::vector<page::PadState>& pads = reading.pads;
  track(pads);
  if (rawPadWatcherInstalled()) feedRawPadWatcher(pads);
  std::vector<std::string> active;
  for (const auto& pad : pads) {
    Sticks& sticks = sticks_[pad.index];
    if (const PadProfile* profile = padProfileFor(pad.id)) {
      profileLayout(pad, *profile, sticks, active);
    } else {
      standardLayout(pad, sticks, active);
    }
  }
  std::stable_sort(active.begin(), active.end(),
                   [](const std::string& a, const std::string& b) { return orderOf(a) < orderOf(b); });
  PadPoll out;
  for (const auto& t : active)
    if (!held(t)) out.pressed.push_back(t);
  for (const auto& t : down_)
    if (std::find(active.begin(), active.end(), t) == active.end()) out.released.push_back(t);
  down_ = std::move(active);
  return out;
}

// The known pads are kept, so no connect callback follows, and a control still down is reported as
// pressed again by the next poll.
void GamepadPoller::reset() {
  down_.clear();
  sticks_.clear();
}

}  // namespace input
