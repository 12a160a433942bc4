// The random choices over the item tables: which rows a roll allows, and the
// draws each choice makes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/random_finds.h"
#include "core/random.h"
#include "support/fixed_draws.h"

namespace {

template <typename Row>
std::vector<std::string> namesOf(const std::vector<const Row*>& rows) {
  std::vector<std::string> out;
  for (const auto* r : rows) out.push_back(r->name);
  return out;
}

TEST(RandomFinds, FabricsByRoll) {
  EXPECT_EQ(namesOf(db::fabricsForRoll(0)), (std::vector<std::string>{"Cotton", "Wool", "Linen"}));
  EXPECT_EQ(namesOf(db::fabricsForRoll(0.3)), (std::vector<std::string>{"Cotton", "Felt", "Wool", "Flax", "Linen"}));
  EXPECT_EQ(db::fabricsForRoll(0.99).size(), 8u);
  // The pick is randomInt over the allowed rows: a draw just under 1 takes the last.
  FixedDraws draws({0.999});
  EXPECT_EQ(db::randomFabricRow(0)->name, "Linen");
  EXPECT_EQ(draws.used(), 1u);
}

TEST(RandomFinds, HidesByRollAreAnimalOnly) {
  EXPECT_EQ(namesOf(db::hidesForRoll(0)), (std::vector<std::string>{"Wolf", "Deer", "Rabbit"}));
  EXPECT_EQ(namesOf(db::hidesForRoll(0.35)), (std::vector<std::string>{"Wolf", "Dire Wolf", "Deer", "Rabbit"}));
  EXPECT_EQ(namesOf(db::hidesForRoll(0.4)),
            (std::vector<std::string>{"Wolf", "Dire Wolf", "Cave Bear", "Deer", "Rabbit"}));
  EXPECT_EQ(db::hidesForRoll(0.999).size(), 5u);
  FixedDraws draws({0.5});
  EXPECT_EQ(db::randomHideRow(0)->name, "Deer");
}

TEST(RandomFinds, FindDrawsRollThenRowThenStack) {
  {
    // Roll 0.05: Healing Potion and Acid Flask only; row draw 0.6 takes Acid
    // Flask; its stack 1..2 with a draw of 0.99 is 2.
    FixedDraws draws({0.05, 0.6, 0.99});
    auto find = db::randomFind(false);
    ASSERT_TRUE(find);
    EXPECT_EQ(find->kind, StackType::AcidFlask);
    EXPECT_EQ(find->stackSize, 2);
    EXPECT_EQ(draws.used(), 3u);
  }
  std::vector<StackType> low;
  for (const auto* r : db::findsForRoll(0.09, false)) low.push_back(r->id);
  EXPECT_EQ(low, (std::vector<StackType>{StackType::HealingPotion, StackType::AcidFlask}));
  EXPECT_EQ(db::findsForRoll(0.95, false).size(), 8u);
  for (const auto* r : db::findsForRoll(0.95, true)) EXPECT_NE(r->id, StackType::CureLycanthropyPotion);
  EXPECT_EQ(db::findsForRoll(0.95, true).size(), 7u);
}

TEST(RandomFinds, StackSizesReachBothBounds) {
  std::map<StackType, std::set<int32_t>> sizes;
  core::withSeed(7, [&] {
    for (int i = 0; i < 4000; ++i) {
      auto f = db::randomFind(false);
      sizes[f->kind].insert(f->stackSize);
    }
  });
  EXPECT_EQ(sizes[StackType::HealingPotion], (std::set<int32_t>{1, 2, 3}));
  EXPECT_EQ(sizes[StackType::ChestKey], (std::set<int32_t>{1}));
  EXPECT_EQ(sizes[StackType::CurePetrifyPotion], (std::set<int32_t>{1}));
  EXPECT_EQ(sizes[StackType::ZombieRotPotion], (std::set<int32_t>{1, 2}));
}

TEST(RandomFinds, BodyMaterialsNeverIncludeAuthoredOnes) {
  // The Guardian: mineral skin of at least hardness 1. Even the highest roll
  // never offers Orsolite or Alabaster, though both are minerals.
  auto names = namesOf(db::bodyMaterialsForRoll({MakeUp::Mineral}, 1, 0.999));
  EXPECT_EQ(names, (std::vector<std::string>{"Carnelian", "Basalt", "Ryolite", "Granite", "Quartz", "Obsidian",
                                             "Sapphire", "Ruby"}));
  // Rarity above the roll and hardness below the least leave a material out.
  EXPECT_EQ(namesOf(db::bodyMaterialsForRoll({MakeUp::Mineral}, 6.5, 0.5)),
            (std::vector<std::string>{"Carnelian", "Granite", "Quartz"}));
  EXPECT_EQ(namesOf(db::bodyMaterialsForRoll({MakeUp::Wood, MakeUp::Metal}, 5, 0.8)),
            (std::vector<std::string>{"Steel"}));
  EXPECT_TRUE(db::bodyMaterialsForRoll({MakeUp::Glass}, 0, 0.999).empty());
  FixedDraws draws({0.0});
  EXPECT_EQ(db::randomBodyMaterialRow({MakeUp::Glass}, 0, 0.5), nullptr);
}

TEST(RandomFinds, GoblinCardDropsAtTheChanceAndNotAbove) {
  auto never = [](int32_t) { return false; };
  {
    FixedDraws draws({0.025});
    auto drops = db::specialDrops(MonsterType::Goblin, never);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->name, "Goblin Card");
  }
  {
    FixedDraws draws({0.02500001});
    EXPECT_TRUE(db::specialDrops(MonsterType::Goblin, never).empty());
  }
  {
    // Once unlocked it never drops again, and no draw is made for it.
    FixedDraws draws({});
    EXPECT_TRUE(db::specialDrops(MonsterType::Goblin, [](int32_t id) { return id == 1; }).empty());
    EXPECT_TRUE(db::specialDrops(MonsterType::Orc, never).empty());
  }
}

}  // namespace
