// The task type behaves as JavaScript async functions do: it runs at once
// up to its first wait, and whoever awaits it resumes later from the event
// loop, never inline from the code that settled it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/flow.h"
#include "core/task.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

using core::Task;

class TaskTest : public SimPageTest {
 protected:
  std::vector<std::string> log;
};

// Logs on both sides of the wait, so a test can see when each half ran. The log is held by pointer
// and must outlive the task.
Task<int> answerAfter(double ms, int value, std::vector<std::string>* log) {
  log->push_back("start " + std::to_string(value));
  co_await core::sleep(ms);
  log->push_back("end " + std::to_string(value));
  co_return value;
}

// Has no wait in it, so the task is already settled when the call returns.
Task<int> immediate(int value) { co_return value; }

Task<void> failAfter(double ms) {
  co_await core::sleep(ms);
  throw std::runtime_error("flow failed");
}

TEST_F(TaskTest, RunsUntilItsFirstWaitAndResumesFromTheEventLoop) {
  // The log is a parameter, not a capture: parameters are copied into the coroutine's frame, while
  // captures stay in the lambda object, which would then have to outlive every resumption.
  auto outer = [](std::vector<std::string>* out) -> Task<int> {
    out->push_back("outer before");
    int v = co_await answerAfter(10, 4, out);
    out->push_back("outer after");
    co_return v * 2;
  };
  Task<int> t = outer(&log);
  log.push_back("caller continues");
  // The call runs through outer and into answerAfter as far as the sleep before control returns
  // here, so "start 4" comes ahead of "caller continues".
  EXPECT_EQ(log, (std::vector<std::string>{"outer before", "start 4", "caller continues"}));
  EXPECT_FALSE(t.done());
  // One advance is enough for both levels: the sleep ends at 10 ms, the inner task settles, and
  // outer's resumption runs from the event loop within the same call.
  page::sim::advance(10);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(t.result(), 8);
  EXPECT_EQ(log.back(), "outer after");
}

// The inner task is done before it is awaited, and the awaiter still gives way once. A caller
// therefore sees the same order whether or not the value was ready.
TEST_F(TaskTest, AwaitingASettledTaskStillResumesLater) {
  auto outer = [](std::vector<std::string>* out) -> Task<void> {
    Task<int> inner = immediate(3);
    EXPECT_TRUE(inner.done());
    int v = co_await inner;
    out->push_back("got " + std::to_string(v));
  };
  Task<void> t = outer(&log);
  log.push_back("caller continues");
  EXPECT_EQ(log, (std::vector<std::string>{"caller continues"}));
  page::sim::runPending();
  EXPECT_EQ(log, (std::vector<std::string>{"caller continues", "got 3"}));
  EXPECT_TRUE(t.done());
}

// The failure happens after the sleep, with no caller left on the stack; the task keeps it and
// co_await throws it again inside the try block.
TEST_F(TaskTest, ExceptionsReachTheAwaiter) {
  auto outer = []() -> Task<std::string> {
    try {
      co_await failAfter(5);
    } catch (const std::runtime_error& e) {
      co_return std::string("caught ") + e.what();
    }
    co_return "not caught";
  };
  Task<std::string> t = outer();
  page::sim::advance(5);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(t.result(), "caught flow failed");
}

TEST_F(TaskTest, ADetachedFailureGoesToTheErrorSink) {
  std::vector<std::string> errors;
  // The handler gets an exception_ptr, whose message can only be read by rethrowing and catching
  // it.
  core::setDetachedErrorHandler([&](std::exception_ptr e) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& ex) {
      errors.push_back(ex.what());
    }
  });
  core::detach(failAfter(5));
  EXPECT_TRUE(errors.empty());
  page::sim::advance(5);
  EXPECT_EQ(errors, std::vector<std::string>{"flow failed"});

  // A failure that happened before anyone let go is reported on release.
  {
    // failed() only looks and does not count as observing, so when t is destroyed at the end of
    // the scope the failure is reported and the count goes from 1 to 2.
    Task<void> t = failAfter(1);
    page::sim::advance(1);
    EXPECT_TRUE(t.failed());
  }
  EXPECT_EQ(errors.size(), 2u);

  // An observed failure is not reported again.
  {
    // result() throws the failure to the caller, which counts as observing it, so destroying t
    // adds nothing and the count stays 2.
    Task<void> t = failAfter(1);
    page::sim::advance(1);
    EXPECT_THROW(t.result(), std::runtime_error);
  }
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(TaskTest, WithoutAHandlerDetachedFailuresAreLogged) {
  core::detach(failAfter(1));
  page::sim::advance(1);
  ASSERT_EQ(page::sim::consoleLines().size(), 1u);
  EXPECT_EQ(page::sim::consoleLines()[0].level, "error");
  EXPECT_NE(page::sim::consoleLines()[0].text.find("flow failed"), std::string::npos);
}

// Results follow the order of the list, not of finishing: the tasks end as 3, 2, 1 and the answer
// is still {1, 2, 3}. At 20 ms only the 30 ms task is open, and that is enough to hold back the
// whole.
TEST_F(TaskTest, AllKeepsOrderAndFailsOnTheFirstFailure) {
  std::vector<Task<int>> tasks;
  tasks.push_back(answerAfter(30, 1, &log));
  tasks.push_back(answerAfter(10, 2, &log));
  tasks.push_back(immediate(3));
  Task<std::vector<int>> both = core::all(std::move(tasks));
  page::sim::advance(20);
  EXPECT_FALSE(both.done());
  page::sim::advance(10);
  ASSERT_TRUE(both.done());
  EXPECT_EQ(both.result(), (std::vector<int>{1, 2, 3}));

  std::vector<Task<void>> voids;
  auto waitLong = []() -> Task<void> { co_await core::sleep(100); };
  voids.push_back(waitLong());
  voids.push_back(failAfter(10));
  Task<void> failing = core::all(std::move(voids));
  page::sim::advance(10);
  ASSERT_TRUE(failing.done());  // does not wait for the slow one
  EXPECT_THROW(failing.result(), std::runtime_error);
  page::sim::advance(100);  // the slow one finishes quietly
  EXPECT_TRUE(page::sim::consoleLines().empty());
}

// The result is the index of the task that settled first, not its value: the 10 ms task stands
// second, so the answer is 1. A failure can win as well, and result() then throws it.
TEST_F(TaskTest, FirstOfSettlesWithTheFirstAndLetsTheOthersRun) {
  std::vector<Task<int>> tasks;
  tasks.push_back(answerAfter(30, 1, &log));
  tasks.push_back(answerAfter(10, 2, &log));
  Task<size_t> first = core::firstOf(std::move(tasks));
  page::sim::advance(10);
  ASSERT_TRUE(first.done());
  EXPECT_EQ(first.result(), 1u);
  page::sim::advance(20);
  EXPECT_EQ(log.back(), "end 1");  // the loser ran to its end

  std::vector<Task<void>> racing;
  racing.push_back(failAfter(5));
  auto slow = []() -> Task<void> { co_await core::sleep(50); };
  racing.push_back(slow());
  Task<size_t> failed = core::firstOf(std::move(racing));
  page::sim::advance(5);
  EXPECT_THROW(failed.result(), std::runtime_error);
  page::sim::advance(50);  // let the slow one end, so no suspended flow is left behind
}

}  // namespace
