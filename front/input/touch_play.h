#pragma once
// Touch play, on phones only: touches on the document turned into gestures
// while it is on. Switching it on sets the touch-play flag and marks the
// page's body "touch-play"; switching it off drops a gesture in progress.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "input/gestures.h"
#include "page/document.h"
#include "page/touch.h"

namespace input {

class TouchPlay {
 public:
  TouchPlay(std::function<void()> onTouch, std::function<void(const std::string& gesture)> onGesture,
            GestureTimers timers = pageTimers());
  ~TouchPlay();
  TouchPlay(const TouchPlay&) = delete;
  TouchPlay& operator=(const TouchPlay&) = delete;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Listens on the target, the document when none is given.
  void attach(std::optional<page::Element> target = std::nullopt);
  void dispose();

 private:
  void onEvent(const page::TouchEvent& event);

  GestureRecognizer recognizer_;
  bool enabled_ = false;
  std::optional<page::TouchListenerId> listener_;
};

}  // namespace input
