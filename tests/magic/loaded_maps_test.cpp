// Tracker maps as a save may bring them back: broken or stale entries are
// skipped or dropped by the next audit, never a crash, and a load hooks the
// tracker's handlers onto every condition again.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "magic/generic_condition.h"
#include "magic/poison.h"
#include "magic/status_conditions.h"
#include "magic_fixture.h"

namespace {

using LoadedMapsTest = MagicTest;

TEST_F(LoadedMapsTest, BrokenEntriesAreSkippedOrDroppedAndALoadHooksEveryCondition) {
  auto hero = make(MonsterType::Human, true);
  auto dead = make(MonsterType::Human, false);
  dead->dead = true;
  magic::ConditionMap loaded;

  auto noTarget = std::make_shared<magic::ConditionPoison>();
  noTarget->effect = effectOf(SpellEffectType::Poison, 0.15, 800, {});
  loaded.set(noTarget->effect, noTarget);

  auto noEffect = std::make_shared<magic::ConditionSleep>();
  noEffect->target = hero;
  loaded.set(nullptr, noEffect);

  auto lostPart = std::make_shared<magic::ConditionPoison>();
  lostPart->target = hero;
  lostPart->poisonedParts = {nullptr, std::make_shared<actors::Part>()};  // neither is the hero's
  lostPart->effect = effectOf(SpellEffectType::Poison, 0.15, 800, {hero});
  loaded.set(lostPart->effect, lostPart);

  auto onTheDead = std::make_shared<magic::ConditionPoison>();
  onTheDead->target = dead;
  onTheDead->effect = effectOf(SpellEffectType::Poison, 0.15, 800, {dead});
  loaded.set(onTheDead->effect, onTheDead);

  auto nan = std::make_shared<magic::ConditionSleep>();
  nan->target = hero;
  nan->effect = effectOf(SpellEffectType::Sleep, 1, std::numeric_limits<double>::quiet_NaN(), {hero});
  loaded.set(nan->effect, nan);

  auto noMethod = std::make_shared<magic::GenericCondition>();  // its removal method did not survive the load
  noMethod->target = hero;
  noMethod->effect = effectOf(SpellEffectType::Charmed, 1, 100, {hero});
  loaded.set(noMethod->effect, noMethod);

  auto kept = std::make_shared<magic::ConditionCurse>();
  kept->target = hero;
  kept->effect = effectOf(SpellEffectType::Curse, 1, 5000, {hero});
  loaded.set(kept->effect, kept);

  loaded.set(effectOf(SpellEffectType::Poison, 1, 800, {hero}), nullptr);  // a condition lost altogether

  tracker().setActiveConditions(std::move(loaded));
  tracker().reinitialize();
  for (const auto& [effect, condition] : tracker().activeConditions())
    EXPECT_TRUE(!condition || condition->actorDied.size() == 1u);
  tracker().reinitialize();  // hooked once, however often
  EXPECT_EQ(kept->actorDied.size(), 1u);

  EXPECT_NO_THROW(tracker().update(false, 100));
  EXPECT_NO_THROW(tracker().update(false, 100));
  ASSERT_EQ(tracker().activeConditions().size(), 1u);
  EXPECT_EQ(tracker().activeConditions().begin()->second, kept);

  // The hooked handler works: a death by the kept condition is recorded.
  kept->onActorDeath({hero});
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0].condition, kept);
}

}  // namespace
