// Species, jobs and skills: what a job teaches and takes over from the
// species, the tables built from the database, the fortune teller's deck
// and the content fence.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/ability_classes.h"
#include "actors/actor_deps.h"
#include "actors/fence.h"
#include "actors/fortune_teller.h"
#include "actors/job_lists.h"
#include "actors/loader_tables.h"
#include "actors/racial_traits.h"
#include "content/game_database.h"
#include "core/enum_names.h"
#include "core/json_fields.h"
#include "magic/ability_mold.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using actors::Actor;
using actors::Job;
using actors::makeJob;

using JobTest = ActorTest;

// Abilities made as plain records named as the ability table names them,
// each teaching the given skills.
void makeAbilitiesTeaching(std::vector<SkillType> related) {
  // The lambda takes its own copy of the list, so it stays usable after this helper returns. It
  // stays installed, so each ability made after this call teaches these skills.
  actors::actorDeps().createAbility.set([related](AbilityId id, const std::shared_ptr<Actor>& host) {
    auto a = std::make_shared<magic::AbilityMold>();
    a->abilityID = id;
    // The name is found by scanning the ability table. An id with no row there leaves the name as
    // the record was made.
    for (const auto& row : db::gameDatabase().AbilityMaster)
      if (row.ability_id == id) a->name = row.ability_name;
    a->relatedSkills = related;
    a->host = host;
    return a;
  });
}

// Creation draws random numbers, so it runs on fixed draws of 0.5 and gives the same actor each
// time. The draws last only until this function returns. The actor comes back with a job slot but
// no job abilities loaded, which is why callers fill job[0] themselves.
std::shared_ptr<Actor> bare(MonsterType type, bool hero = false) {
  FixedDraws draws(std::vector<double>(40, 0.5));
  return actors::newBareActor(*actors::monsterTemplate(type), hero);
}

TEST_F(JobTest, APrimaryJobSetsAwardsPointsAndSkills) {
  auto a = bare(MonsterType::Dwarf);
  // Slot 0 already exists in a bare actor and is overwritten. Making the job is only half of it:
  // loadJobAbilities must follow before the awards, points and skills below can be checked.
  a->job[0] = makeJob(JobType::Fighter, true, a);
  a->job[0]->loadJobAbilities(a);
  const Job& fighter = *a->job[0];
  EXPECT_EQ(fighter.name, "Fighter");
  EXPECT_EQ(a->maxMP, 20);
  EXPECT_EQ(a->mp, 20);
  EXPECT_EQ(a->abilityPointsMax, 5);
  EXPECT_EQ(a->abilityPoints, 5);
  EXPECT_EQ(*fighter.awards.get(StatType::Strength), 0.1);
  EXPECT_EQ(*fighter.awards.get(StatType::HpMaximum), 0.05);
  EXPECT_EQ(fighter.awards.size(), 9u);
  // ASSERT stops here if Swords is missing, because the lines below dereference what get returns.
  ASSERT_TRUE(fighter.skills.contains(SkillType::Swords));
  EXPECT_TRUE(fighter.skills.contains(SkillType::PlateArmor));
  EXPECT_EQ(fighter.skills.size(), 20u);
  // get returns a pointer to the stored pointer, hence the two stars.
  const auto& swords = **fighter.skills.get(SkillType::Swords);
  EXPECT_EQ(swords.level, 1);
  EXPECT_EQ(swords.maxLevel, 5);
  EXPECT_TRUE(swords.weaponSkill);
  EXPECT_EQ(a->name(), text::text("actors.withJob", {{"race", "Dwarf"}, {"job", "Fighter"}}));
}

TEST_F(JobTest, ASecondJobHasNoAwardsAndNoWeaponOrArmourSkills) {
  auto a = bare(MonsterType::Dwarf);
  a->job[0] = makeJob(JobType::Fighter, true, a);
  a->job[0]->loadJobAbilities(a);
  // A later job is appended, not written to a slot, and carries false for primary. That flag is
  // what keeps awards, points, weapon skills and armour skills from it, while its spells still
  // arrive.
  a->job.push_back(makeJob(JobType::Mage, false, a));
  a->job[1]->loadJobAbilities(a);
  const Job& mage = *a->job[1];
  EXPECT_TRUE(mage.awards.empty());
  EXPECT_EQ(a->maxMP, 20);  // the first job's points stay
  EXPECT_FALSE(mage.skills.contains(SkillType::DaggersAndKnives));
  EXPECT_FALSE(mage.skills.contains(SkillType::Slings));
  EXPECT_TRUE(mage.skills.contains(SkillType::FireBolt));
  EXPECT_TRUE(mage.skills.contains(SkillType::Grow));
  // Two untrained jobs are joined in list order: the first fills "jobs" and the second fills
  // "job".
  EXPECT_EQ(actors::jobListName(a->job),
            text::text("actors.jobs.withJob", {{"jobs", "Fighter"}, {"job", "Mage"}}));
}

TEST_F(JobTest, ARacialSkillTheJobTeachesMovesIntoTheJobAtItsLevel) {
  // The level is raised to 3 before the job exists, because loading the job is what moves the
  // skill. A skill that a job teaches afresh starts at 1, so a 3 in the job afterwards can only
  // have been carried over from the species.
  auto elf = bare(MonsterType::Elf);
  ASSERT_TRUE(elf->race->skills.contains(SkillType::Swords));
  (*elf->race->skills.get(SkillType::Swords))->level = 3;
  elf->job[0] = makeJob(JobType::Fighter, true, elf);
  elf->job[0]->loadJobAbilities(elf);
  EXPECT_FALSE(elf->race->skills.contains(SkillType::Swords));
  ASSERT_TRUE(elf->job[0]->skills.contains(SkillType::Swords));
  EXPECT_EQ((*elf->job[0]->skills.get(SkillType::Swords))->level, 3);
  // The moved skill is held in one place only, so the actor's whole list is exactly the job's
  // skills plus what is left of the species' skills.
  EXPECT_EQ(elf->getSkills().size(), elf->job[0]->skills.size() + elf->race->skills.size());
  EXPECT_TRUE(elf->hasSkill(SkillType::Swords));
}

TEST_F(JobTest, LearningTeachesTheRelatedSkillsOfTheJobsLastAbility) {
  auto a = bare(MonsterType::Human);
  a->job[0] = makeJob(JobType::Fighter, true, a);
  // loadJobAbilities is left out on purpose here. The job starts with nothing, so whatever its
  // skills hold later came through learn.
  Job& job = *a->job[0];
  db::AbilityMasterRow flurry{AbilityId::Flurry, "Bonus Attack"};
  db::AbilityMasterRow disarm{AbilityId::Disarm, "Disarm"};  // has no class

  // With no ability made there is no last ability: nothing is taught.
  job.learn(a, flurry);
  EXPECT_TRUE(job.abilities.empty());
  EXPECT_TRUE(job.skills.empty());

  makeAbilitiesTeaching({SkillType::SneakAttack});
  job.learn(a, flurry);
  // One ability must be there before back() is used below.
  ASSERT_EQ(job.abilities.size(), 1u);
  EXPECT_TRUE(job.skills.contains(SkillType::SneakAttack));
  // An id without a class adds no ability but teaches the last one's skills.
  job.abilities.back()->relatedSkills = {SkillType::PickLocks};
  // The list on the existing ability was just changed to PickLocks, so finding that skill shows
  // that learn reads relatedSkills at the time of the call and from the last ability held, not
  // from the row it was given.
  job.learn(a, disarm);
  EXPECT_EQ(job.abilities.size(), 1u);
  EXPECT_TRUE(job.skills.contains(SkillType::PickLocks));
}

TEST_F(JobTest, AJobLearnsTheAbilitiesItTeachesOnceAndOffersTheRest) {
  // The maker has to be in place before loadJobAbilities, which makes the abilities through it. An
  // empty list keeps related skills out of the picture.
  makeAbilitiesTeaching({});
  auto a = bare(MonsterType::Human);
  a->job[0] = makeJob(JobType::Fighter, true, a);
  a->job[0]->loadJobAbilities(a);
  ASSERT_EQ(a->job[0]->abilities.size(), 2u);
  EXPECT_EQ(a->job[0]->abilities[0]->abilityID, AbilityId::Flurry);
  // What the actor already knows is left out, so a Fighter has nothing more to learn from Fighter.
  EXPECT_TRUE(Job::abilitiesToLearn(JobType::Fighter, a).empty());
  auto offer = Job::describeOffer(JobType::Fighter, a, true);
  EXPECT_EQ(offer.back(), text::text("explore.jobOffer.knowsAll", {{"name", a->firstName()}}));
  auto thief = Job::describeOffer(JobType::Thief, a, false);
  auto taught = Job::abilitiesToLearn(JobType::Thief, a);
  // Without something left to teach, the count in the line looked for below would say nothing
  // about the offer.
  ASSERT_FALSE(taught.empty());
  // The line is searched for anywhere in the offer, so other lines may be added around it without
  // breaking this check.
  EXPECT_NE(std::find(thief.begin(), thief.end(),
                      text::text("explore.jobOffer.teaches", {{"count", static_cast<int32_t>(taught.size())}})),
            thief.end());
}

TEST_F(JobTest, TheTablesComeFromTheDatabase) {
  const auto& t = actors::loaderTables();
  EXPECT_EQ(actors::jobsOfSpecies(MonsterType::Dwarf),
            (std::vector<JobType>{JobType::Fighter, JobType::Mage, JobType::Healer, JobType::Adventurer,
                                  JobType::Brawler, JobType::Barbarian, JobType::Paladin}));
  // A species without jobs gets an empty list, not an error.
  EXPECT_TRUE(actors::jobsOfSpecies(MonsterType::Bat).empty());
  ASSERT_TRUE(t.raceSkills.contains(MonsterType::Spider));
  EXPECT_EQ(t.raceSkills.get(MonsterType::Spider)->size(), 2u);
  // The position counts as well as the content: Unarmed is the second entry of the spider's list.
  const auto& unarmed = *t.raceSkills.get(MonsterType::Spider)->at(1);
  EXPECT_EQ(unarmed.type, SkillType::Unarmed);
  EXPECT_EQ(unarmed.level, 0);  // must be acquired
  EXPECT_EQ(t.jobMaster.size(), 20u);
  // The racial ability rows are there; with no racial ability maker none is made.
  EXPECT_FALSE(t.raceAbilities.empty());
  // Each species keeps its key even when no ability could be made for it, so a present key does
  // not mean a filled list.
  for (const auto& [type, list] : t.raceAbilities) EXPECT_TRUE(list.empty());
  // The reset comes last because the checks above read the filled tables. Afterwards even the
  // Dwarf, with seven jobs a moment ago, has none.
  actors::resetLoaderTables();
  EXPECT_TRUE(actors::jobsOfSpecies(MonsterType::Dwarf).empty());
}

TEST_F(JobTest, TheAbilityClassesAndHowEachIsHeld) {
  EXPECT_EQ(actors::abilityClassForId().size(), 55u);
  EXPECT_EQ(actors::racialAbilityClassForId().size(), 14u);
  EXPECT_EQ(actors::abilityClassForId().at(AbilityId::Flurry).cls, "AbilityBonusAttack");
  // Flurry, Grow and AnimalForm stand for the three ways of holding checked here: by host, by
  // caster and not at all.
  EXPECT_EQ(actors::abilityClassForId().at(AbilityId::Flurry).holding, actors::AbilityHolding::Host);
  EXPECT_EQ(actors::abilityClassForId().at(AbilityId::Grow).holding, actors::AbilityHolding::Caster);
  EXPECT_EQ(actors::abilityClassForId().at(AbilityId::AnimalForm).holding, actors::AbilityHolding::None);
  // The missing entry is what makes learning Disarm add no ability in the learning test above.
  EXPECT_FALSE(actors::abilityClassForId().contains(AbilityId::Disarm));
  EXPECT_EQ(actors::racialAbilityClassForId().at(AbilityId::Berzerk).cls, "MagicBerzerk");

  // Each case pairs a document with the entire message expected, so a change of wording in the
  // parser must be made here too.
  struct Case {
    const char* doc;
    const char* message;
  };
  // The cases are an unknown id, a repeated id, an entry with a key too many and a document with a
  // key too few. Entries are counted from zero and the repeat is blamed on the later one: the
  // second Flurry is reported as abilities[1].
  const Case cases[] = {
      {R"({"abilities": [{"id": "Flury", "class": "X"}], "racial": []})",
       "abilityClasses.json: abilities[0]: field id is \"Flury\", not an ability"},
      {R"({"abilities": [{"id": "Flurry", "class": "X"}, {"id": "Flurry", "class": "Y"}], "racial": []})",
       "abilityClasses.json: abilities[1]: field id repeats \"Flurry\""},
      {R"({"abilities": [], "racial": [{"id": "Web", "class": "MagicWeb", "kind": "host"}]})",
       "abilityClasses.json: racial[0]: must hold exactly id and class"},
      {R"({"abilities": []})", "abilityClasses.json: must hold exactly abilities and racial"},
  };
  for (const Case& c : cases) {
    try {
      actors::parseAbilityClasses(c.doc);
      // Reached only when the parser did not throw. An exception of another type is not caught
      // below and fails the test as well.
      ADD_FAILURE() << "accepted: " << c.doc;
    } catch (const db::DataError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(JobTest, HeroesOfSomeSpeciesAreBornWithExtras) {
  // The maker is set before any actor is made, since species abilities are made during creation.
  // It leaves host unset, so the host check on the goblin below shows that creation fills it in.
  actors::actorDeps().createRacialAbility.set([](AbilityId id, MonsterType) {
    auto a = std::make_shared<magic::AbilityMold>();
    a->abilityID = id;
    a->racial = true;
    return a;
  });
  auto dwarf = bare(MonsterType::Dwarf, true);
  // Iron Skin depends on the hero flag passed to bare, and the check guards the dereference that
  // follows.
  ASSERT_TRUE(dwarf->race->skills.contains(SkillType::IronSkin));
  const auto& iron = **dwarf->race->skills.get(SkillType::IronSkin);
  EXPECT_EQ(iron.level, 1);
  EXPECT_EQ(iron.maxLevel, 5);
  EXPECT_EQ(iron.cost, 1);
  EXPECT_EQ(iron.name, "Iron Skin");
  EXPECT_TRUE(iron.armorSkill);

  auto goblin = bare(MonsterType::Goblin, true);
  ASSERT_EQ(goblin->race->abilities.size(), 2u);
  // The ability holds its host weakly and must be locked to compare. An owning pointer here would
  // form a cycle with the actor that owns the ability.
  EXPECT_EQ(goblin->race->abilities[0]->host.lock(), goblin);
  EXPECT_TRUE(goblin->race->skills.contains(SkillType::SneakAttack));
  // A foe of the species has none of them.
  auto foe = bare(MonsterType::Goblin, false);
  EXPECT_TRUE(foe->race->abilities.empty());
  EXPECT_FALSE(foe->race->skills.contains(SkillType::SneakAttack));

  // The traits are asked for by species alone, with no actor, and they report the extras of a
  // hero: Sneak Attack is listed although the goblin foe above lacks it.
  auto traits = actors::racialTraits(MonsterType::Goblin);
  EXPECT_EQ(traits.skills, std::vector<std::string>{text::text("skills.names.Sneak Attack")});
  EXPECT_EQ(traits.abilities.size(), 2u);
}

TEST_F(JobTest, TheFortuneTellersDeckHoldsEveryCardInOrder) {
  actors::JobFortuneTeller teller;
  // The positions checked below follow from the layout: 22 major cards at 0 to 21, then four suits
  // of 14 from ace to king. Wands fill 22 to 35 and Coins end the deck at 22 + 4 * 14 - 1 = 77.
  ASSERT_EQ(teller.deck.size(), 78u);
  EXPECT_TRUE(teller.deck[0].isMajorArcana);
  EXPECT_EQ(teller.deck[0].majorArcana, MajorArcana::TheFool);
  EXPECT_EQ(teller.deck[21].majorArcana, MajorArcana::TheWorld);
  EXPECT_EQ(teller.deck[22].suit, TarotSuit::Wands);
  EXPECT_EQ(teller.deck[22].minorArcana, MinorArcana::Ace);
  EXPECT_EQ(teller.deck[35].suit, TarotSuit::Wands);
  EXPECT_EQ(teller.deck[35].minorArcana, MinorArcana::King);
  EXPECT_EQ(teller.deck[77].suit, TarotSuit::Coins);
  EXPECT_EQ(teller.deck[77].minorArcana, MinorArcana::King);
  for (const auto& card : teller.deck) EXPECT_FALSE(card.reversed || card.sideways);
  {
    // A draw is scaled by the deck size: 0.999 * 78 is 77.9, which gives card 77, and 0.0 gives
    // card 0. Addresses are compared to show that the card returned is the one in the deck and not
    // a copy.
    FixedDraws draws({0.999, 0.0});
    EXPECT_EQ(&teller.getRandomCard(), &teller.deck[77]);
    EXPECT_EQ(&teller.getRandomCard(), &teller.deck[0]);
  }
  // Drawing takes nothing out of the deck, so the same card can come up again.
  EXPECT_EQ(teller.deck.size(), 78u);
  EXPECT_EQ(teller.deck[0].name(),
            text::text("actors.tarot.majorCard", {{"card", text::text("actors.tarot.major.TheFool")}}));
  EXPECT_EQ(teller.deck[77].name(), text::text("actors.tarot.minorCard", {{"card", text::text("actors.tarot.ranks.King")},
                                                                        {"suit", text::text("actors.tarot.suits.Coins")}}));
  using Card = actors::JobFortuneTellerCard;
  // The element follows the suit, and a major card has no suit to take one from.
  EXPECT_EQ(Card::cardElement(teller.deck[77]), Element::Earth);
  EXPECT_EQ(Card::cardElement(teller.deck[22]), Element::Fire);
  EXPECT_EQ(Card::cardElement(teller.deck[0]), Element::None);
  // A copy is a fortune teller with a deck of its own.
  auto copy = teller.clone();
  // The cast gives null for a plain Job, so it catches a clone that keeps only the base part.
  ASSERT_NE(dynamic_cast<actors::JobFortuneTeller*>(copy.get()), nullptr);
  // makeJob accepts a null owner and still picks the type by the job asked for.
  EXPECT_EQ(makeJob(JobType::FortuneTeller, true, nullptr)->type, JobType::FortuneTeller);
}

TEST_F(JobTest, JobTitlesNameEveryJobOrTheTrainedOne) {
  actors::Jobs none;
  EXPECT_EQ(actors::jobListName(none), "");
  // A job made with no arguments adds nothing to the title, so the list still reads as empty text.
  none.push_back(std::make_shared<Job>());
  EXPECT_EQ(actors::jobListName(none), "");
  auto fighter = std::make_shared<Job>(JobType::Fighter, true, nullptr);
  fighter->name = "Fighter";
  auto mage = std::make_shared<Job>(JobType::Mage, false, nullptr);
  mage->name = "Mage";
  mage->trained = true;
  // One trained job is enough to replace the joined list with the everyJob text. The name filled
  // in is that of the first entry, Fighter, although Mage carries the flag.
  EXPECT_EQ(actors::jobListName({fighter, mage}), text::text("actors.jobs.everyJob", {{"job", "Fighter"}}));
}

TEST_F(JobTest, ASkillSpeaksItsLevelHowFarItCanRiseAndWhatItDoes) {
  actors::Skill s;
  s.type = SkillType::Swords;
  s.name = "Swords";
  s.level = 2;
  s.maxLevel = 5;
  s.describe();
  // Three lines are spoken per call. The second counts the levels still open: 5 - 2 = 3.
  ASSERT_EQ(spoken.size(), 3u);
  EXPECT_EQ(spoken[0], text::text("actors.skill.level", {{"level", 2}}));
  EXPECT_EQ(spoken[1], text::text("actors.skill.canRaise", {{"count", 3}}));
  EXPECT_EQ(spoken[2], text::text("skills.descriptions.Swords"));
  s.level = 5;
  s.describe();
  // Nothing clears the spoken lines between the calls, so the second call starts at index 3 and
  // its line about raising is at 4.
  EXPECT_EQ(spoken[4], text::text("actors.skill.maxed"));
}

TEST_F(JobTest, TheFenceNarrowsListsButNeverEmptiesThem) {
  std::vector<WeaponType> weapons{WeaponType::Sword, WeaponType::HandAxe};
  // With no provider set there is no fence: lists come back as given and each job asked about is
  // allowed.
  EXPECT_EQ(actors::fenceWeaponTypes(weapons), weapons);
  EXPECT_TRUE(actors::fenceAllowsJob(JobType::Bard));
  // The provider returns an optional, so it can also answer that there is no fence. This one names
  // a weapon and a job and leaves the other lists as they are made.
  actors::setFenceProvider([] {
    actors::ContentFence f;
    f.weapons = {WeaponType::HandAxe};
    f.jobs = {JobType::Fighter};
    return std::optional<actors::ContentFence>(f);
  });
  EXPECT_EQ(actors::fenceWeaponTypes(weapons), std::vector<WeaponType>{WeaponType::HandAxe});
  // Sword is outside the fence, and dropping it would leave nothing to choose from, so the list
  // comes back unchanged.
  EXPECT_EQ(actors::fenceWeaponTypes({WeaponType::Sword}), std::vector<WeaponType>{WeaponType::Sword});
  EXPECT_TRUE(actors::fenceAllowsJob(JobType::Fighter));
  EXPECT_FALSE(actors::fenceAllowsJob(JobType::Bard));
  // The yes or no questions have no such fallback: this fence names no armour skill, and
  // PlateArmor is refused.
  EXPECT_FALSE(actors::fenceAllowsArmorSkill(SkillType::PlateArmor));
}

}  // namespace
