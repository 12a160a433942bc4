// The name generator: the rule set, the name pattern and its draws.
#include <gtest/gtest.h>

#include <string>

#include "content/names.h"
#include "core/random.h"
#include "support/fixed_draws.h"

namespace {

using core::NameGenerator;

TEST(NameGenerator, RuleSetHoldsConsonantsVowelsAndEndings) {
  const auto& set = NameGenerator::rules();
  EXPECT_EQ(set.family, NameFamily::Good);
  EXPECT_EQ(set.rulesOf(NamePartType::C).size(), 21u);
  EXPECT_EQ(set.rulesOf(NamePartType::V).size(), 5u);
  EXPECT_EQ(set.rulesOf(NamePartType::Beginning).size(), 0u);
  // A draw picks by position, so the order of this list matters as much as its content: a draw of
  // 0 takes "ton" and one just under 1 takes "el".
  auto endings = set.rulesOf(NamePartType::Ending);
  ASSERT_EQ(endings.size(), 19u);
  EXPECT_EQ(endings.front()->body, "ton");
  EXPECT_EQ(endings.back()->body, "el");
}

TEST(NameGenerator, FirstNameIsConsonantVowelConsonantEnding) {
  // b (0/21), a (0/5), r (13/21), ton (0/19).
  FixedDraws draws({0.0, 0.0, 13.5 / 21, 0.0});
  // Aiming at 13.5 / 21, the middle of slot 13, keeps rounding in the product from slipping to a
  // neighbouring letter.
  EXPECT_EQ(NameGenerator::getName(), "Barton");
  EXPECT_EQ(draws.used(), 4u);
}

TEST(NameGenerator, NamesUnderSeedOne) {
  core::withSeed(1, [] { EXPECT_EQ(NameGenerator::getName(), "Rapel"); });
  core::withSeed(1, [] { EXPECT_EQ(NameGenerator::getLastName(), "StompMountain"); });
  // Each call restarts at seed 1, so the weapon name equals the first name above because both make
  // the same draws over the same lists.
  core::withSeed(1, [] { EXPECT_EQ(NameGenerator::getWeaponName(), "Rapel"); });
  // The same draws over other lists.
  core::withSeed(1, [] { EXPECT_EQ(NameGenerator::getLastNameOfType(NameType::HumanGood), "KindKnight"); });
  core::withSeed(1, [] { EXPECT_EQ(NameGenerator::getLastNameOfType(NameType::Goblin), "StompMountain"); });
}

TEST(NameGenerator, FamilyNamesTakeTwoPicks) {
  FixedDraws draws({0.999, 0.999});
  EXPECT_EQ(NameGenerator::getLastNameOfType(NameType::AnimalK9), "RedHowl");
  EXPECT_EQ(draws.used(), 2u);
}

struct Named : core::NameableActor {
  std::string first, last;
  bool named = false;
  void setFirstName(std::string n) override { first = std::move(n); }
  void setLastName(std::string n) override { last = std::move(n); }
  void setNamed(bool n) override { named = n; }
};

TEST(NameGenerator, NameActorSetsBothNamesAndTheFlag) {
  Named actor;
  core::withSeed(1, [&] { NameGenerator::nameActor(actor, NameType::AnimalK9); });
  EXPECT_TRUE(actor.named);
  EXPECT_EQ(actor.first, "Rapel");
  std::string expectedLast;
  // The last name depends on where the generator stands. Replaying the seed and throwing away one
  // first name moves it past those draws, to the point where nameActor picks the last name.
  core::withSeed(1, [&] {
    NameGenerator::getName();
    expectedLast = NameGenerator::getLastNameOfType(NameType::AnimalK9);
  });
  EXPECT_EQ(actor.last, expectedLast);
}

}  // namespace
