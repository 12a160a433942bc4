#pragma once
// Reads the connected pads once per step and turns their buttons and sticks
// into held pad tokens: the standard layout, or a pad's recorded profile.
// Pads never repeat: a token held down is one press.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "input/controller_style.h"
#include "input/pad_profile.h"
#include "page/gamepads.h"

namespace input {

struct PadPoll {
  std::vector<std::string> pressed;   // tokens active now and not at the last poll
  std::vector<std::string> released;  // active then and not now
};

class GamepadPoller {
 public:
  // Reads the pads, follows their connections, feeds the raw watcher when
  // one is installed, and reports what changed since the last poll.
  PadPoll poll();
  // Forgets the held tokens and the stick state (the window lost focus).
  void reset();
  bool connected() const { return !known_.empty(); }
  // The tokens held, in the standard order.
  const std::vector<std::string>& down() const { return down_; }

  // A pad seen for the first time, with its style and id.
  std::function<void(ControllerStyle, const std::string&)> onConnect;
  // The last pad went.
  std::function<void()> onDisconnect;

 private:
  struct Sticks {
    std::array<bool, 4> left{};  // up, down, left, right
    std::optional<int> right;    // the right stick's sector
  };
  void track(const std::vector<page::PadState>& pads);
  bool held(const std::string& token) const;
  void standardLayout(const page::PadState& pad, Sticks& sticks, std::vector<std::string>& active) const;
  void profileLayout(const page::PadState& pad, const PadProfile& profile, Sticks& sticks,
                     std::vector<std::string>& active) const;

  std::vector<std::string> down_;
  std::map<int32_t, std::string> known_;  // pad slot to its id
  std::map<int32_t, Sticks> sticks_;
};

// The stick tokens of one stick position, up positive, through the pad's
// stick state (left directions held, the right stick's sector).
void leftStickTokens(double x, double y, std::array<bool, 4>& held, std::vector<std::string>& active);
void rightStickTokens(double x, double y, std::optional<int>& sector, std::vector<std::string>& active);

}  // namespace input
