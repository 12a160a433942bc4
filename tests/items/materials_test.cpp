// The material registry: one material per type from the table, the lists
// drawn from it, the craftable rule and its floor context, and copies
// that leave the registry as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "items/material_registry.h"
#include "support/fixed_draws.h"
#include "support/sim_page.h"
#include "text/languages.h"
#include "text/table_loader.h"
#include "text/text.h"

namespace {

using items::MaterialFloor;

// Loads the table anew for each test, after the page is set up. The registry is shared, so without
// this the rows that one test puts in would still be there for the next.
class MaterialsTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    items::loadMaterials();
  }
  // Keeps the order and any repeats, so comparing two results also compares how the lists are
  // ordered.
  static std::vector<MaterialType> typesOf(const std::vector<std::shared_ptr<items::Material>>& list) {
    std::vector<MaterialType> out;
    for (const auto& m : list) out.push_back(m->type);
    return out;
  }
};

bool has(const std::vector<MaterialType>& list, MaterialType t) {
  return std::find(list.begin(), list.end(), t) != list.end();
}

// Of 25 materials, two are kept for authored items, Orsolite and Alabaster, which leaves the 23
// that random lists may draw.
TEST_F(MaterialsTest, TheTableGivesOneMaterialPerTypeAndAuthoredOnesStayOutOfRandomLists) {
  EXPECT_EQ(items::materials().size(), 25u);
  auto iron = items::materialOf(MaterialType::Iron);
  ASSERT_NE(iron, nullptr);
  EXPECT_EQ(iron->name, text::text("materials.names.Iron"));
  EXPECT_EQ(iron->hardness, 4);
  EXPECT_EQ(iron->density, 7.87);
  EXPECT_EQ(iron->makeUp, MakeUp::Metal);
  EXPECT_TRUE(iron->usedInBlades);
  // The name comes from the data and not from the spelling of the enumerator.
  EXPECT_EQ(items::materialOf(MaterialType::Ryolite)->name, "Rhyolite");
  EXPECT_TRUE(items::materialOf(MaterialType::Orsolite)->authoredOnly);

  auto generatable = typesOf(items::generatable());
  EXPECT_EQ(generatable.size(), 23u);
  EXPECT_FALSE(has(generatable, MaterialType::Orsolite));
  EXPECT_FALSE(has(generatable, MaterialType::Alabaster));
  // By default nothing authored-only can be crafted, for bodies neither.
  EXPECT_EQ(typesOf(items::craftable()), generatable);
  EXPECT_EQ(typesOf(items::bodyMaterials()), generatable);
}

TEST_F(MaterialsTest, ALaterRowOfATypeReplacesTheEarlierOne) {
  // Three rows but two types: iron comes first with hardness 4 and again last with 9.
  std::vector<db::MaterialMasterRow> rows(3);
  rows[0].name = "Iron", rows[0].type = MaterialType::Iron, rows[0].hardness = 4;
  rows[1].name = "Ash", rows[1].type = MaterialType::Ash;
  rows[2].name = "Iron", rows[2].type = MaterialType::Iron, rows[2].hardness = 9;
  items::loadMaterialsFrom(rows);
  ASSERT_EQ(items::materials().size(), 2u);
  EXPECT_EQ(items::materialOf(MaterialType::Iron)->hardness, 9);
  // The replacing row takes its own place in the order.
  EXPECT_EQ(items::materials().begin()->first, MaterialType::Ash);
}

TEST_F(MaterialsTest, ThePredicateDecidesAuthoredMaterialsInTheFloorContextWhichAlwaysComesBack) {
  std::vector<std::string> asked;
  // The predicate notes the context of each question: none, any floor, or a floor number. It lets
  // Orsolite through for any floor or from floor 11 down, and refuses when there is no context.
  items::setCraftablePredicate([&](const items::Material& m, const items::MaterialContext& c) {
    asked.push_back(!c ? "none" : c->any ? "any" : std::to_string(c->floor));
    return m.type == MaterialType::Orsolite && c && (c->any || c->floor >= 11);
  });
  EXPECT_FALSE(has(typesOf(items::craftable()), MaterialType::Orsolite));
  // The body list asks with the context "any", so Orsolite passes here although the plain
  // craftable list, asked without a context, has just refused it.
  EXPECT_TRUE(has(typesOf(items::bodyMaterials()), MaterialType::Orsolite));
  // Floor 12 meets the limit of 11. The block's result is handed back through withMaterialFloor.
  bool deep = items::withMaterialFloor(MaterialFloor::at(12), [] {
    return has(typesOf(items::craftable()), MaterialType::Orsolite);
  });
  EXPECT_TRUE(deep);
  EXPECT_FALSE(items::materialContext().has_value());

  // A block that fails still puts the context back, also when nested.
  items::withMaterialFloor(MaterialFloor::at(2), [] {
    EXPECT_THROW(items::withMaterialFloor(MaterialFloor::at(12), []() -> int { throw std::runtime_error("x"); }),
                 std::runtime_error);
    ASSERT_TRUE(items::materialContext().has_value());
    // The inner block threw, and the outer floor 2 is back rather than an empty context: the
    // earlier value is restored, not simply cleared.
    EXPECT_EQ(items::materialContext()->floor, 2);
  });
  EXPECT_FALSE(items::materialContext().has_value());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "12"), asked.end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "any"), asked.end());
}

TEST_F(MaterialsTest, MaterialsHandedOutAreCopiesThatLeaveTheRegistryAlone) {
  auto iron = items::materialOf(MaterialType::Iron);
  iron->hardness = 99;
  // Lists hand out copies as well, so changing each element must not reach the registry either.
  for (auto& m : items::generatable()) m->hardness = 99;
  EXPECT_EQ(items::materialOf(MaterialType::Iron)->hardness, 4);
  // Two calls give two objects, so materials must be compared by type and never by pointer.
  EXPECT_NE(items::materialOf(MaterialType::Iron), items::materialOf(MaterialType::Iron));
}

TEST_F(MaterialsTest, SophisticationAndRarityLimitTheRandomMaterial) {
  // Level 0 and a roll of 0: only materials of sophistication 0 and rarity 0.
  for (double pick : {0.0, 0.999}) {
    // The first draw is the rarity roll, the second picks among the materials that qualify; 0 and
    // 0.999 reach the two ends of that list.
    FixedDraws draws({0.0, pick});
    auto m = items::getMaterialBySophistication(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->sophistication, 0);
    EXPECT_EQ(m->rarity, 0);
    EXPECT_FALSE(m->authoredOnly);
  }
  // No material has a sophistication below 0, so the result is null, which callers have to expect.
  FixedDraws none({0.0, 0.5});
  EXPECT_EQ(items::getMaterialBySophistication(-1), nullptr);
}

TEST_F(MaterialsTest, TheRegistryTakesTheNamesOfANewLanguage) {
  // The new language holds only the word for iron, enough to tell whether the registry follows.
  text::addLanguage(text::buildLanguage(
      {{"language", R"({"$language": "Zedish", "$locale": "zz", "materials": {"names": {"Iron": "Ayrn"}}})"}}, "en"));
  // Changing the language is enough to rename the materials; the table is not loaded again.
  text::setLanguage("Zedish");
  EXPECT_EQ(items::materialOf(MaterialType::Iron)->name, "Ayrn");
  // Also puts the shared language setting back for the tests that follow.
  text::setLanguage("English");
  EXPECT_EQ(items::materialOf(MaterialType::Iron)->name, "Iron");
}

}  // namespace
