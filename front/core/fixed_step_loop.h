#pragma once
// Drives the game at a fixed step from the page's animation frames. Each
// frame adds the time since the last one, capped at 250 ms so that after a
// stall the game does not race to catch up, and runs as many whole steps as
// fit. The step callback always receives the fixed step length.
#include <cstdint>
#include <functional>

namespace core {

class FixedStepLoop {
 public:
  static constexpr double MAX_FRAME_MS = 250;

  explicit FixedStepLoop(std::function<void(double)> update, double stepMs = 1000.0 / 60.0);
  ~FixedStepLoop();
  FixedStepLoop(const FixedStepLoop&) = delete;
  FixedStepLoop& operator=(const FixedStepLoop&) = delete;

  void start();
  void stop();
  bool running() const { return running_; }
  double stepMs() const { return stepMs_; }
  double accumulated() const { return acc_; }

 private:
  void frame(double t);
  void request();

  std::function<void(double)> update_;
  double stepMs_;
  int32_t raf_ = 0;
  double last_ = 0;
  double acc_ = 0;
  bool running_ = false;
};

}  // namespace core
