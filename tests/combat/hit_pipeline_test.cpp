// Where one blow lands, from its two rolls: the reach roll D between the
// weapon's accuracy and 95, and the hit roll N, against the hit chance H
// (D scaled by the coordination ratio). Between H and D a melee blow is
// deflected; past D, or any shot past H, it misses.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actors/event_sound.h"
#include "actors/part.h"
#include "actors/skill.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/combat_engine.h"
#include "combat/combat_fixture.h"
#include "items/item.h"
#include "items/material_registry.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

class HitPipelineTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    attacker = make(MonsterType::Human, true);
    defender = make(MonsterType::Human, false);
    for (const auto& a : {attacker, defender}) a->setSize(1);
    attacker->setStat(StatType::Coordination, 0.9);  // ratio 0.9 against 1
    defender->setStat(StatType::Coordination, 1);
    sword = std::make_shared<items::Item>();
    sword->accuracy = 0.49;  // with the skill bonus: 50
    sword->size = 1;
    sword->mass = 0.01;
    sword->damage = 10;
    hand = *std::find_if(attacker->body.begin(), attacker->body.end(), [](const auto& p) { return p->canWield; });
    head = defender->getPartFromLocation(BodyLocation::Head);
    ASSERT_TRUE(hand && head && head->fatal);
  }

  combat::AttackOutcome strike(int32_t N, bool aimed, bool shot, std::vector<double> tail = {}) {
    // D = 50 + floor(d × 45) = 90, so H = 81.
    std::vector<double> draws{40.5 / 45, (N + 0.5) / 100};
    draws.insert(draws.end(), tail.begin(), tail.end());
    draws.resize(draws.size() + 40, 0.5);  // whatever a hit rolls next
    FixedDraws d(draws);
    combat::AttackAttributes at;
    at.attacker = attacker;
    at.defender = defender;
    at.item = sword;
    at.attackingPart = hand;
    at.targetPart = head;
    at.aimed = aimed;
    at.thrown = shot;
    combat::CombatEngine engine;
    return engine.attack(at);
  }

  std::shared_ptr<actors::Actor> attacker, defender;
  std::shared_ptr<items::Item> sword;
  std::shared_ptr<actors::Part> hand, head;
};

TEST_F(HitPipelineTest, TheTwoRollsDecideBetweenDeflectionMissAndHit) {
  struct Case {
    const char* what;
    int32_t N;
    bool aimed, shot;
    HitResult result;
  } cases[] = {
      {"a melee blow between H and D is deflected", 85, false, false, HitResult::Deflected},
      {"a shot in that band misses", 85, false, true, HitResult::Miss},
      {"past D misses", 92, false, false, HitResult::Miss},
      {"unaimed, well inside H, strikes the chosen part", 50, false, false, HitResult::Hit},
      {"aiming at a fatal part halves D (45, H 40): the same roll misses", 50, true, false, HitResult::Miss},
      {"aimed and inside the halved chance", 30, true, false, HitResult::Hit},
  };
  for (const auto& c : cases) {
    for (const auto& p : defender->body) p->hp = p->maxHP;
    defender->dead = false;
    auto out = strike(c.N, c.aimed, c.shot);
    bool landed = out.result != HitResult::Miss && out.result != HitResult::Deflected && out.result != HitResult::Dodged;
    EXPECT_EQ(landed, c.result == HitResult::Hit) << c.what << ": " << static_cast<int>(out.result);
    if (c.result != HitResult::Hit) {
      EXPECT_EQ(out.result, c.result) << c.what;
    }
    if (landed) {
      EXPECT_EQ(out.targetedPart, head) << c.what;
    }
  }
}

TEST_F(HitPipelineTest, ALooseUnaimedHitLandsOnARandomPartButAnAimedOneKeepsItsMark) {
  // N 75 is within 15 of H: the part is drawn again (a draw of 0.99).
  std::shared_ptr<actors::Part> drawn;
  {
    FixedDraws d({0.99});
    drawn = defender->getRandomPart();
  }
  ASSERT_NE(drawn, head);
  auto loose = strike(75, false, false, {0.99});
  ASSERT_NE(loose.result, HitResult::Miss);
  EXPECT_EQ(loose.targetedPart, drawn);
  // Aimed, H is 40: N 35 is as loose, yet the aim holds.
  auto aimed = strike(35, true, false, {0.99});
  ASSERT_NE(aimed.result, HitResult::Miss);
  EXPECT_EQ(aimed.targetedPart, head);
}

TEST_F(HitPipelineTest, DodgeAddsToTheRollAndIsSpokenOnlyWhenItTurnedAHitIntoAMiss) {
  auto dodge = std::make_shared<actors::Skill>();
  dodge->type = SkillType::Dodge;
  dodge->level = 10;
  defender->race->skills.set(SkillType::Dodge, dodge);
  const std::string line = text::text("combat.attack.dodges", {{"name", defender->name()}});
  spoken.clear();
  // 80 + trunc(80 × 0.2) = 96: past D.
  EXPECT_EQ(strike(80, false, false).result, HitResult::Miss);
  EXPECT_EQ(std::count(spoken.begin(), spoken.end(), line), 1);
  spoken.clear();
  // 90 + 18 = 108: it missed anyway.
  EXPECT_EQ(strike(90, false, false).result, HitResult::Miss);
  EXPECT_EQ(std::count(spoken.begin(), spoken.end(), line), 0);
}

TEST_F(HitPipelineTest, AnAbsorbedBlowSoundsLikeTheArmourThatTookIt) {
  // A sword of no hardness never gets through: every blow that lands is
  // absorbed.
  hand->equipped = sword;
  hand->wielding = true;
  sword->equippedBy = hand;
  std::vector<std::string> cues;
  combat::combatDeps().soundManagerPlay.set([&] {
    for (const auto& entry : combat::battleSoundQueue().queued()) cues.push_back(entry.cue);
    combat::battleSoundQueue().clear();
  });
  auto helmet = std::make_shared<items::Item>();
  helmet->useSound = actors::EventSound::single("helmet_clank");
  helmet->parameters.defenseMaterial = items::materialOf(MaterialType::Iron);
  struct Case {
    const char* what;
    std::shared_ptr<items::Item> worn;
    const char* cue;
  } cases[] = {{"bare", nullptr, "hitthud"}, {"a helmet", helmet, "helmet_clank"}};
  for (const auto& c : cases) {
    head->worn = c.worn;
    head->wearing = c.worn != nullptr;
    auto e = battle({attacker}, {defender});
    cues.clear();
    std::vector<double> draws{40.5 / 45, 0.505};
    draws.resize(40, 0.5);
    FixedDraws d(draws);
    combat::AttackAttributes at = combat::newAttackAttributes();
    at.attacker = attacker;
    at.defender = defender;
    at.attackingPart = hand;
    at.targetPart = head;
    at.encounter = e.get();
    ASSERT_TRUE(e->doAttack(at)) << c.what;
    EXPECT_NE(std::find(cues.begin(), cues.end(), c.cue), cues.end()) << c.what;
  }
}

}  // namespace
