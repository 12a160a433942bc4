// Phantom copies and changes of shape.
#include <gtest/gtest.h>

#include <set>

#include "actor_fixture.h"
#include "actors/job.h"
#include "actors/shape_changer.h"
#include "combat/ai.h"
#include "core/random.h"
#include "magic/ability_mold.h"

namespace {

using actors::Actor;

using CopyTest = ActorTest;

// The seed makes each call build the same dwarf, so the tests can compare exact values.
std::shared_ptr<Actor> dwarfFighter() {
  auto a = core::withSeed(31, [] { return actors::newBareActor(*actors::monsterTemplate(MonsterType::Dwarf), true); });
  // A bare actor already has one entry in its job list, which is replaced here and not added to.
  a->job[0] = actors::makeJob(JobType::Fighter, true, a);
  a->job[0]->loadJobAbilities(a);
  // Added before finalizeAbilities, so that the job surely has a last ability whose host the copy
  // test can compare.
  a->job[0]->abilities.push_back(std::make_shared<magic::AbilityMold>());
  a->finalizeAbilities();
  return a;
}

TEST_F(CopyTest, APhantomCopySharesNoPartAndPointsIntoItself) {
  auto a = dwarfFighter();
  // The selected part is also the wounded one, so the test can tell whether the copy selects its
  // own part at the same index and carries the wound over.
  a->selectedPart = a->body[4];
  a->body[4]->hp = 1;
  auto c = core::withSeed(2, [&] { return a->clone(); });
  ASSERT_EQ(c->body.size(), a->body.size());
  // Addresses and not names are collected, since the copy's parts are meant to have the same
  // names.
  std::set<const actors::Part*> source;
  for (const auto& p : a->body) source.insert(p.get());
  std::set<const items::Material*> materials;
  for (size_t i = 0; i < c->body.size(); ++i) {
    const auto& p = c->body[i];
    EXPECT_EQ(source.count(p.get()), 0u) << p->name;
    EXPECT_EQ(p->name, a->body[i]->name);
    // A root part has no parent and is skipped. For the others, a link left on the source's body
    // would let a blow to the copy reach the original.
    if (auto parent = p->parent.lock()) {
      EXPECT_EQ(source.count(parent.get()), 0u) << p->name;
    }
    for (const auto& linked : p->connectedTo) EXPECT_EQ(source.count(linked.lock().get()), 0u) << p->name;
    // The parts of one body share a single material object, so a set of addresses must end with
    // one entry, however many parts there are.
    materials.insert(p->m.get());
  }
  EXPECT_EQ(materials.size(), 1u);  // one material again, not the source's
  EXPECT_NE(*materials.begin(), a->body[0]->m.get());
  EXPECT_EQ(c->selectedPart.lock(), c->body[4]);
  EXPECT_EQ(c->body[4]->hp, 1);
  // Writing to the copy and reading the source shows that the wound was copied by value.
  c->body[4]->hp = 2;
  EXPECT_EQ(a->body[4]->hp, 1);

  EXPECT_TRUE(c->isPhantom);
  EXPECT_TRUE(c->aiOnly);
  EXPECT_NE(c->ai, a->ai);
  EXPECT_NE(c->race, a->race);
  EXPECT_EQ(c->race->host.lock(), c);
  // The copy's race reloads its species' skills: objects of its own.
  for (const auto& [type, skill] : c->race->skills) {
    // The lookup gives null for a skill the source lacks, which passes, as there is then no object
    // that could be shared.
    const auto* own = a->race->skills.get(type);
    EXPECT_TRUE(!own || *own != skill);
  }
  ASSERT_EQ(c->job.size(), 1u);
  EXPECT_NE(c->job[0], a->job[0]);
  EXPECT_EQ(c->job[0]->host.lock(), c);
  EXPECT_NE(c->job[0]->skills.begin()->second, a->job[0]->skills.begin()->second);
  EXPECT_EQ(c->job[0]->abilities.back()->host.lock(), c);
  EXPECT_EQ(a->job[0]->abilities.back()->host.lock(), a);
  EXPECT_EQ(c->name(), a->name());
}

TEST_F(CopyTest, AChangeOfShapeAndBackRestoresStatsAndWounds) {
  auto a = dwarfFighter();
  // The actor's total and its parts are wounded by the same share, because the change of shape
  // compares the two later on.
  a->hp = a->maxHP * 0.8;
  for (const auto& p : a->body) p->hp = p->maxHP * 0.8;
  const double strength = a->strength(), speed = a->currentSpeed, fortune = a->fortune;
  const double maxHP = a->maxHP, hp = a->hp, mass = a->mass(), size = a->size();
  const std::string name = a->name();
  const auto ownBody = a->body.size();
  auto ownSkills = a->race->skills;

  actors::ShapeChanger changer(a, MonsterType::Wolf, 1.5, 2);
  // The original shape is recorded when the changer is made, before change() is called, and it
  // carries the same id.
  EXPECT_EQ(changer.originalShape->id, a->id);
  core::withSeed(8, [&] { changer.change(); });
  EXPECT_EQ(a->race->monsterType(), MonsterType::Wolf);
  EXPECT_EQ(a->race->bodyType, BodyType::AnimalFourLegs);
  EXPECT_EQ(a->body.size(), 11u);
  EXPECT_EQ(a->balanceMax, 80);  // from the wolf's parts
  auto wolf = actors::monsterTemplate(MonsterType::Wolf);
  EXPECT_DOUBLE_EQ(a->size(), wolf->sizeRange.upper);
  EXPECT_DOUBLE_EQ(a->strength(), wolf->strengthRange.lower * 2);  // rolled, then scaled
  double parts = 0;
  for (const auto& p : a->body) parts += p->hp;
  EXPECT_DOUBLE_EQ(a->hp, parts);
  EXPECT_NEAR(a->hp, a->maxHP * 0.8, 1e-9);  // the same share of wounds

  // Unhurt in the new shape: back to exactly what it was.
  core::withSeed(9, [&] { changer.revert(); });
  EXPECT_EQ(a->race->monsterType(), MonsterType::Dwarf);
  EXPECT_EQ(a->body.size(), ownBody);
  EXPECT_EQ(a->strength(), strength);
  EXPECT_EQ(a->currentSpeed, speed);
  EXPECT_EQ(a->fortune, fortune);
  EXPECT_EQ(a->maxHP, maxHP);
  EXPECT_NEAR(a->hp, hp, 1e-9);
  EXPECT_EQ(a->mass(), mass);
  EXPECT_EQ(a->size(), size);
  EXPECT_EQ(a->race->skills.size(), ownSkills.size());
  EXPECT_EQ(a->name(), name);
  EXPECT_TRUE(a->canStand);

  // Hurt in the new shape: the loss carries back, spread over the parts.
  actors::ShapeChanger again(a, MonsterType::Wolf, 1, 1);
  core::withSeed(10, [&] { again.change(); });
  // Only the total is lowered here, not the parts. The wolf arrived at 0.8 and leaves at 0.4, so
  // the dwarf loses 0.4 of its own maximum: with 100 hit points it would go from 80 to 40.
  a->hp = a->maxHP * 0.4;  // half of what it came in with
  core::withSeed(11, [&] { again.revert(); });
  double delta = (0.4 - 0.8) * maxHP;
  EXPECT_NEAR(a->hp, hp + delta, 1e-9);
  double head = a->body.front()->maxHP;
  // Each part bears the loss by its share of the maximum. A head of 10 out of 100 would go from 8
  // to 4.
  EXPECT_NEAR(a->body.front()->hp, head * 0.8 + delta * head / maxHP, 1e-9);
}

TEST_F(CopyTest, ScaledToItsHostAChangedShapeIsNeverWeaker) {
  auto a = dwarfFighter();
  // Strength is set well up so that the host's value, and not the bat's, is the one that has to
  // survive the change.
  a->setStat(StatType::Strength, 9);
  a->setNewHpMaximum(1000);
  actors::ShapeChangeOptions options;
  options.scaleToHost = true;
  options.hostHPScale = 0.5;
  options.secondWind = true;
  // A tenth of 1000. Carrying over the same share would give 50 of the new 500, so the full 500
  // below shows the effect of secondWind.
  a->hp = 100;
  actors::ShapeChanger changer(a, MonsterType::Bat, 1, 1, options);
  core::withSeed(3, [&] { changer.change(); });
  EXPECT_EQ(a->strength(), 9);
  EXPECT_DOUBLE_EQ(a->maxHP, 500);
  EXPECT_DOUBLE_EQ(a->hp, 500);  // a second wind: unhurt
}

TEST_F(CopyTest, TheBattleListNameChangesItsLeadingName) {
  // Only the leading name is exchanged and the rest of the entry stays. In the next line the entry
  // does not begin with the old name, so the new name replaces all of it, number included.
  EXPECT_EQ(actors::battleNameAfterChange("Grub (left)", "Grub", "Wolf"), "Wolf (left)");
  EXPECT_EQ(actors::battleNameAfterChange("Goblin 2", "Grub", "Wolf"), "Wolf");
}

}  // namespace
