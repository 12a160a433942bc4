// The list of empty seams is the tree's own: every seam still empty is on
// it, nothing filled or gone is, and once every subsystem has landed it is
// empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "boot/boot_slots.h"
#include "game/engine_wiring.h"
#include "game/seam.h"
#include "game/unfilled_seams.h"
#include "game_fixture.h"

namespace {

class SeamsTest : public GameTest {
 protected:
  // Every registered seam: its qualified name and whether it is filled.
  std::vector<std::pair<std::string, bool>> everySeam() {
    std::vector<std::pair<std::string, bool>> out;
    for (const game::SeamRegistry* r : {&game->registry, &game::wiringSeams().registry, &boot::bootSlots().registry})
      for (const game::SeamBase* s : r->seams()) out.emplace_back(r->qualified(*s), s->filled());
    return out;
  }
};

TEST_F(SeamsTest, TheListOfEmptySeamsMatchesTheTree) {
  build();
  std::set<std::string> listed(game::UNFILLED_SEAMS.begin(), game::UNFILLED_SEAMS.end());
  EXPECT_EQ(listed.size(), game::UNFILLED_SEAMS.size()) << "a seam is listed twice";
  std::set<std::string> registered;
  for (const auto& [name, filled] : everySeam()) {
    registered.insert(name);
    if (filled) {
      EXPECT_FALSE(listed.count(name)) << name << " is filled: take it off the list";
    } else {
      EXPECT_TRUE(listed.count(name)) << name << " is empty: put it on the list";
    }
  }
  for (const std::string& name : listed)
    EXPECT_TRUE(registered.count(name)) << name << " is no longer a seam: take it off the list";
  if (game::kEverySubsystemLanded) {
    EXPECT_TRUE(listed.empty()) << "every subsystem has landed: no seam may stay empty";
  }
}

TEST_F(SeamsTest, AnEmptySeamDoesNothingAndAnswersTheEmptyValue) {
  // Seams of their own, so that none is filled by a subsystem that landed.
  game::SeamRegistry owner("test");
  game::Seam<bool()> active{owner, "active"};
  game::Seam<int32_t()> index{owner, "index"};
  game::Seam<std::optional<std::string>()> name{owner, "name"};
  game::Seam<core::Task<void>()> ending{owner, "ending"};
  EXPECT_FALSE(active());
  EXPECT_EQ(index(), 0);
  EXPECT_EQ(name(), std::nullopt);
  core::Task<void> ended = ending();
  EXPECT_TRUE(ended.done());
  EXPECT_EQ(owner.seams().size(), 4u);
  EXPECT_EQ(owner.qualified(active), "test.active");
  active.fill([] { return true; });
  EXPECT_TRUE(active.filled());
  EXPECT_TRUE(active());
  active.fill(nullptr);
  EXPECT_FALSE(active.filled());
  EXPECT_FALSE(active());
}

}  // namespace
