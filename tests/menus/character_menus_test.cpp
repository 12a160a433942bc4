// The character menus over a started game with a party of two humans: the
// details rows, skill points, the second job and its unlocks, renaming,
// the quest list, creation and the controller's dispatch.
#include <gtest/gtest.h>

#include "scripted_dialogs.h"

#include <deque>
#include <set>

#include "../game/game_fixture.h"
#include "actors/actor.h"
#include "actors/fence.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/enum_names.h"
#include "items/goblin_card.h"
#include "audio/music_player.h"
#include "menus/character_creation.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "page/sim/sim.h"

namespace {

using actors::Actor;
using HeroPtr = std::shared_ptr<Actor>;

// Starts a real game and replaces its party with a fighter, Ann, and a companion without a job,
// Bram. Prompts are answered from the scripted answers and confirms, and sounds are written down
// instead of played. Tests open a menu, choose rows by their code and look at the menu that is
// active afterwards.
class CharacterMenusTest : public GameTest, public ScriptedDialogs {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    game::GameOptions options;
    // The dialogs go in through the options, so they must be set before the game is started.
    options.dialogs = dialogs();
    started(options);
    game->gameActive = true;
    first = hero(JobType::Fighter);
    second = hero(JobType::None);
    game->player->hero = {first, second};
    // Effects and rain go into one list, which lets a test check their order against each other.
    // The volume is cut to a whole number, giving entries such as "Rain 80".
    c().sounds.play = [this](const std::string& cue, std::optional<double>) { cues.push_back(cue); };
    c().sounds.rain = [this](double volume) { cues.push_back("Rain " + std::to_string(static_cast<int>(volume))); };
  }
  void TearDown() override {
    // The fence provider is set outside the game object, so it is cleared here, where it also
    // happens after a failed test. Left in place it would limit the jobs in later tests.
    actors::setFenceProvider(nullptr);
    GameTest::TearDown();
  }

  menus::MenuController& c() { return *game->menus; }
  HeroPtr hero(JobType job) {
    auto h = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
    h->setIsPlayerCharacter(true);
    h->controlledBy = game->player;
    h->named = true;
    // Just the fighter is called Ann. Heroes made with another job or none are Bram too, which
    // matters when a line is looked up by name.
    h->firstName_ = job == JobType::Fighter ? "Ann" : "Bram";
    if (job != JobType::None) {
      // The first job sits at index 0, so an empty list needs a slot before it can be assigned. A
      // second job is later expected at index 1.
      if (h->job.empty()) h->job.push_back(nullptr);
      h->job[0] = actors::makeJob(job, true, h);
      h->job[0]->loadJobAbilities(h);
    }
    return h;
  }
  std::shared_ptr<menus::Menu> menu() { return game->activeMenu(); }
  // The row codes in the order shown, so comparing them checks both which rows are there and how
  // they are sorted.
  std::vector<int32_t> ids() {
    std::vector<int32_t> out;
    for (const auto& item : menu()->items) out.push_back(item.id);
    return out;
  }
  // Chooses the row with that id in the active menu; a flow it starts
  // resumes from the event loop, so the loop's pending work runs too.
  void choose(int32_t id) {
    for (size_t i = 0; i < menu()->items.size(); ++i)
      if (menu()->items[i].id == id) {
        menu()->setSelection(static_cast<int32_t>(i));
        game->doMenus();
        page::sim::runPending();
        // Leaves at once, because the choice may have put another menu in place of the one being
        // walked through.
        return;
      }
    ADD_FAILURE() << "no row " << id;
  }
  void chooseNamed(const std::string& name) {
    // Goes on by id, and choose takes the first row with that id, so the rows of a menu searched
    // this way need distinct ids.
    for (size_t i = 0; i < menu()->items.size(); ++i)
      if (menu()->items[i].name == name) return choose(menu()->items[i].id);
    ADD_FAILURE() << "no row named " << name;
  }
  void details(const HeroPtr& h) { menus::characterDetailsMenu(c(), h); }

  HeroPtr first, second;
  std::vector<std::string> cues;
};

using Row = menus::DetailsRow;
int32_t code(Row r) { return static_cast<int32_t>(r); }

TEST_F(CharacterMenusTest, DetailsRowsShowOnlyWhenTheyApply) {
  details(first);
  EXPECT_EQ(menu()->type, MenuType::CharacterDetailsMain);
  // The fighter has a job and no points. Row 3 shows for her and is missing for the jobless
  // companion below, while rows 6, 8 and 12 show for him and not for her.
  EXPECT_EQ(ids(), (std::vector<int32_t>{9, 0, 1, 2, 3, 10}));
  EXPECT_EQ(c().actorHolding, first);
  EXPECT_EQ(heard(line("explore.details.title", {{"name", "Ann"}})), 1);

  // A companion with points, no job: its points, renaming and acting alone.
  second->skillPoints = 2;
  details(second);
  EXPECT_EQ(ids(), (std::vector<int32_t>{6, 9, 0, 1, 2, 8, 10, 12}));
  // The categories are the active heroes, on the one shown.
  EXPECT_EQ(menu()->categories, 2);
  // Categories count from zero in party order, so Bram, the second hero, is category 1.
  EXPECT_EQ(menu()->categoryId, 1);

  // Boons and, in the labyrinth, the boon choice.
  second->boons = {"Learn Fire Bolt."};
  game->player->mode = GameMode::Oubliette;
  details(second);
  // Compared with the companion's list above, rows 11 and 13 are new, from the boon and the mode.
  // The others keep their order.
  EXPECT_EQ(ids(), (std::vector<int32_t>{6, 9, 0, 1, 2, 8, 11, 10, 12, 13}));
}

TEST_F(CharacterMenusTest, TheSecondJobRowShowsOnlyWhenItsMenuWouldListAJob) {
  first->canChooseSecondJob = true;
  details(first);
  ASSERT_FALSE(ids().empty());
  EXPECT_EQ(ids().front(), code(Row::SecondJob));
  // With the fighter the only job allowed there is nothing to choose, and
  // the menu that cannot be left would trap the player.
  actors::setFenceProvider([] {
    actors::ContentFence fence;
    // The hero already is a fighter, so a fence that allows that job alone leaves no choice. The
    // row goes although canChooseSecondJob is still true.
    fence.jobs = {JobType::Fighter};
    return std::optional<actors::ContentFence>(fence);
  });
  EXPECT_TRUE(menus::secondJobChoices(*first).empty());
  details(first);
  EXPECT_EQ(ids(), (std::vector<int32_t>{9, 0, 1, 2, 3, 10}));
}

TEST_F(CharacterMenusTest, BattleRowAndActingAloneAreLockedInBattleButTheBoonChoiceIsNot) {
  // The mode brings up the boon choice row, which the last part of this test needs.
  game->player->mode = GameMode::Oubliette;
  details(second);
  choose(code(Row::BattleRow));
  EXPECT_EQ(second->battleRow(), BattleRow::Back);
  EXPECT_EQ(heard(line("menus.details.movedBack", {{"name", "Bram"}})), 1);
  EXPECT_EQ(menu()->getSelectionName(), line("menus.details.rowBack"));

  // From here on the game reports a battle. The companion was moved back before that, so a second
  // move getting through would show as a row other than Back.
  game->battleActive.fill([] { return true; });
  choose(code(Row::BattleRow));
  choose(code(Row::ActsAlone));
  EXPECT_EQ(second->battleRow(), BattleRow::Back);
  EXPECT_FALSE(second->fightsAlone);
  EXPECT_EQ(heard(line("menus.details.rowLocked")), 1);
  EXPECT_EQ(heard(line("menus.details.lockedInBattle")), 1);
  choose(code(Row::BoonChoice));
  EXPECT_TRUE(second->playerPicksBoons);
  // The menu stays open with the cursor on the chosen row, whose text has changed to the new
  // setting.
  EXPECT_EQ(menu()->getSelectionName(), line("menus.details.boonsChooseRow"));
}

// Gives the companion three known skills and three points, then opens the menu for spending them,
// so that each test starts there.
class SkillPointsTest : public CharacterMenusTest {
 protected:
  void SetUp() override {
    CharacterMenusTest::SetUp();
    // Unlearnt, acquired at level 2 for 2 points; learnt, dear to raise;
    // and one already at its maximum, which is not listed.
    cheap = skill(SkillType::Swords, 0, 3, 2, 1, 2);
    dear = skill(SkillType::Axes, 1, 4, 1, 5, 5);
    full = skill(SkillType::Staves, 2, 2, 1, 1, 1);
    // The skills the race came with are dropped, so the listed rows depend on these three alone.
    second->race->skills.clear();
    for (const auto& s : {cheap, dear, full}) second->race->skills.set(s->type, s);
    // Three points are just enough to take the cheap skill to its maximum: 2 to acquire it and 1
    // for the level after.
    second->skillPoints = 3;
    details(second);
    choose(code(Row::SkillPoints));
  }
  // An unlearnt skill goes from level 0 straight to its initial level for the acquire cost. From
  // there a level costs the plain cost.
  static std::shared_ptr<actors::Skill> skill(SkillType type, int32_t level, int32_t max, int32_t initial,
                                              int32_t cost, int32_t acquire) {
    auto s = std::make_shared<actors::Skill>();
    s->type = type;
    s->name = std::string(enumName(type).value_or(""));
    s->level = level;
    s->maxLevel = max;
    s->initialLevel = initial;
    s->cost = cost;
    s->aquireCost = acquire;
    return s;
  }
  void on(const std::shared_ptr<actors::Skill>& s) {
    // Compares the skill object itself, so the confirm row, which stands for no skill, is passed
    // over.
    for (size_t i = 0; i < menu()->items.size(); ++i)
      if (menu()->items[i].element.get<actors::Skill>() == s) return menu()->setSelection(static_cast<int32_t>(i));
    ADD_FAILURE() << "skill not listed";
  }
  void up() { game->skillPointKey(true); }
  void down() { game->skillPointKey(false); }

  std::shared_ptr<actors::Skill> cheap, dear, full;
};

TEST_F(SkillPointsTest, RaisingAndLoweringKeepTheCostsAndStopAtTheOpeningLevel) {
  EXPECT_EQ(menu()->type, MenuType::CharacterSkillSpend);
  EXPECT_FALSE(menu()->canCancel);
  // Two skills and the confirm row, whose id is -1. The staves skill stands at level 2 of 2 and is
  // left out.
  EXPECT_EQ(ids(), (std::vector<int32_t>{0, 1, -1}));
  EXPECT_EQ(heard(line("explore.skills.points", {{"name", "Bram"}, {"count", 3}})), 1);

  on(cheap);
  // Level 0 is where the skill stood when the menu opened, so lowering is refused and gives no
  // points back.
  down();
  EXPECT_EQ(heard(line("explore.skills.atStart", {{"level", 0}})), 1);
  // From 0 to 2 for two points, which leaves one. The next raise goes from 2 to 3 for that one.
  up();
  EXPECT_EQ(cheap->level, 2);
  EXPECT_EQ(second->skillPoints, 1);
  EXPECT_EQ(heard(line("explore.skills.acquired", {{"name", "Bram"}, {"skill", cheap->spokenName()}})), 1);
  up();
  EXPECT_EQ(cheap->level, 3);
  EXPECT_EQ(second->skillPoints, 0);
  EXPECT_EQ(heard(line("explore.skills.reachedMaximum", {{"skill", cheap->spokenName()}})), 1);
  EXPECT_EQ(menu()->getSelectionName(),
            line("explore.skills.row", {{"skill", cheap->spokenName()}, {"level", 3}, {"max", 3}}));
  // The skill is at its maximum and the points are gone as well. The missing points are what the
  // player hears.
  up();
  EXPECT_EQ(heard(line("explore.skills.noPoints", {{"name", "Bram"}})), 1);

  // Back down: one level for its cost, then from the acquired level to
  // unlearnt for the acquire cost, never more than was paid.
  down();
  EXPECT_EQ(cheap->level, 2);
  EXPECT_EQ(second->skillPoints, 1);
  // Level 2 was bought in one step, so it is given back in one step: from 2 to 0, returning 2
  // points and making 3 again.
  down();
  EXPECT_EQ(cheap->level, 0);
  EXPECT_EQ(second->skillPoints, 3);
  EXPECT_EQ(heard(line("explore.skills.reachedMinimum", {{"skill", cheap->spokenName()}})), 1);
  down();
  // Two in all: the refusal at the start of the test and this one.
  EXPECT_EQ(heard(line("explore.skills.atStart", {{"level", 0}})), 2);

  on(dear);
  // A level of this skill costs 5 and there are 3 points, so the level stays and both the price
  // and the shortage are spoken.
  up();
  EXPECT_EQ(dear->level, 1);
  EXPECT_EQ(heard(line("explore.skills.increaseCost", {{"count", 5}})), 1);
  EXPECT_EQ(heard(line("explore.skills.notEnough", {{"name", "Bram"}})), 1);
  // The confirm row takes no points.
  menu()->setSelection(2);
  up();
  EXPECT_EQ(second->skillPoints, 3);
}

TEST_F(SkillPointsTest, ConfirmingReturnsToTheDetailsAndDropsThePointsRowOnlyWhenNoneAreLeft) {
  choose(-1);
  EXPECT_EQ(heard(line("menus.skills.saved")), 1);
  EXPECT_EQ(menu()->type, MenuType::CharacterDetailsMain);
  EXPECT_TRUE(menu()->active);
  // Three points are unspent, so the row for spending them is still there, at the top.
  EXPECT_EQ(ids().front(), code(Row::SkillPoints));

  choose(code(Row::SkillPoints));
  on(cheap);
  up();
  on(dear);
  menu()->setSelection(2);
  // Raising the cheap skill left one point. It is removed by hand, so confirming now finds none
  // and the row has to go.
  second->skillPoints = 0;
  choose(-1);
  EXPECT_EQ(ids(), (std::vector<int32_t>{9, 0, 1, 2, 8, 10, 12}));
  // The rows keep their codes: the rename row still renames.
  answers = {{"", DialogResult::Cancelled}};
  // All rows have moved up one place, so this would start something else if a choice went by
  // position instead of by code. The cancelled answer ends the flow after one prompt.
  choose(code(Row::Rename));
  EXPECT_EQ(prompts, std::vector<std::string>{line("menus.naming.firstName")});
}

// The same steps as above but sent as key presses, each handled in the following step of the game:
// right takes the skill from 0 to 2, left back to 0.
TEST_F(SkillPointsTest, TheSidewaysKeysSpendPoints) {
  on(cheap);
  type(key("ArrowRight", "ArrowRight"));
  step();
  EXPECT_EQ(cheap->level, 2);
  type(key("ArrowLeft", "ArrowLeft"));
  step();
  EXPECT_EQ(cheap->level, 0);
}

// Replaces the lookup and saving of unlocks with two containers: held answers whether a card is
// already there, and saved keeps the records in order.
class SecondJobTest : public CharacterMenusTest {
 protected:
  void SetUp() override {
    CharacterMenusTest::SetUp();
    auto& unlocks = items::unlockDeps();
    unlocks.hasRecord.set([this](const std::shared_ptr<dungeon::UnlockedList>&, int32_t id) {
      return held.count(id) != 0;
    });
    unlocks.addAndSave.set([this](const std::shared_ptr<dungeon::UnlockedList>&, const items::UnlockRecord& r) {
      // Marked as held at once, so a later pair for the same card finds it and is not saved again.
      held.insert(r.id);
      saved.push_back(r);
    });
  }
  // The hero takes the second job through its details.
  void takeSecondJob(const HeroPtr& h, JobType job) {
    h->canChooseSecondJob = true;
    details(h);
    choose(code(Row::SecondJob));
    ASSERT_EQ(menu()->type, MenuType::SelectSecondJob);
    EXPECT_FALSE(menu()->canCancel);
    // Looks for the job in the row's element. Unlike choose, this runs no pending work afterwards,
    // so a test moves the clock itself and can look at the wait in between.
    for (size_t i = 0; i < menu()->items.size(); ++i)
      if (*menu()->items[i].element.get<JobType>() == job) {
        menu()->setSelection(static_cast<int32_t>(i));
        game->doMenus();
        return;
      }
    ADD_FAILURE() << "job not offered";
  }
  std::set<int32_t> held;
  std::vector<items::UnlockRecord> saved;
};

// Follows the unlocking in time: the sound and the save come with the choice, the two lines a
// second later, and input is held back until they have been spoken.
TEST_F(SecondJobTest, AHealerThenRangerUnlocksTheNatureCardOnceWithItsSoundAndLines) {
  auto healer = hero(JobType::Healer);
  game->player->hero.push_back(healer);
  takeSecondJob(healer, JobType::Ranger);
  ASSERT_EQ(healer->job.size(), 2u);
  EXPECT_EQ(healer->job[1]->type, JobType::Ranger);
  EXPECT_EQ(cues, std::vector<std::string>{"MysterySound"});
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].id, 4);
  EXPECT_EQ(saved[0].type, UnlockType::Job);
  EXPECT_FALSE(saved[0].name.empty());
  // The two lines wait 1000 ms after the sound.
  page::sim::advance(990);
  EXPECT_EQ(heard(line("keyCards.nature.awakens")), 0);
  EXPECT_TRUE(game->inputDisabled);
  page::sim::advance(20);
  EXPECT_EQ(heard(line("keyCards.nature.awakens")), 1);
  EXPECT_EQ(heard(line("keyCards.nature.unlocked")), 1);
  EXPECT_FALSE(healer->canChooseSecondJob);
  EXPECT_FALSE(menu()->active);
  EXPECT_FALSE(game->inputDisabled);

  // The pair the other way round finds the card held: no sound, no save.
  auto ranger = hero(JobType::Ranger);
  game->player->hero.push_back(ranger);
  takeSecondJob(ranger, JobType::Healer);
  page::sim::advance(1100);
  EXPECT_EQ(saved.size(), 1u);
  EXPECT_EQ(cues.size(), 1u);
  EXPECT_EQ(heard(line("keyCards.nature.awakens")), 1);
}

// Goes through the pairs one by one in the same game. The nature pair is taken here as ranger then
// healer, the other order from the test above.
TEST_F(SecondJobTest, EachPairUnlocksItsCardInEitherOrder) {
  struct Case {
    JobType first, second;
    int32_t card;
    // Null marks a pair that unlocks nothing. Its card number is then used just for the trace.
    const char* lines;
  } cases[] = {
      {JobType::Ranger, JobType::Healer, 4, "keyCards.nature"},
      {JobType::Wanderer, JobType::Thief, 3, "keyCards.sapphire"},
      {JobType::Mage, JobType::Healer, 6, "keyCards.crucible"},
      {JobType::Fighter, JobType::Mage, 0, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.card);
    // Only the saved records are cleared. The held cards stay, so two rows with the same card
    // would make the later one fail.
    saved.clear();
    auto h = hero(k.first);
    game->player->hero.push_back(h);
    takeSecondJob(h, k.second);
    // Past the 1000 ms wait, so the flow is over and input is free again before the next pair
    // starts.
    page::sim::advance(1100);
    if (!k.lines) {
      EXPECT_TRUE(saved.empty());
      continue;
    }
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].id, k.card);
    EXPECT_EQ(heard(line(std::string(k.lines) + ".unlocked")), 1);
  }
}

TEST_F(SecondJobTest, AChoiceWhileABlockingFlowRunsIsIgnored) {
  first->canChooseSecondJob = true;
  details(first);
  choose(code(Row::SecondJob));
  // Raised by hand to stand for a flow in progress. The job menu is open and a row is selected,
  // yet choosing must change nothing.
  game->inputDisabled = true;
  game->doMenus();
  EXPECT_EQ(first->job.size(), 1u);
  // An answer is ready, so an empty list of prompts shows that the renaming never started, not
  // that it ran out of answers.
  answers = {{"Zed", DialogResult::None}};
  details(second);
  choose(code(Row::Rename));
  EXPECT_TRUE(prompts.empty());
}

TEST_F(CharacterMenusTest, RenamingAsksConfirmsAndCanBeCancelled) {
  details(second);
  // Two rounds: Cora and Vale are turned down, then Dara with an empty family name is accepted.
  // With two names and a confirmation in each round that makes six prompts.
  answers = {{"  Cora  ", DialogResult::None}, {"Vale", DialogResult::None}, {"Dara", DialogResult::None},
             {"", DialogResult::None}};
  confirms = {false, true};
  choose(code(Row::Rename));
  // No at the confirmation asks again.
  ASSERT_EQ(prompts.size(), 6u);
  EXPECT_EQ(second->name(), "Dara");
  EXPECT_EQ(heard(line("menus.naming.renamed", {{"old", "Bram"}, {"name", "Dara"}})), 1);
  // The third prompt is the first confirmation. The spaces typed around Cora are already gone in
  // it.
  EXPECT_EQ(prompts[2], line("menus.naming.confirm", {{"name", "Cora Vale"}}));
  EXPECT_FALSE(game->inputDisabled);

  // An empty first name is generated and asks no family name.
  prompts.clear();
  answers = {{"", DialogResult::None}};
  confirms = {true};
  choose(code(Row::Rename));
  // One prompt for the first name and one to confirm the generated one, with none for a family
  // name.
  EXPECT_EQ(prompts.size(), 2u);
  EXPECT_NE(second->name(), "Dara");
  EXPECT_FALSE(second->name().empty());

  // Cancelled: the name stays and the details menu stays open.
  std::string kept = second->name();
  // Cancelled at the second question, so the Eve already typed has to be dropped as well.
  answers = {{"Eve", DialogResult::None}, {"", DialogResult::Cancelled}};
  choose(code(Row::Rename));
  EXPECT_EQ(second->name(), kept);
  EXPECT_EQ(menu()->type, MenuType::CharacterDetailsMain);
  EXPECT_TRUE(menu()->active);
  EXPECT_FALSE(game->inputDisabled);
}

// Opening the status menu first gives the details a menu to go back to, and the cancel lands
// there. In the test above the details are opened directly and stay.
TEST_F(CharacterMenusTest, ACancelledRenameReturnsToTheMenuBeforeTheDetails) {
  menus::characterStatusMenu(c());
  auto status = menu();
  details(second);
  EXPECT_EQ(menu()->previousMenu, status);
  choose(code(Row::Rename));  // no answers: cancelled
  EXPECT_EQ(menu(), status);
  EXPECT_TRUE(status->active);
}

TEST_F(CharacterMenusTest, TheQuestListSkipsCompletedQuestsAndSortsByFloor) {
  // No source of quests has been set yet, so the list is empty and says so instead of opening a
  // menu.
  game->questList();
  EXPECT_EQ(heard(line("explore.quests.none")), 1);
  c().partyQuests = [] {
    // The fields are title, text, floor and whether the quest is done. The done one has the lowest
    // floor and would come first if it were not skipped, leaving Near on floor 2 ahead of Deep on
    // floor 7.
    return std::vector<menus::QuestRow>{{"Deep", "Go deep.", 7, false},
                                        {"Done", "Was done.", 1, true},
                                        {"Near", "Stay near.", 2, false}};
  };
  game->questList();
  ASSERT_EQ(menu()->type, MenuType::QuestList);
  ASSERT_EQ(menu()->items.size(), 2u);
  EXPECT_EQ(menu()->items[0].name, "Near");
  // Choosing a quest speaks its text and so does examining it, which is why the count goes to two.
  game->doMenus();
  EXPECT_EQ(heard("Stay near."), 1);
  game->examineSelection();
  EXPECT_EQ(heard("Stay near."), 2);
}

TEST_F(CharacterMenusTest, AContextMenuRowClosesTheMenuThenRunsItsAction) {
  bool ranWithMenuClosed = false;
  // The action notes whether a menu is still open while it runs, so running it before closing the
  // menu would fail the test.
  game->explore.menuActions = {[] {}, [this, &ranWithMenuClosed] { ranWithMenuClosed = !game->menuOpen(); }};
  std::vector<menus::MenuItem> rows(2);
  rows[1].id = 1;
  auto m = std::make_shared<menus::Menu>(rows, MenuType::ContextMenu);
  m->active = true;
  game->setActiveMenu(m);
  m->setSelection(1);
  game->doMenus();
  EXPECT_TRUE(ranWithMenuClosed);
  // A handler another subsystem registers runs for its type.
  int shop = 0;
  c().setHandler(MenuType::ShopMain, [&shop] { ++shop; });
  // The same menu is used again under another type. It has to be made active again, because the
  // context row closed it.
  m->type = MenuType::ShopMain;
  m->active = true;
  game->doMenus();
  EXPECT_EQ(shop, 1);
}

class HeroCreationTest : public CharacterMenusTest {
 protected:
  // Starts from a new default human and offers the ancestry as the one row, so doMenus takes it
  // without a selection being set. The row's text plays no part; the element carries the type.
  void chooseAncestry(MonsterType type) {
    game->characterInCreation = actors::defaultHuman();
    auto m = menus::Menu::fromList(std::vector<MonsterType>{type}, [](MonsterType) { return "ancestry"; },
                                   MenuType::CharacterCreationChooseRace);
    m->active = true;
    game->setActiveMenu(m);
    game->doMenus();
  }
};

TEST_F(HeroCreationTest, TheVoiceMenuPreviewsEachVoiceThreeTimesOrIsSkippedWithoutTwoVoices) {
  // Humans sound different as men and women.
  chooseAncestry(MonsterType::Human);
  ASSERT_EQ(menu()->type, MenuType::CharacterCreationChooseVoice);
  ASSERT_EQ(menu()->items.size(), 2u);
  // Checked with an assertion, since the next line reads both cues and an absent one must end the
  // test first.
  ASSERT_TRUE(menu()->items[0].previewCue && menu()->items[1].previewCue);
  EXPECT_NE(*menu()->items[0].previewCue, *menu()->items[1].previewCue);
  EXPECT_EQ(menu()->items[0].previewCount, 3);
  EXPECT_EQ(menu()->items[1].previewCount, 3);
  EXPECT_TRUE(menu()->repeatName);
  // Row 1 is the second voice. Taking it stores the voice on the hero being made and moves on to
  // the job menu.
  menu()->setSelection(1);
  game->doMenus();
  EXPECT_EQ(game->characterInCreation->voiceSet, VoiceSet::Voice2);
  EXPECT_EQ(menu()->type, MenuType::CharacterCreationChooseJob);

  // Orcs have one voice: no voice menu.
  chooseAncestry(MonsterType::Orc);
  EXPECT_EQ(menu()->type, MenuType::CharacterCreationChooseJob);
}

TEST_F(HeroCreationTest, StartingTheRunPlaysItsCuesInOrder) {
  chooseAncestry(MonsterType::Human);
  game->doMenus();  // the first voice
  ASSERT_EQ(menu()->type, MenuType::CharacterCreationChooseJob);
  // The fixture switched this on, so it is switched off here to show that starting the run turns
  // it on.
  game->gameActive = false;
  bool introduced = false;
  // Put in place before the job is chosen, because choosing it starts the run.
  c().creation.introduction = [&introduced] { introduced = true; };
  chooseNamed(line("jobs.names.Mage"));
  // These three are there as soon as the job is chosen. The door opening and the softer rain must
  // follow within the next 610 ms.
  EXPECT_EQ(cues, (std::vector<std::string>{"MainMenuSelect", "Rain 80", "chaindoorclose"}));
  EXPECT_EQ(heard(line("menus.creation.starting")), 1);
  page::sim::advance(610);
  EXPECT_EQ(cues, (std::vector<std::string>{"MainMenuSelect", "Rain 80", "chaindoorclose", "chaindooropen",
                                           "Rain 55"}));
  EXPECT_TRUE(introduced);
  EXPECT_TRUE(game->gameActive);
  // The run's exploring theme takes over from the title's.
  EXPECT_EQ(audio::musicPlayer().current.value_or(""), "UpperDungeon");
  // The hero being made is the very object that now leads the party, in front of which Ann stood
  // before.
  EXPECT_EQ(game->player->hero.front(), game->characterInCreation);
  EXPECT_EQ(game->player->hero.front()->job[0]->type, JobType::Mage);
  EXPECT_FALSE(menu()->active);
}

TEST_F(HeroCreationTest, NamingTheNewHeroAsksAgainOnNoAndCancelOpensTheMainMenu) {
  int mainMenu = 0;
  game->openMainMenu.fill([&mainMenu] { ++mainMenu; });
  // Ann Ash is turned down at the first confirmation, so the questions start again and Bo Birch is
  // accepted. That uses up all four answers.
  answers = {{"Ann", DialogResult::None}, {"Ash", DialogResult::None}, {"Bo", DialogResult::None},
             {"Birch", DialogResult::None}};
  confirms = {false, true};
  // Started directly and not from a menu row, so the pending work has to be run here for the flow
  // to go on.
  game->startFlow(menus::createNewCharacter(&c()));
  page::sim::runPending();
  EXPECT_EQ(game->characterInCreation->name(), "Bo Birch");
  EXPECT_EQ(menu()->type, MenuType::CharacterCreationChooseRace);
  EXPECT_FALSE(menu()->items.empty());
  // With no answers left the first prompt counts as cancelled, and the flow opens the main menu. A
  // count of one also shows that the accepted run before it did not.
  game->startFlow(menus::createNewCharacter(&c()));
  page::sim::runPending();
  EXPECT_EQ(mainMenu, 1);
}

}  // namespace
