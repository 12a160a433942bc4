#include "core/fixed_step_loop.h"

#include <algorithm>

#include "page/clock.h"

namespace core {

FixedStepLoop::FixedStepLoop(std::function<void(double)> update, double stepMs)
    : update_(std::move(update)), stepMs_(stepMs) {}

FixedStepLoop::~FixedStepLoop() { stop(); }

void FixedStepLoop::start() {
  if (running_) return;
  running_ = true;
  last_ = page::now();
  // Keep the handle of this first request too, so that stop before the
  // first frame cancels it and a restart never leaves two pending.
  request();
}

void FixedStepLoop::stop() {
  running_ = false;
  if (raf_ != 0) page::cancelAnimationFrame(raf_);
  raf_ = 0;
}

void FixedStepLoop::request() {
  raf_ = page::requestAnimationFrame([this](double t) { frame(t); });
}

void FixedStepLoop::frame(double t) {
  raf_ = 0;
  if (!running_) return;
  // Only the upper cap: a timestamp before last (the first frame after start
  // may carry one) lowers the accumulator.
  acc_ += std::min(MAX_FRAME_MS, t - last_);
  last_ = t;
  // A step that throws must not end the chain of frames: request the next
  // frame first, then run the steps.
  request();
  while (acc_ >= stepMs_ && running_) {
    acc_ -= stepMs_;
    update_(stepMs_);
  }
}

}  // namespace core
