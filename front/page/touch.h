#pragma once
// Touches on the page: touch start, move, end and cancel heard on the
// document (or an element) without passive handling, so that a listener
// that takes them may keep the browser from scrolling and zooming.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "page/document.h"

namespace page {

struct TouchSpot {
  int64_t id = 0;  // the touch's identifier
  double x = 0;    // page position
  double y = 0;
};

struct TouchEvent {
  std::string type;  // "start", "move", "end" or "cancel"
  std::vector<TouchSpot> changed;
  double time = 0;  // the event's time stamp, ms
};

// Calls listener for every touch event; while the listener takes touches,
// each event's default is kept from happening.
using TouchListenerId = int32_t;
TouchListenerId listenToTouches(std::optional<Element> target, std::function<void(const TouchEvent&)> listener);
void setTouchesTaken(TouchListenerId id, bool taking);
void stopListeningToTouches(TouchListenerId id);

}  // namespace page
