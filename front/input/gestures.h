#pragma once
// Touches turned into gestures: taps, double taps, long presses, swipes of
// one and two fingers and the "back" stroke (down, then left). Fed with
// each changed touch's id and page position; reports through callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace input {

struct GestureThresholds {
  double slop = 16;            // px a touch may move and still count as still
  double swipeDistance = 40;   // px
  double swipeTime = 800;      // ms
  double backAngle = 50;       // degrees of turn at least
  double backTime = 1500;      // ms
  double tapTime = 350;        // ms at most
  double doubleTapTime = 450;  // ms after the previous tap's end
  double doubleTapDistance = 64;
  double longPress = 600;      // ms
};
inline constexpr GestureThresholds kGestureThresholds{};

struct TouchPoint {
  int64_t id = 0;
  double x = 0;
  double y = 0;
};

// The timers the recogniser runs its long press on (the page's by default).
struct GestureTimers {
  std::function<int32_t(std::function<void()> fn, double ms)> set;
  std::function<void(int32_t id)> clear;
};
GestureTimers pageTimers();

class GestureRecognizer {
 public:
  explicit GestureRecognizer(GestureTimers timers = pageTimers());
  ~GestureRecognizer();
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  std::function<void()> onTouch;  // a first finger touched down
  std::function<void(const std::string& gesture)> onGesture;

  void start(const std::vector<TouchPoint>& touches, double time);
  void move(const std::vector<TouchPoint>& touches);
  void end(const std::vector<TouchPoint>& touches, double time);
  void cancel();

 private:
  struct Track {
    double startX, startY, x, y;
  };
  void stopTimer();
  void decide(double time);
  void report(const std::string& gesture);

  GestureTimers timers_;
  std::map<int64_t, Track> tracks_;  // every touch of the gesture
  std::map<int64_t, bool> down_;     // the fingers down now
  std::vector<std::pair<double, double>> path_;
  int64_t firstId_ = 0;
  double startTime_ = 0;
  size_t fingers_ = 0;
  bool moved_ = false, pressed_ = false, cancelled_ = false;
  std::optional<int32_t> timer_;
  struct Tap {
    double time, x, y;
  };
  std::optional<Tap> lastTap_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The turn of a stroke: the dominant directions of its two legs ("downLeft"
// for down then left), or nothing when it does not bend enough.
std::optional<std::string> strokeTurn(const std::vector<std::pair<double, double>>& path,
                                      const GestureThresholds& t = kGestureThresholds);

}  // namespace input
