/*
 * Follows touches from the first finger down to the last finger up, then reports at most one
 * gesture. start opens the gesture and arms the long press, move and end update each finger's
 * track and the first finger's path, and decide runs once no finger is down. The long press
 * reports earlier, from its timer, and sets pressed_ so that decide stays silent afterwards.
 */
#include "input/gestures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "page/clock.h"

namespace input {
namespace {

const char* dominant(double dx, double dy) {
  // A tie counts as vertical: dx 30 with dy 30 gives Down, since y grows downwards.
  if (std::abs(dx) > std::abs(dy)) return dx < 0 ? "Left" : "Right";
  return dy < 0 ? "Up" : "Down";
}

}  // namespace

GestureTimers pageTimers() {
  return {[](std::function<void()> fn, double ms) { return static_cast<int32_t>(page::setTimeout(std::move(fn), ms)); },
          [](int32_t id) { page::clearTimeout(id); }};
}

GestureRecognizer::GestureRecognizer(GestureTimers timers) : timers_(std::move(timers)) {}

GestureRecognizer::~GestureRecognizer() { stopTimer(); }

void GestureRecognizer::stopTimer() {
  if (timer_ && timers_.clear) timers_.clear(*timer_);
  timer_.reset();
}

void GestureRecognizer::report(const std::string& gesture) {
  if (onGesture) onGesture(gesture);
}

void GestureRecognizer::start(const std::vector<TouchPoint>& touches, double time) {
  if (touches.empty()) return;
  if (down_.empty()) {
    tracks_.clear();
    startTime_ = time;
    moved_ = pressed_ = cancelled_ = false;
    fingers_ = 0;
    firstId_ = touches.front().id;
    path_ = {{touches.front().x, touches.front().y}};
    if (onTouch) onTouch();
  }
  for (const TouchPoint& t : touches) {
    tracks_[t.id] = {t.x, t.y, t.x, t.y};
    down_[t.id] = true;
  }
  // Keeps the most fingers down at once, so a two-finger gesture stays one after the first finger
  // lifts.
  fingers_ = std::max(fingers_, down_.size());
  if (down_.size() == 1 && !moved_) {
    if (!timer_ && timers_.set) {
      std::weak_ptr<bool> alive = alive_;
      timer_ = timers_.set(
          [this, alive] {
            // Tested before any member is touched, because the recogniser may be gone when the
            // timer runs.
            if (alive.expired()) return;
            timer_.reset();
            if (down_.size() == 1 && !moved_ && !cancelled_) {
              pressed_ = true;
              report("longPress");
            }
          },
          kGestureThresholds.longPress);
    }
  } else {
    stopTimer();
  }
}

void GestureRecognizer::move(const std::vector<TouchPoint>& touches) {
  for (const TouchPoint& t : touches) {
    auto it = tracks_.find(t.id);
    if (it == tracks_.end() || !down_.count(t.id)) continue;
    it->second.x = t.x;
    it->second.y = t.y;
    if (t.id == firstId_) path_.push_back({t.x, t.y});
    if (std::hypot(t.x - it->second.startX, t.y - it->second.startY) > kGestureThresholds.slop) {
      // Stays set for the rest of the gesture: a finger that returns to its start makes neither a
      // tap nor a long press.
      moved_ = true;
      stopTimer();
    }
  }
}

void GestureRecognizer::end(const std::vector<TouchPoint>& touches, double time) {
  if (down_.empty()) return;
  for (const TouchPoint& t : touches) {
    auto it = tracks_.find(t.id);
    if (it == tracks_.end() || !down_.erase(t.id)) continue;
    it->second.x = t.x;
    it->second.y = t.y;
    if (t.id == firstId_) path_.push_back({t.x, t.y});
    if (std::hypot(t.x - it->second.startX, t.y - it->second.startY) > kGestureThresholds.slop) moved_ = true;
  }
  if (down_.empty()) {
    stopTimer();
    decide(time);
  }
}

void GestureRecognizer::cancel() {
  cancelled_ = true;
  stopTimer();
  // With no finger down, later end calls for these touches return at once, and the next start
  // begins a new gesture.
  down_.clear();
  tracks_.clear();
}

void GestureRecognizer::decide(double time) {
  const GestureThresholds& th = kGestureThresholds;
  if (pressed_ || cancelled_ || fingers_ > 2 || tracks_.empty()) return;
  double dx = 0, dy = 0;
  // The movement is averaged over the touches: two fingers going 60 px apart in opposite
  // directions give 0, so a pinch is no swipe.
  for (const auto& [id, t] : tracks_) {
    dx += t.x - t.startX;
    dy += t.y - t.startY;
  }
  dx /= static_cast<double>(tracks_.size());
  dy /= static_cast<double>(tracks_.size());
  double duration = time - startTime_;
  // Tested before the swipe, because a back stroke also covers swipe distance: 100 px down and 100
  // px left end about 141 px from the start.
  if (fingers_ == 1 && moved_ && duration <= th.backTime && strokeTurn(path_) == "downLeft") {
    report("back");
    return;
  }
  if (std::hypot(dx, dy) >= th.swipeDistance && duration <= th.swipeTime) {
    std::string name = std::string("swipe") + dominant(dx, dy);
    if (fingers_ == 2) name = "twoFingerS" + name.substr(1);
    report(name);
    return;
  }
  if (moved_ || duration > th.tapTime) return;
  if (fingers_ == 2) {
    report("twoFingerTap");
    return;
  }
  const Track& t = tracks_.begin()->second;
  // The first tap has already been reported as "tap", so a double tap is heard as "tap" and then
  // "doubleTap". Clearing lastTap_ makes a third tap start afresh.
  if (lastTap_ && time - lastTap_->time <= th.doubleTapTime &&
      std::hypot(t.x - lastTap_->x, t.y - lastTap_->y) <= th.doubleTapDistance) {
    lastTap_.reset();
    report("doubleTap");
    return;
  }
  lastTap_ = Tap{time, t.x, t.y};
  report("tap");
}

std::optional<std::string> strokeTurn(const std::vector<std::pair<double, double>>& path,
                                      const GestureThresholds& t) {
  if (path.size() < 3) return std::nullopt;
  auto [x0, y0] = path.front();
  auto [x1, y1] = path.back();
  double lx = x1 - x0, ly = y1 - y0, length = std::hypot(lx, ly);
  size_t corner = 0;
  double farthest = -1;
  for (size_t i = 0; i < path.size(); ++i) {
    double px = path[i].first - x0, py = path[i].second - y0;
    // The corner is the point farthest from the line between the ends. For (0,0), (0,100),
    // (-100,100) the middle point lies about 70.7 away; the legs then turn by 90 degrees and give
    // "downLeft". A closed stroke has no such line, so the distance from its start is used.
    double d = length > 0 ? std::abs(px * ly - py * lx) / length : std::hypot(px, py);
    if (d > farthest) {
      farthest = d;
      corner = i;
    }
  }
  double ax = path[corner].first - x0, ay = path[corner].second - y0;
  double bx = x1 - path[corner].first, by = y1 - path[corner].second;
  double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  if (la < t.swipeDistance || lb < t.swipeDistance) return std::nullopt;
  // Rounding can push the quotient just past 1 or -1, where acos gives NaN.
  double cosine = std::clamp((ax * bx + ay * by) / (la * lb), -1.0, 1.0);
  if (std::acos(cosine) * 180 / std::numbers::pi < t.backAngle) return std::nullopt;
  std::string first = dominant(ax, ay), second = dominant(bx, by);
  first[0] = static_cast<char>(first[0] - 'A' + 'a');
  return first + second;
}

}  // namespace input
