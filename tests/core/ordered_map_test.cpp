/*
 * Checks a map that is iterated in insertion order and also looked up by key. Overwriting leaves a
 * key in its place, erasing closes the gap, and a key set again after an erase goes to the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ordered_map.h"

namespace {

std::vector<std::string> keys(const core::OrderedMap<std::string, int>& m) {
  std::vector<std::string> out;
  for (const auto& [k, v] : m) out.push_back(k);
  return out;
}

TEST(OrderedMap, KeepsInsertionOrderThroughAssignAndErase) {
  core::OrderedMap<std::string, int> m;
  m.set("zeta", 1);
  m.set("alpha", 2);
  m["mid"] = 3;
  m.set("zeta", 10);  // keeps its place
  EXPECT_EQ(keys(m), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(m.at("zeta"), 10);
  EXPECT_TRUE(m.erase("zeta"));
  EXPECT_FALSE(m.erase("zeta"));
  EXPECT_EQ(keys(m), (std::vector<std::string>{"alpha", "mid"}));
  EXPECT_EQ(*m.get("mid"), 3);  // the index follows the shifted items
  m.set("zeta", 4);
  EXPECT_EQ(keys(m), (std::vector<std::string>{"alpha", "mid", "zeta"}));
  // A missing key is a null pointer from get but an exception from at.
  EXPECT_EQ(m.get("nothing"), nullptr);
  EXPECT_THROW(m.at("nothing"), std::out_of_range);
}

}  // namespace
