#pragma once
// A one-time signal that any number of flows can wait for, as several
// callers can await one JavaScript promise. Copies share one state, so a
// copy held by a callback settles the signal its flow awaits. Settling it
// twice does nothing. Waiters resume later from the page's event loop, never
// inline from the code that settled it; a flow that waits for a signal
// already settled goes on at once.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/coro.h"
#include "core/task.h"

namespace core {

class Signal {
 public:
  Signal() : state_(std::make_shared<State>()) {}
  static Signal settledNow() {
    Signal s;
    s.state_->settled = true;
    return s;
  }

  bool settled() const { return state_->settled; }

  void settle() const {
    if (state_->settled) return;
    state_->settled = true;
    auto waiters = std::move(state_->waiters);
    state_->waiters.clear();
    for (auto& fn : waiters) resumeLater(std::move(fn));
  }

  // Runs fn from the event loop once the signal has settled.
  void then(std::function<void()> fn) const {
    if (state_->settled) {
      resumeLater(std::move(fn));
    } else {
      state_->waiters.push_back(std::move(fn));
    }
  }

  bool await_ready() const noexcept { return state_->settled; }
  void await_suspend(coro::coroutine_handle<> h) const {
    state_->waiters.push_back([h]() mutable { h.resume(); });
  }
  void await_resume() const noexcept {}

  bool operator==(const Signal& other) const { return state_ == other.state_; }

 private:
  struct State {
    bool settled = false;
    std::vector<std::function<void()>> waiters;
  };
  std::shared_ptr<State> state_;
};

}  // namespace core
