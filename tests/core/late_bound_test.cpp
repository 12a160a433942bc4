/*
 * Checks that calling an entry of a late-bound table before it is assigned throws an error naming
 * table and entry, and that an assigned callable then answers. The table is a plain struct of
 * entries, so assigning a new struct clears all its wiring at once.
 */
#include "core/late_bound.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SampleDeps {
  core::LateBound<int(int)> twice{"sampleDeps", "twice"};
  // The third argument takes the place of the default ending and brings its own leading space.
  core::LateBound<void()> ping{"combatDeps", "ping", " is not wired (integration pass)"};
};

TEST(LateBound, AnUnwiredEntryNamesItsTableAndEntryAndAWiredOneAnswers) {
  SampleDeps deps;
  try {
    deps.twice(2);
    FAIL() << "an unwired entry answered";
  } catch (const core::NotWiredError& e) {
    EXPECT_EQ(std::string(e.what()), "sampleDeps.twice has not been wired up yet.");
  }
  try {
    deps.ping();
    FAIL() << "an unwired entry answered";
  } catch (const core::NotWiredError& e) {
    EXPECT_EQ(std::string(e.what()), "combatDeps.ping is not wired (integration pass)");
  }

  deps.twice = [](int n) { return n * 2; };
  EXPECT_TRUE(deps.twice.wired());
  EXPECT_EQ(deps.twice(21), 42);

  // A fresh table is the reset: every entry is unwired again.
  deps = SampleDeps{};
  EXPECT_FALSE(deps.twice.wired());
  EXPECT_THROW(deps.twice(1), core::NotWiredError);
}

}  // namespace
