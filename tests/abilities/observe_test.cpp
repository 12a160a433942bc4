// Observe: the chance to learn by rank, what may be learned from whom, the
// look at a species, switching the study, and learning in battle.
#include <gtest/gtest.h>

#include "abilities/observe.h"
#include "abilities/support_techniques.h"
#include "abilities/technique_fixture.h"
#include "magic/ability_factory.h"
#include "magic/damage_spell.h"
#include "game/save_classes.h"
#include "menus/menu.h"
#include "saves/save_graph.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

// The fixture puts one Wanderer with rank 1 in Observe opposite one goblin whose only racial
// ability is the fire bolt. The study lives on own, the Observe held in the wanderer's first job,
// while battle menus run on copies from use(). A choice made on a copy must therefore show up on
// own, and that is where the tests look for it.
class Observe : public TechniqueTest {
 protected:
  void SetUp() override {
    TechniqueTest::SetUp();
    // A job learns an ability by id through the factory, as in the game.
    magic::wireAbilityFactory();
    wanderer = make(MonsterType::Human, true);
    giveJob(wanderer, JobType::Wanderer);
    giveSkill(wanderer, SkillType::Observe, 1);
    own = std::make_shared<abilities::AbilityObserve>();
    own->host = wanderer;
    // This makes own the first entry in the job's list, so a size of 1 later means nothing was
    // learned and 2 means one ability was.
    wanderer->job.front()->abilities.push_back(own);
    goblin = make(MonsterType::Goblin, false);
    bolt = std::make_shared<magic::MagicFireBolt>(goblin);
    bolt->racial = true;
    bolt->abilityID = AbilityId::FireBolt;
    // Replaces whatever racial abilities the goblin was made with, so the bolt is the one thing it
    // can teach and the one name a glance can list.
    goblin->race->abilities = {bolt};
  }
  // A battle use of the wanderer's Observe: a copy.
  std::shared_ptr<abilities::AbilityObserve> use() {
    return std::static_pointer_cast<abilities::AbilityObserve>(own->clone());
  }

  std::shared_ptr<actors::Actor> wanderer, goblin;
  std::shared_ptr<abilities::AbilityObserve> own;
  std::shared_ptr<magic::MagicFireBolt> bolt;
};

// Rank 1 gives 0.4 and rank 5 gives 1. The level is changed in place between the two calls, so the
// chance has to be worked out from the current skill each time and not kept from the first call.
TEST_F(Observe, TheChanceToLearnGrowsWithRankToCertainty) {
  EXPECT_DOUBLE_EQ(own->learningChance(), 0.4);
  wanderer->race->skills.at(SkillType::Observe)->level = 5;
  EXPECT_DOUBLE_EQ(own->learningChance(), 1);
  EXPECT_TRUE(own->shouldNotBeUsed(nullptr));
}

// Goes through the conditions for a lesson one at a time, starting from a case that is allowed and
// changing a single thing before each new check.
TEST_F(Observe, OnlyAStudiedSpeciesRacialLearnableOrObservableAbilityNotYetHeldCanBeLearned) {
  own->studying = MonsterType::Goblin;
  own->studyingName = "goblin";
  auto orc = make(MonsterType::Orc, false);
  auto hide = std::make_shared<abilities::AbilityHide>();  // not learnable, but observable
  hide->racial = true;
  auto jobTechnique = std::make_shared<abilities::AbilityHide>();
  auto rage = std::make_shared<abilities::AbilityRage>();  // racial, neither learnable nor observable
  rage->racial = true;
  auto learnable = std::make_shared<abilities::AbilityRage>();
  learnable->racial = true;
  learnable->canLearn = true;
  // The rows work in pairs. The two Hide objects differ only in the racial flag, the two Rage
  // objects only in canLearn, and the first and last rows only in the user's species, so a wrong
  // answer points to one condition.
  struct Case {
    const char* what;
    std::shared_ptr<actors::Actor> user;
    std::shared_ptr<magic::AbilityMold> ability;
    bool learns;
  } cases[] = {
      {"an observable racial ability", goblin, hide, true},
      {"a learnable racial ability", goblin, learnable, true},
      {"a job's technique", goblin, jobTechnique, false},
      {"a racial ability of neither kind", goblin, rage, false},
      {"another species", orc, hide, false},
  };
  for (const auto& c : cases) EXPECT_EQ(own->canLearnFrom(*c.user, *c.ability), c.learns) << c.what;

  // Held already, by id or by name.
  auto held = std::make_shared<abilities::AbilityHide>();
  wanderer->job.front()->abilities.push_back(held);
  EXPECT_FALSE(own->canLearnFrom(*goblin, *hide));
  // With the id gone the names still match, which is enough to count as held. Only when the name
  // differs as well does the ability become learnable again.
  held->abilityID = AbilityId::None;
  EXPECT_FALSE(own->canLearnFrom(*goblin, *hide));
  held->name = "Something Else";
  EXPECT_TRUE(own->canLearnFrom(*goblin, *hide));
  // Without the Wanderer job, or without a study.
  wanderer->job.front()->type = JobType::Fighter;
  EXPECT_FALSE(own->canLearnFrom(*goblin, *hide));
  wanderer->job.front()->type = JobType::Wanderer;
  // The job is a Wanderer's again by now, so the refusal comes from the missing study alone.
  // Unspecified stands for no study.
  own->studying = MonsterType::Unspecified;
  EXPECT_FALSE(own->canLearnFrom(*goblin, *hide));
  // A saved study of a species the game has no template for ends quietly.
  own->studying = MonsterType::Changeling;
  EXPECT_FALSE(own->canLearnFrom(*goblin, *hide));
  // The question itself changes state here: canLearnFrom clears the species and its name together
  // when the species cannot be looked up.
  EXPECT_EQ(own->studying, MonsterType::Unspecified);
  EXPECT_TRUE(own->studyingName.empty());
}

TEST_F(Observe, TheStudyIsSavedAndTheBattleOfAUseIsNot) {
  own->studying = MonsterType::Goblin;
  own->studyingName = "Goblin";
  combat::Encounter idle;
  own->stage = &idle;  // a battle of the moment: never written
  // The classes must be registered before the copy, which goes through a pointer to the base type
  // and has to come back as an AbilityObserve.
  game::registerSaveClasses();
  auto back = std::dynamic_pointer_cast<abilities::AbilityObserve>(
      saves::deepCopy(std::shared_ptr<magic::AbilityMold>(own)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->studying, MonsterType::Goblin);
  EXPECT_EQ(back->studyingName, "Goblin");
  EXPECT_EQ(back->stage, nullptr);
  EXPECT_DOUBLE_EQ(back->delay, 200);
}

TEST_F(Observe, AGlanceNamesWeaknessesResistancesAndWhatCouldBeLearned) {
  // Emptied first, so the goblin's lines can come only from the three factors added below.
  goblin->resistances.elementResistances = {};
  goblin->resistances.addElementResistance(Element::Fire, 1.5);
  goblin->resistances.addElementResistance(Element::Ice, 0.5);
  // A factor this close to 1 counts as neither weakness nor resistance, so holy must be missing
  // from both lines: 1.5 is a weakness, 0.5 a resistance, 1.005 nothing.
  goblin->resistances.addElementResistance(Element::Holy, 1.005);
  auto second = make(MonsterType::Goblin, false);
  // A second holder of the same ability must not make its name appear twice in the last line.
  second->race->abilities = {bolt->clone()};
  auto lines = abilities::AbilityObserve::glance({goblin, second});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], text::text("magic.abilities.observe.weakTo", {{"elements", "fire"}}));
  EXPECT_EQ(lines[1], text::text("magic.abilities.observe.resists", {{"elements", "ice"}}));
  EXPECT_EQ(lines[2], text::text("magic.abilities.observe.couldLearn", {{"abilities", bolt->spokenName()}}));
  EXPECT_TRUE(abilities::AbilityObserve::glance({}).empty());
}

TEST_F(Observe, ChoosingASpeciesStudiesItOnTheWanderersOwnObserveAndSwitchingSaysSoFirst) {
  auto orc = make(MonsterType::Orc, false);
  auto e = turn({wanderer}, {goblin, make(MonsterType::Goblin, false), orc}, wanderer);
  wanderer->abilityPoints = 3;
  auto first = use();
  auto menu = first->getMenuAtStage(1, e.get());
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->type, MenuType::AbilityMenuStage);
  ASSERT_EQ(menu->items.size(), 2u);  // one row per species, in order of first appearance
  EXPECT_EQ(menu->items[0].name, goblin->race->name);
  EXPECT_EQ(menu->items[1].name, orc->race->name);
  // Finalizing the copy pays one ability point, 3 down to 2, and writes the species to own rather
  // than leaving it on the copy, which is dropped after the use.
  first->finalize(menu->items[0]);
  EXPECT_EQ(wanderer->abilityPoints, 2);
  EXPECT_EQ(own->studying, MonsterType::Goblin);
  EXPECT_TRUE(said(text::text("magic.abilities.observe.begins", {{"name", wanderer->name()}, {"race", goblin->race->name}})));
  EXPECT_TRUE(said(text::text("magic.abilities.observe.couldLearn", {{"abilities", bolt->spokenName()}})));

  // Cleared so that the positions compared below belong to the second use only.
  spoken.clear();
  auto second = use();
  second->finalize(second->getMenuAtStage(1, e.get())->items[1]);
  const std::string stopped =
      text::text("magic.abilities.observe.stopped", {{"name", wanderer->name()}, {"race", goblin->race->name}});
  // The result 0 from rfind means the line starts with these words. The other checks build both
  // sides from the same text key, so this one also pins the wording.
  EXPECT_EQ(stopped.rfind(wanderer->name() + " has stopped observing ", 0), 0u);
  auto at = std::find(spoken.begin(), spoken.end(), stopped);
  ASSERT_NE(at, spoken.end());
  EXPECT_LT(at - spoken.begin(), std::find(spoken.begin(), spoken.end(),
                                           text::text("magic.abilities.observe.begins",
                                                      {{"name", wanderer->name()}, {"race", orc->race->name}})) -
                                     spoken.begin());
  EXPECT_EQ(own->studying, MonsterType::Orc);
}

// Learning needs a draw strictly below the chance. At rank 1 that is 0.4, so a draw of 0.4 just
// misses and 0.39 teaches the bolt.
TEST_F(Observe, AFoesUseTeachesTheWanderersJobOnAGoodDrawAndNeverTwice) {
  own->studying = MonsterType::Goblin;
  own->studyingName = goblin->race->name;
  auto e = turn({wanderer}, {goblin}, goblin);
  // The actor is the second argument and the target the first, so here the goblin uses its bolt on
  // the wanderer.
  combat::EncounterEventArgs used(wanderer, goblin);
  used.abilityUsed = bolt;
  {
    FixedDraws d({0.4});
    own->onAbilityUsed(e.get(), used);
  }
  EXPECT_TRUE(said(text::text("magic.abilities.observe.almost", {{"name", wanderer->name()}, {"ability", bolt->spokenName()}})));
  EXPECT_EQ(wanderer->job.front()->abilities.size(), 1u);
  {
    FixedDraws d({0.39});
    own->onAbilityUsed(e.get(), used);
  }
  // A reference to the list, so the size check after the third call sees the list as it is then.
  auto& abilities = wanderer->job.front()->abilities;
  ASSERT_EQ(abilities.size(), 2u);
  auto learned = std::dynamic_pointer_cast<magic::MagicFireBolt>(abilities.back());
  ASSERT_TRUE(learned);
  // The learned bolt belongs to the job and no longer to a species, and its caster is the
  // wanderer, not the goblin it was seen from. The goblin's own bolt stays racial.
  EXPECT_FALSE(learned->racial);
  EXPECT_EQ(learned->caster.lock(), wanderer);
  EXPECT_TRUE(wanderer->job.front()->skills.contains(SkillType::FireBolt));
  EXPECT_TRUE(said(text::text("magic.abilities.observe.learned", {{"name", wanderer->name()}, {"ability", bolt->spokenName()}})));
  // Held now: no draw, nothing more.
  FixedDraws none({});
  own->onAbilityUsed(e.get(), used);
  EXPECT_EQ(abilities.size(), 2u);
  // The wanderer's own use is never a lesson.
  combat::EncounterEventArgs mine(goblin, wanderer);
  mine.abilityUsed = bolt;
  own->onAbilityUsed(e.get(), mine);
}

}  // namespace
