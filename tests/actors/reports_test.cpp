// What the player hears about an actor: names, the description, stats,
// points, experience, the crime line and the calling.
#include <gtest/gtest.h>

#include <cmath>

#include "actor_fixture.h"
#include "actors/job.h"
#include "core/random.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using actors::Actor;
using actors::makeJob;

using ReportTest = ActorTest;

// Builds the goblin under a fixed seed so its random build is the same in each test, then sets by
// hand what the reports depend on. Slot 0 is assigned, not pushed, so the bare actor must already
// hold one job slot. The job goes into its slot before its abilities are loaded.
std::shared_ptr<Actor> goblinFighter() {
  auto a = core::withSeed(21, [] { return actors::newBareActor(*actors::monsterTemplate(MonsterType::Goblin)); });
  a->gender = Gender::Male;
  a->job[0] = makeJob(JobType::Fighter, true, a);
  a->job[0]->loadJobAbilities(a);
  return a;
}

// Walks one actor from unnamed to jobless to named, changing a single field between checks. The
// order matters, since each expectation builds on the state the step before it left.
TEST_F(ReportTest, NamesOfNamedUnnamedAndJoblessActors) {
  auto a = goblinFighter();
  EXPECT_EQ(a->name(), "Goblin Fighter");
  EXPECT_EQ(a->firstName(), "Goblin");
  EXPECT_EQ(a->jobTitle(), "Fighter");
  // A calling replaces the job's own title while it is set.
  a->callingName = "Shadow Weaver";
  EXPECT_EQ(a->jobTitle(), "Shadow Weaver");
  // A default-built job stands for having none: the slot stays filled, and the name falls back to
  // the race alone.
  a->job[0] = std::make_shared<actors::Job>();
  EXPECT_EQ(a->name(), "Goblin");  // no blank where a job would be
  a->named = true;
  // The stray blanks here and in the last name below are deliberate. The full name is trimmed at
  // its ends, so "  Grub" with "Mudfoot " gives "Grub Mudfoot", while firstName() hands back the
  // stored text with its blanks.
  a->firstName_ = "  Grub";
  EXPECT_EQ(a->name(), "Grub");
  a->lastName = "Mudfoot ";
  EXPECT_EQ(a->name(), "Grub Mudfoot");
  EXPECT_EQ(a->firstName(), "  Grub");
}

TEST_F(ReportTest, TheDescriptionSaysWhatItIsHowItLooksAndWhatItLacks) {
  auto a = goblinFighter();
  // The pronoun carries its own blanks because the text lines join it to their words without any.
  std::string he = " He ";
  // Turns a text line into one sentence of the description: leading blanks go and one blank is
  // added behind. A line of blanks only would make substr throw, so the text must hold at least
  // one word.
  auto s = [](std::string line) { return line.substr(line.find_first_not_of(' ')) + " "; };
  EXPECT_EQ(a->describe(), s(text::text("actors.describe.unnamed", {{"description", "Male Goblin Fighter"}})) +
                               s(text::text("actors.describe.appears", {{"he", he}, {"condition", a->healthCondition()}})) +
                               s(text::text("actors.describe.noEquipment", {{"he", he}})) +
                               s(text::text("actors.describe.noInjuries", {{"he", he}})));
  // The same description again as a literal. The check above takes its words from the text table
  // on both sides, so only this one notices when the wording itself changes.
  EXPECT_EQ(a->describe(),
            "This is a Male Goblin Fighter. He appears unhurt. He carries no weapon and wears nothing. He has no lasting "
            "injuries. ");

  part(*a, "Left Arm")->severed = true;
  part(*a, "Left Hand")->severed = true;  // lost with its arm: not counted again
  // A part that is both broken and useless is listed as broken. The head, useless only, is the one
  // part in the mangled list, which is matched below as exactly "head".
  part(*a, "Right Leg")->broken = part(*a, "Right Leg")->useless = true;
  part(*a, "Head")->useless = true;
  a->affixTells = {"Brutal: it hits hard."};
  std::string d = a->describe();
  EXPECT_NE(d.find(s(text::text("actors.describe.missing", {{"he", he}, {"his", " his "}, {"parts", "left arm"}}))),
            std::string::npos)
      << d;
  EXPECT_NE(d.find(s(text::text("actors.describe.broken", {{"he", he}, {"parts", "right leg"}}))), std::string::npos);
  EXPECT_NE(d.find(s(text::text("actors.describe.mangled", {{"he", he}, {"parts", "head"}}))), std::string::npos);
  EXPECT_EQ(d.find("no lasting"), std::string::npos);
  // The tell closes the description: "Brutal: it hits hard. " is 22 characters with its final
  // blank.
  EXPECT_EQ(d.substr(d.size() - 22), "Brutal: it hits hard. ");

  // A hero is named and called by name, never "He".
  a->named = true;
  a->firstName_ = "Grub";
  a->setIsPlayerCharacter(true);
  d = a->describe();
  // rfind from position 0 can match only at the start, so this asks whether the description begins
  // with the named form.
  EXPECT_EQ(d.rfind(text::text("actors.describe.named", {{"name", "Grub"}, {"description", "Goblin Fighter"}}), 0), 0u)
      << d;
  EXPECT_NE(d.find("Grub appears"), std::string::npos);
}

TEST_F(ReportTest, EachStatIsSpokenAsTheWordOfItsBand) {
  auto a = goblinFighter();
  a->setStat(StatType::Strength, 4.5);
  a->setStat(StatType::Intelligence, 1);     // above 0.8
  a->setStat(StatType::Coordination, 0.8);   // not above 0.8
  // NaN compares false with every bound, so no "above" test can accept it and the stat must still
  // end up with a word, here "drone".
  a->setStat(StatType::Creativity, std::nan(""));
  a->setStat(StatType::Speed, 3.01);
  a->setStat(StatType::Fortune, 0.3);
  a->describeStats();
  auto line = [](const char* stat, const char* word) {
    return text::text(std::string("actors.stats.") + stat + ".label",
                      {{"value", text::text(std::string("actors.stats.") + stat + "." + word)}});
  };
  // Compares the whole list, so the order of the six lines is fixed too, whatever order the stats
  // were set in.
  EXPECT_EQ(spoken, (std::vector<std::string>{line("strength", "incrediblyStrong"), line("intelligence", "average"),
                                              line("coordination", "uncoordinated"), line("creativity", "drone"),
                                              line("speed", "fleet"), line("fortune", "doomed")}));
  EXPECT_EQ(spoken[0], "Strength: incredibly strong.");
}

TEST_F(ReportTest, PointsAreSpokenRoundedUpAndExperienceToTheNextLevel) {
  auto a = goblinFighter();
  // Fractions go up, never to the nearest: 70.2 is spoken as 71, and the 19.5 magic points below
  // as 20.
  a->hp = 70.2;
  a->maxHP = 100;
  a->mp = 19.5;
  a->vitalStatus();
  EXPECT_EQ(spoken, (std::vector<std::string>{text::text("actors.status.health", {{"current", 71}, {"max", 100}}),
                                              text::text("actors.status.magicPoints", {{"current", 20}, {"max", 20}}),
                                              text::text("actors.status.abilityPoints", {{"current", 5}, {"max", 5}})}));
  spoken.clear();
  a->experience = 100;
  a->describeExperience();
  EXPECT_EQ(spoken.back(), text::text("actors.experience.needs",
                                      {{"name", a->name()}, {"level", 1}, {"needed", 400}, {"next", 2}}));
  // At level 30 there is no next level to count towards, so another line is spoken, without a
  // needed amount.
  a->experienceLevel = 30;
  a->describeExperience();
  EXPECT_EQ(spoken.back(), text::text("actors.experience.highest", {{"name", a->name()}, {"level", 30}}));
}

TEST_F(ReportTest, HealthStatusNamesEveryHurtPart) {
  auto a = goblinFighter();
  auto hand = part(*a, "Left Hand");
  hand->hp = hand->maxHP / 2;
  a->healthStatus();
  // Just one part is hurt, so the list ends with one part line at index 4, after the overall
  // condition at index 3. Unhurt parts add nothing.
  ASSERT_EQ(spoken.size(), 5u);
  EXPECT_EQ(spoken[3], text::text("actors.status.overall", {{"condition", a->healthCondition()}}));
  EXPECT_EQ(spoken[4], text::text("actors.status.part", {{"part", "left hand"}, {"condition", hand->condition()}}));
}

TEST_F(ReportTest, APlayersNameIsSpokenAsItWasTyped) {
  auto a = goblinFighter();
  a->named = true;
  // The name holds a text placeholder and the marks that word slots use. None of them may be
  // filled in, and the thousand letters show that a long name is not cut.
  a->firstName_ = "{name} |0| &Relative| " + std::string(1000, 'x');
  a->setIsPlayerCharacter(true);
  std::string typed = "{name} |0| &Relative| " + std::string(1000, 'x');
  a->experienceLevel = 2;
  a->levelUp();
  EXPECT_EQ(spoken[0], text::text("actors.levelUp.attributes", {{"name", typed}}));
  // The check above passes the name through the text table on both sides, so a change made there
  // would cancel out. Searching for the typed name itself closes that gap.
  EXPECT_NE(spoken[0].find(typed), std::string::npos);
  EXPECT_NE(a->describe().find(typed + " appears"), std::string::npos);
}

TEST_F(ReportTest, PitchVoiceAndDeathCueFollowTheSpecies) {
  auto a = goblinFighter();
  EXPECT_DOUBLE_EQ(a->sizePitch(), 1);
  a->setSize(1.4);
  EXPECT_DOUBLE_EQ(a->sizePitch(), 2);
  a->race->monsterType_ = MonsterType::Unspecified;  // a size range from 0
  EXPECT_EQ(a->sizePitch(), 1);
  EXPECT_EQ(a->deathCue(), "bodyfall");
  a->sounds.killed = actors::EventSound::single("goblindie");
  EXPECT_EQ(a->deathCue(), "goblindie");
  // Asked twice on purpose: a single cue is not used up by reading it.
  EXPECT_EQ(a->deathCue(), "goblindie");
  a->voiceSet.reset();
  // Writing the field leaves the voice unset, and a female goblin without one uses the alternate
  // voice. setGender, called next, also chooses a voice.
  a->gender = Gender::Female;
  EXPECT_TRUE(a->usesAlternateVoice());
  a->setGender(Gender::Male);
  EXPECT_EQ(a->voiceSet, VoiceSet::Voice1);
  EXPECT_EQ(a->targetWeight(), 3);
  // The back row makes the goblin a less likely target: its weight falls from 3 to 1.
  a->battleRow_ = BattleRow::Back;
  EXPECT_EQ(a->targetWeight(), 1);
}

TEST_F(ReportTest, TheCrimeLineFillsItsWordSlots) {
  auto a = goblinFighter();
  // The seed fixes which crime is drawn. The call both returns the line and stores it on the
  // actor, and no slot mark may be left in it.
  std::string crime = core::withSeed(9, [&] { return a->getCrime(); });
  EXPECT_FALSE(crime.empty());
  EXPECT_EQ(a->crime, crime);
  EXPECT_EQ(crime.find('|'), std::string::npos);
  EXPECT_EQ(crime.find('&'), std::string::npos);
  a->job[0] = std::make_shared<actors::Job>();
  // The actor still stores its earlier crime, yet the answer is empty: the job is looked at on
  // each call, and the stored line is not handed back.
  EXPECT_EQ(core::withSeed(9, [&] { return a->getCrime(); }), "");
}

TEST_F(ReportTest, ACallingSaysBothJobsAndTheGiftOfABoon) {
  auto a = goblinFighter();
  // With a single job there is no calling to describe, so the result is empty.
  EXPECT_EQ(a->describeCalling(), "");
  a->job.push_back(makeJob(JobType::Mage, false, a));
  a->job[1]->loadJobAbilities(a);
  a->callingName = "Battle Magus";
  text::Params params{{"name", a->name()}, {"calling", "Battle Magus"}, {"first", "Fighter"}, {"second", "Mage"}};
  EXPECT_EQ(a->describeCalling(), text::text("actors.calling.describe", params));
  // The gift is what stands between "Learn " and the final stop. "Sturdy" lacks that form and
  // "Learn ." names nothing, so both are passed over and "Fire Bolt" is taken from the third.
  a->boons = {"Sturdy", "Learn .", "Learn Fire Bolt."};
  params.set("gift", "Fire Bolt");
  EXPECT_EQ(a->describeCalling(), text::text("actors.calling.describeWithGift", params));
}

}  // namespace
