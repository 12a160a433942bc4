// The combat table's merge: a later configuration replaces only what it
// wires itself, never an earlier wiring with the table's own defaults.
#include <gtest/gtest.h>

#include <string>

#include "combat/combat_deps.h"
#include "support/sim_page.h"

namespace {

using CombatDepsTest = SimPageTest;

TEST_F(CombatDepsTest, AMergeKeepsEarlierWiringThatItLeavesAtItsDefaults) {
  std::string said;
  combat::CombatDeps first;
  first.speakNoAsync.set([&](const std::string& line, const text::Params&) { said = line; });
  first.townPortalKey.set([] { return std::string("F9"); });
  combat::configureCombatDeps(first);
  combat::CombatDeps second;  // every entry at its default but one
  second.jobName.set([](const combat::JobList&) { return std::string("Fighter"); });
  combat::configureCombatDeps(second);
  auto& d = combat::combatDeps();
  d.speakNoAsync("hello", {});
  EXPECT_EQ(said, "hello");
  EXPECT_EQ(d.townPortalKey(), "F9");
  EXPECT_EQ(d.jobName({}), "Fighter");
  try {
    d.factory.newItemPerk();
    FAIL() << "an unwired entry answered";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "combatDeps.factory.newItemPerk is not wired (integration pass)");
  }
}

}  // namespace
