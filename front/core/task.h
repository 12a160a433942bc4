#pragma once
// The one task type of long game flows. Like a JavaScript async function, a
// task starts running when called and runs until its first real wait; it
// carries a result or an exception and can be awaited. Whoever awaits it is
// resumed later from the page's event loop, never inline from the code that
// settled it. A task dropped before it finishes runs on, detached: an
// exception that escapes it goes to the detached-error handler.
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/coro.h"

namespace core {

// Receives exceptions that escaped detached tasks. The default logs them to
// the page console; the game installs its crash path.
void setDetachedErrorHandler(std::function<void(std::exception_ptr)> handler);
void reportDetachedError(std::exception_ptr error);
// Schedules fn on the page's event loop (a microtask).
void resumeLater(std::function<void()> fn);

namespace detail {

struct PromiseBase {
  std::exception_ptr error;
  bool done = false;
  bool observed = false;  // the outcome was taken by an awaiter
  int refs = 2;           // the Task handle and the running frame
  std::function<void()> onDone;

  coro::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <typename Promise>
struct FinalAwaiter {
  bool await_ready() noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Promise> h) noexcept {
    Promise& p = h.promise();
    p.done = true;
    if (p.onDone) resumeLater(std::move(p.onDone));
    if (--p.refs == 0) {
      // Nobody holds the task: it was detached.
      if (p.error && !p.observed) reportDetachedError(p.error);
      h.destroy();
    }
  }
  void await_resume() noexcept {}
};

}  // namespace detail

template <typename T = void>
class Task;

namespace detail {

template <typename T>
struct Promise : PromiseBase {
  std::optional<T> value;
  Task<T> get_return_object() noexcept;
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  template <typename U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T take() {
    observed = true;
    if (error) std::rethrow_exception(error);
    return std::move(*value);
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object() noexcept;
  FinalAwaiter<Promise> final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void take() {
    observed = true;
    if (error) std::rethrow_exception(error);
  }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using Handle = coro::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : h_(h) {}
  Task(Task&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      release();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { release(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return h_ && h_.promise().done; }
  bool failed() const { return done() && h_.promise().error != nullptr; }
  // The outcome of a finished task: its value, or its exception rethrown.
  T result() {
    if (!done()) throw std::logic_error("the task has not finished");
    return h_.promise().take();
  }
  // Runs fn from the event loop once the task has finished (one watcher).
  void whenDone(std::function<void()> fn) {
    if (done()) {
      resumeLater(std::move(fn));
    } else {
      h_.promise().onDone = std::move(fn);
    }
  }
  // Marks a failure as seen, so dropping the task reports nothing.
  void ignoreFailure() {
    if (h_) h_.promise().observed = true;
  }

  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> caller) {
    whenDone([caller]() mutable { caller.resume(); });
  }
  T await_resume() { return h_.promise().take(); }

 private:
  void release() {
    if (!h_) return;
    auto& p = h_.promise();
    if (--p.refs == 0) {
      if (p.error && !p.observed) reportDetachedError(p.error);
      h_.destroy();
    }
    h_ = {};
  }
  Handle h_;
};

namespace detail {
template <typename T>
Task<T> Promise<T>::get_return_object() noexcept {
  return Task<T>(coro::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
  return Task<void>(coro::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// Lets a task run on without anyone awaiting it.
template <typename T>
void detach(Task<T>&& task) {
  Task<T> dropped = std::move(task);
}

}  // namespace core
