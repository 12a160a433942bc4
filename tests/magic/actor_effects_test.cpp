// What actors take from the magic module: the attack conditions of their
// species' data, and the effects their health report names.
#include <gtest/gtest.h>

#include "magic/petrify.h"
#include "magic/poison.h"
#include "magic/template_conditions.h"
#include "magic_fixture.h"
#include "text/text.h"

namespace {

using ActorEffectsTest = MagicTest;

TEST_F(ActorEffectsTest, ARowMakesAPoisonOrAPetrifyTemplateWithWhatItSets) {
  // After the class name a row gives the chance, the power, the turns and the activation type. The
  // last three may be left empty.
  db::ConditionRow poison{"ConditionPoison", 0.3, 0.2, std::nullopt, std::nullopt};
  auto p = std::dynamic_pointer_cast<magic::ConditionPoison>(magic::conditionFromRow(poison));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->procChance, 0.3);
  EXPECT_EQ(p->basePower, 0.2);
  EXPECT_EQ(p->activationType, ActivationType::OnHit);  // the class's own when the row is silent

  // The power is empty here, so the basePower of 1 checked below does not come from the row; the 1
  // in the row is the chance.
  db::ConditionRow stone{"ConditionPetrify", 1, std::nullopt, 4, ActivationType::OnHit};
  auto s = std::dynamic_pointer_cast<magic::ConditionPetrify>(magic::conditionFromRow(stone));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->activeTurns, 4);
  EXPECT_EQ(s->basePower, 1);
  // A class other than these two gives null, not an exception.
  EXPECT_EQ(magic::conditionFromRow({"ConditionSleep", 1, {}, {}, {}}), nullptr);

  // Species whose data gives their attacks a condition carry it.
  int carrying = 0;
  for (MonsterType type : actors::allMonsterTypes())
    if (auto t = tmpl(type))
      for (const auto& c : t->attackEffects) {
        ++carrying;
        EXPECT_TRUE(std::dynamic_pointer_cast<magic::ConditionPoison>(c) ||
                    std::dynamic_pointer_cast<magic::ConditionPetrify>(c));
      }
  // Without this the loop would pass even if no species carried a condition at all.
  EXPECT_GT(carrying, 0);
}

TEST_F(ActorEffectsTest, TheHealthReportNamesTheConditionsThenTheSpellsOnTheActor) {
  auto hero = make(MonsterType::Human, true);
  hero->healthStatus();
  // The length of the report without effects is measured, not assumed, so the test holds when
  // other lines are added to the report.
  const size_t plain = spoken.size();
  spoken.clear();
  auto c = std::make_shared<magic::ConditionMold>();
  c->name = "Poison";
  track(c, hero, effectOf(SpellEffectType::Poison, 1, 100, {hero}));
  auto faded = std::make_shared<magic::ConditionMold>();
  faded->name = "Sleep";
  // The second effect is tracked but no longer active, so the report must leave it out: two lines
  // are added, the heading and "Poison", and not three.
  track(faded, hero, effectOf(SpellEffectType::Sleep, 1, 100, {hero}))->effect->active = false;
  hero->healthStatus();
  ASSERT_EQ(spoken.size(), plain + 2);
  EXPECT_EQ(spoken[plain], text::text("actors.status.activeEffects"));
  EXPECT_EQ(spoken[plain + 1], text::text("actors.status.effect", {{"name", "Poison"}}));
}

}  // namespace
