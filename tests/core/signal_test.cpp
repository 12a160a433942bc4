// A one-time signal: every waiter goes on after it settles, from the event
// loop and never inline from the code that settled it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signal.h"
#include "core/task.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

class SignalTest : public SimPageTest {};

core::Task<void> waitFor(core::Signal signal, std::string name, std::vector<std::string>* log) {
  co_await signal;
  log->push_back(name);
}

TEST_F(SignalTest, EveryWaiterResumesLaterAndOnce) {
  std::vector<std::string> log;
  core::Signal signal;
  core::Signal copy = signal;  // a copy settles the same signal
  auto a = waitFor(signal, "a", &log);
  auto b = waitFor(signal, "b", &log);
  signal.then([&] { log.push_back("then"); });
  copy.settle();
  log.push_back("settled");
  copy.settle();  // a second time does nothing
  EXPECT_TRUE(signal.settled());
  EXPECT_EQ(log, std::vector<std::string>{"settled"});
  page::sim::runPending();
  EXPECT_EQ(log, (std::vector<std::string>{"settled", "a", "b", "then"}));
  EXPECT_TRUE(a.done() && b.done());
}

TEST_F(SignalTest, AWaiterOfASettledSignalGoesOnAtOnce) {
  std::vector<std::string> log;
  auto t = waitFor(core::Signal::settledNow(), "went on", &log);
  EXPECT_TRUE(t.done());
  EXPECT_EQ(log, std::vector<std::string>{"went on"});
  // then() still runs from the event loop.
  core::Signal::settledNow().then([&] { log.push_back("then"); });
  EXPECT_EQ(log.size(), 1u);
  page::sim::runPending();
  EXPECT_EQ(log.back(), "then");
}

}  // namespace
