/*
 * Feeds the page's touch events to a gesture recognizer while touch play is on. The enabled flag
 * decides whether events get through, and the listener exists only between attach and dispose.
 */
#include "input/touch_play.h"

#include "saves/host_flags.h"

namespace input {

TouchPlay::TouchPlay(std::function<void()> onTouch, std::function<void(const std::string&)> onGesture,
                     GestureTimers timers)
    : recognizer_(std::move(timers)) {
  recognizer_.onTouch = std::move(onTouch);
  recognizer_.onGesture = std::move(onGesture);
}

TouchPlay::~TouchPlay() { dispose(); }

void TouchPlay::setEnabled(bool on) {
  enabled_ = on;
  saves::setTouchPlay(on);
  page::documentBody().toggleClass("touch-play", on);
  // Without a listener there is nothing to tell yet; attach passes the flag on itself, so the two
  // calls may come in either order.
  if (listener_) page::setTouchesTaken(*listener_, on);
  if (!on) recognizer_.cancel();
}

void TouchPlay::attach(std::optional<page::Element> target) {
  if (listener_) return;
  // The callback holds this object's address, so the listener must be stopped before the object
  // goes; the destructor does so through dispose.
  listener_ = page::listenToTouches(target, [this](const page::TouchEvent& e) { onEvent(e); });
  page::setTouchesTaken(*listener_, enabled_);
}

void TouchPlay::dispose() {
  if (!listener_) return;
  page::stopListeningToTouches(*listener_);
  listener_.reset();
  recognizer_.cancel();
}

void TouchPlay::onEvent(const page::TouchEvent& e) {
  if (!enabled_) return;
  std::vector<TouchPoint> touches;
  for (const page::TouchSpot& s : e.changed) touches.push_back({s.id, s.x, s.y});
  if (e.type == "start") {
    recognizer_.start(touches, e.time);
  } else if (e.type == "move") {
    recognizer_.move(touches);
  } else if (e.type == "end") {
    recognizer_.end(touches, e.time);
  } else if (e.type == "cancel") {
    recognizer_.cancel();
  }
}

}  // namespace input
