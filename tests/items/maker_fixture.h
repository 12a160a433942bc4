#pragma once
// The item fixture with the real item maker wired in place of the tests'
// stand-in, and a species whose crafting profile a test sets.
#include <memory>
#include <vector>

#include "item_fixture.h"
#include "items/item_deps.h"
#include "items/recipe_item_maker.h"

class MakerTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    items::wireItemMaker();
  }

  // Human makers whose profile is the given one; every other species as
  // its row says.
  void useProfile(const items::CraftDetails& profile, double danger = 5, bool makesThings = true) {
    auto custom = actors::monsterTemplate(MonsterType::Human);
    custom->craftsDetails = profile;
    custom->baseDangerLevel = danger;
    custom->makesThings = makesThings;
    items::itemDeps().monsterTemplate.set([custom](MonsterType t) {
      return t == MonsterType::Human ? std::make_shared<actors::MonsterTemplate>(*custom) : actors::monsterTemplate(t);
    });
  }

  static items::CraftDetails profileOf(int32_t sophistication, std::vector<std::pair<WeaponType, double>> weapons = {},
                                       std::vector<std::pair<ArmorType, double>> armors = {}) {
    items::CraftDetails p;
    p.materialSophistication = sophistication;
    for (auto [t, r] : weapons) p.weapons[t] = r;
    for (auto [t, r] : armors) p.armors[t] = r;
    return p;
  }
};
