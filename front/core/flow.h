#pragma once
// Waiting in game flows: a timed sleep on the page's timers, and waiting for
// all or the first of several tasks (as Promise.all and Promise.race do).
#include <cstddef>
#include <memory>
#include <vector>

#include "core/task.h"
#include "page/clock.h"

namespace core {

// Resumes the awaiting flow after ms milliseconds of page time.
struct SleepAwaiter {
  double ms;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const {
    page::setTimeout([h]() mutable { h.resume(); }, ms);
  }
  void await_resume() const noexcept {}
};
inline SleepAwaiter sleep(double ms) { return SleepAwaiter{ms}; }

namespace detail {

// Resumes its waiter once the chosen number of tasks have settled, or at
// once when one of them fails (all) or settles (first of).
struct Gate {
  coro::coroutine_handle<> waiter;
  size_t remaining = 0;
  bool stopOnFirst = false;
  bool opened = false;
  std::optional<size_t> first;
  std::optional<size_t> firstFailure;

  void settle(size_t index, bool failed) {
    if (opened) return;
    if (!first) first = index;
    if (failed && !firstFailure) firstFailure = index;
    if (--remaining == 0 || stopOnFirst || failed) {
      opened = true;
      if (waiter) waiter.resume();  // already on the event loop
    }
  }
};

// Awaited by name, never as a braced temporary: g++ 12 destroys a braced
// temporary awaiter twice, which would release the gate twice.
template <typename T>
struct GateAwaiter {
  std::vector<Task<T>>* tasks;
  std::shared_ptr<Gate> gate;
  bool await_ready() const noexcept { return tasks->empty(); }
  void await_suspend(coro::coroutine_handle<> h) {
    gate->waiter = h;
    gate->remaining = tasks->size();
    for (size_t i = 0; i < tasks->size(); ++i) {
      Task<T>* t = &(*tasks)[i];
      std::weak_ptr<Gate> weak = gate;
      t->whenDone([weak, i, t] {
        if (auto g = weak.lock()) g->settle(i, t->failed());
      });
    }
  }
  void await_resume() const noexcept {}
};

}  // namespace detail

// Settles with every task's result in order, or with the first failure.
template <typename T>
Task<std::vector<T>> all(std::vector<Task<T>> tasks) {
  auto gate = std::make_shared<detail::Gate>();
  detail::GateAwaiter<T> waitForGate{&tasks, gate};
  co_await waitForGate;
  if (gate->firstFailure) {
    for (auto& t : tasks) t.ignoreFailure();
    tasks[*gate->firstFailure].result();  // rethrows
  }
  std::vector<T> out;
  out.reserve(tasks.size());
  for (auto& t : tasks) out.push_back(t.result());
  co_return out;
}

inline Task<void> all(std::vector<Task<void>> tasks) {
  auto gate = std::make_shared<detail::Gate>();
  detail::GateAwaiter<void> waitForGate{&tasks, gate};
  co_await waitForGate;
  if (gate->firstFailure) {
    for (auto& t : tasks) t.ignoreFailure();
    tasks[*gate->firstFailure].result();
  }
}

// Settles with the index of the first task to settle, or rethrows its
// failure. The others run on; their outcomes are ignored.
template <typename T>
Task<size_t> firstOf(std::vector<Task<T>> tasks) {
  if (tasks.empty()) throw std::invalid_argument("firstOf needs at least one task");
  auto gate = std::make_shared<detail::Gate>();
  gate->stopOnFirst = true;
  detail::GateAwaiter<T> waitForGate{&tasks, gate};
  co_await waitForGate;
  size_t index = *gate->first;
  for (size_t i = 0; i < tasks.size(); ++i)
    if (i != index) tasks[i].ignoreFailure();
  if (tasks[index].failed()) tasks[index].result();
  co_return index;
}

}  // namespace core
