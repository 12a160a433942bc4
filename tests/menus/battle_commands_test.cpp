// The hero's battle commands in the running game: how each ends the turn
// (a waiting placeholder with the delay added, or the game's next turn),
// what stops a command without using the turn, and the menus in between.
#include <gtest/gtest.h>

#include <functional>

#include "actors/job.h"
#include "battle_fixture.h"
#include "items/potions.h"
#include "magic/magic_mold.h"
#include "menus/battle_menus.h"
#include "support/test_item_maker.h"

namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;
namespace code = menus::battle_code;
// Every base delay of a battle command.
constexpr double kBaseDelay = 100;

// The bow asks for arrows by hand-set fields, and that ammunition type is the stack type arrows()
// gives its stacks, so the two fit together in these tests.
items::ItemPtr bow() {
  auto b = TestItemMaker::weaponOf(WeaponType::ShortBow, 1, MonsterType::Human, MaterialType::Ash, PieceType::Shaft,
                                   8, 0.75);
  b->usesAmmo = true;
  b->ammoType = StackType::Arrow;
  return b;
}

// The flag changes the name as well as isMagic. With magic arrows alone a fight stops to ask for
// ammunition first, and the separate names let a test tell the two stacks apart when their lines
// are spoken.
items::ItemPtr arrows(bool magic) {
  auto a = BattleMenusTest::thing(magic ? "glowing arrows" : "arrows", ItemType::Ammunition);
  a->stackType = StackType::Arrow;
  a->stackable = true;
  a->inStack = 10;
  a->isMagic = magic;
  return a;
}

// An archer holding the bow, with only the ammunition given: what equipping
// made on the spot is taken back, as if it had been shot away.
void arm(const HeroPtr& h, const items::ItemPtr& weapon, std::vector<items::ItemPtr> ammo) {
  h->inv->add(weapon);
  ASSERT_TRUE(h->equip(weapon));
  // This has to come after equip, which may put ammunition in the pack, and before the given
  // stacks are added, or they would be swept out too. The chosen stack is cleared with it, as it
  // could be one of those just removed.
  std::erase_if(h->inv->items, [](const items::ItemPtr& i) { return i->type == ItemType::Ammunition; });
  h->chosenAmmo = nullptr;
  for (auto& a : ammo) h->inv->add(a);
}

// One row of the table. prepare runs once the hero exists but before the battle starts, and act
// runs at the hero's open battle menu. nextTurn and waits are never both true in a row. With both
// false the command was refused and the hero keeps the turn.
struct TurnCase {
  const char* name;
  bool escapable;
  std::function<void(BattleMenusTest&, const HeroPtr&)> prepare;
  std::function<void(BattleMenusTest&)> act;
  const char* line;  // a key heard, with the hero's first name as name
  bool nextTurn;     // handed to the game's next turn
  bool waits;        // a placeholder with the delay added, the hero not ready
};

// The battle helpers are public in the fixture, which is what lets the table's free lambdas call
// them through a plain reference.
class BattleTurnTable : public BattleMenusTest, public ::testing::WithParamInterface<TurnCase> {};

// Runs one row: prepare the hero, start a battle with two goblins, act, then compare the recorded
// turns, the active menu and the hero with the row's flags.
TEST_P(BattleTurnTable, EachCommandEndsTheTurnItsOwnWayOrNotAtAll) {
  const TurnCase& c = GetParam();
  auto ana = hero("Ana");
  if (c.prepare) c.prepare(*this, ana);
  auto e = battleWith({goblin(), goblin()}, c.escapable);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->heroAtMenu(), ana);
  // Read after battleWith, which steps the game until the menu is up, so that changes made on the
  // way there do not count as the command's.
  int32_t before = heroDelay();
  int32_t points = ana->abilityPoints;
  c.act(*this);
  // battleWith empties the heard lines, so a count of one means the command itself spoke the line,
  // and spoke it once. The item can be fixed as coin because both rows that lay something on the
  // ground use that name.
  if (c.line) {
    EXPECT_EQ(heard(line(c.line, {{"name", ana->firstName()}, {"item", "coin"}})), 1) << c.line;
  }
  EXPECT_EQ(turns.size(), c.nextTurn ? 1u : 0u);
  // The recorder stands in for the game's next turn, so the delay can be read here as it was
  // handed over. It is checked as a lower bound of 100, not as an exact value.
  if (c.nextTurn) {
    EXPECT_GE(turns[0].delay, kBaseDelay);
    EXPECT_TRUE(turns[0].advance);
  }
  // Three signs of the same outcome. A waiting hero has a placeholder menu, is not ready and has a
  // larger delay. A fight counts as not waiting here, because its delay goes to the recorder,
  // which applies none of it.
  EXPECT_EQ(game->activeMenu()->placeholder, c.waits);
  EXPECT_EQ(ana->ready, !c.waits);
  EXPECT_EQ(heroDelay() > before, c.waits);
  EXPECT_EQ(ana->abilityPoints, points);  // no ability-point advance on either path here
}

// Rows with a null line check no speech, and those with a null prepare start from the bare hero.
const TurnCase kTurnCases[] = {
    {"fight", true, nullptr,
     [](BattleMenusTest& t) {
       // Fighting opens the list of foes first, and the turn is handed over when a foe is taken.
       // Row 1 is the second of the two goblins.
       t.chooseCode(code::kFight);
       ASSERT_EQ(t.menuType(), MenuType::BattleEnemy);
       t.chooseRow(1);
     },
     nullptr, true, false},
    {"defend", true, nullptr, [](BattleMenusTest& t) { t.chooseCode(code::kDefend); }, nullptr, false, true},
    {"retreatFromAnInescapableBattle", false, nullptr, [](BattleMenusTest& t) { t.chooseCode(code::kRetreat); },
     "menus.battle.noEscape", false, false},
    {"pickUp", true, [](BattleMenusTest& t, const HeroPtr&) { t.groundHere().add(BattleMenusTest::thing("coin")); },
     [](BattleMenusTest& t) {
       t.chooseCode(code::kPickUp);
       ASSERT_EQ(t.menuType(), MenuType::BattlePickUp);
       t.chooseRow(0);
     },
     "menus.battle.picksUp", false, true},
    {"pickUpWithAFullPack", true,
     [](BattleMenusTest& t, const HeroPtr&) {
       // fillPack puts the 100 things in the first hero's pack, so a hero must be in the party by
       // now. The coin is still listed afterwards, and the refusal comes when its row is chosen.
       t.fillPack(100);
       t.groundHere().add(BattleMenusTest::thing("coin"));
     },
     [](BattleMenusTest& t) {
       t.chooseCode(code::kPickUp);
       t.chooseRow(0);
     },
     "menus.pickUp.packFull", false, false},
    {"pickUpWithNothingThere", true, nullptr, [](BattleMenusTest& t) { t.chooseCode(code::kPickUp); },
     "menus.battle.nothingToPickUp", false, false},
    {"standUp", true,
     [](BattleMenusTest&, const HeroPtr& h) {
       // Set before the battle so that the first menu already has the row for standing, which
       // chooseCode requires.
       h->bodyPosition = BodyPosition::Sitting;
       h->canStand = true;
     },
     [](BattleMenusTest& t) { t.chooseCode(code::kStand); }, nullptr, true, false},
    {"throwWithNothingToThrow", true, nullptr, [](BattleMenusTest& t) { t.chooseCode(code::kThrow); },
     "menus.throw.nothing", false, false},
};

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, BattleTurnTable, ::testing::ValuesIn(kTurnCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The table checks how a pick-up ends the turn; this checks where the thing goes. The same coin
// must leave the ground and be held by the party, so neither a loss nor a copy left behind would
// pass.
TEST_F(BattleMenusTest, APickUpInBattleTakesTheItemOffTheGroundIntoThePack) {
  auto ana = hero("Ana");
  auto coin = thing("coin");
  groundHere().add(coin);
  ASSERT_TRUE(battleWith({goblin()}));
  chooseCode(code::kPickUp);
  chooseRow(0);
  EXPECT_FALSE(groundHere().holds(*coin));
  EXPECT_TRUE(items::partyHolds(p(), *coin));
}

// Only magic arrows are at hand, and they are not shot unasked. Fighting opens the ammunition
// list, and choosing there leads on to the foes without a second fight command.
TEST_F(BattleMenusTest, AnArcherWithoutUsableAmmunitionChoosesItFirstAndThenFacesTheFoes) {
  auto ana = hero("Ana");
  auto b = bow();
  auto special = arrows(true);
  arm(ana, b, {special});
  ASSERT_TRUE(battleWith({goblin(), goblin()}));
  chooseCode(code::kFight);
  EXPECT_TRUE(heardKey("menus.ammo.needed", {{"name", ana->name()}, {"weapon", b->name()}}));
  ASSERT_EQ(menuType(), MenuType::AmmoSelect);
  chooseRow(0);
  EXPECT_EQ(ana->chosenAmmo, special);
  EXPECT_TRUE(heardKey("menus.ammo.selected", {{"item", special->name()}}));
  EXPECT_EQ(menuType(), MenuType::BattleEnemy);  // the fight goes on by itself
  // The mark that a fight is pending must be down again by now, or a later choice of ammunition
  // could start a fight as well.
  EXPECT_FALSE(game->menus->fightAfterAmmo);
  chooseRow(0);
  EXPECT_EQ(turns.size(), 1u);
}

// With an empty pack of ammunition there is nothing to list, so the battle menu stays up and the
// hero stays ready.
TEST_F(BattleMenusTest, AnArcherWithNoArrowsAtAllHearsSoAndKeepsTheTurn) {
  auto ana = hero("Ana");
  auto b = bow();
  arm(ana, b, {});
  ASSERT_TRUE(battleWith({goblin()}));
  chooseCode(code::kFight);
  EXPECT_TRUE(heardKey("explore.ammo.none"));
  EXPECT_EQ(menuType(), MenuType::Battle);
  EXPECT_TRUE(ana->ready);
}

TEST_F(BattleMenusTest, FightingWithShiftChoosesAmmunitionForOneRoundThenTheFoes) {
  auto ana = hero("Ana");
  auto plain = arrows(false), special = arrows(true);
  arm(ana, bow(), {plain, special});
  auto e = battleWith({goblin()});
  ASSERT_TRUE(e);
  // The true argument is the fight with Shift. It asks for ammunition even though plain arrows are
  // at hand.
  game->fight(true);
  EXPECT_TRUE(heardKey("menus.ammo.chooseOneRound"));
  ASSERT_EQ(menuType(), MenuType::AmmoSelectOneShot);
  ASSERT_EQ(game->activeMenu()->items.size(), 2u);
  // The rows follow the order in which arm added the stacks, so row 1 is the magic one. The choice
  // is kept on the encounter, and the hero's own choice stays null, as arm left it.
  chooseRow(1);
  EXPECT_EQ(e->oneShotAmmo, special);
  EXPECT_EQ(ana->chosenAmmo, nullptr);  // for the round only
  EXPECT_EQ(menuType(), MenuType::BattleEnemy);
}

// The hero is the whole party, so the list of catchers would be empty. The switch is refused, and
// the same rows and category 0 must remain for the throw to go on.
TEST_F(BattleMenusTest, ThrowingToAPartyOfOneFindsNoOneToCatchAndKeepsTheFoes) {
  auto ana = hero("Ana");
  ana->inv->add(thing("rock"));
  ASSERT_TRUE(battleWith({goblin(), goblin()}));
  chooseCode(code::kThrow);
  ASSERT_EQ(menuType(), MenuType::Throw);
  chooseRow(0);
  ASSERT_EQ(menuType(), MenuType::ThrowTarget);
  auto targets = game->activeMenu();
  auto before = targets->items.size();
  game->changeCategory(*targets, false);
  EXPECT_TRUE(heardKey("menus.throw.noOneToCatch"));
  EXPECT_EQ(targets->items.size(), before);
  EXPECT_EQ(targets->categoryId, 0);
  EXPECT_TRUE(ana->ready);
}

TEST_F(BattleMenusTest, AnAlchemistThrowingAPotionSeesThePartyAfterTheFoes) {
  auto ana = hero("Ana");
  auto bo = hero("Bo");
  ana->job = {actors::makeJob(JobType::Alchemist, true, ana)};
  auto potion = std::make_shared<items::ItemHealingPotion>();
  ana->inv->add(potion);
  ASSERT_TRUE(battleWith({goblin(), goblin()}));
  game->throwAction();
  ASSERT_EQ(menuType(), MenuType::Throw);
  chooseRow(0);
  ASSERT_EQ(menuType(), MenuType::ThrowTarget);
  // Two foes and two heroes make four rows, foes first. The thrower is listed among the party
  // here, as row 2, and Bo follows as row 3.
  const auto& rows = game->activeMenu()->items;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_NE(rows[0].element.get<actors::Actor>(), ana);
  EXPECT_EQ(rows[2].element.get<actors::Actor>(), ana);
  EXPECT_EQ(rows[3].element.get<actors::Actor>(), bo);
  // To the party's list: the thrower is left out.
  game->changeCategory(*game->activeMenu(), false);
  // The active menu is fetched again here instead of going through rows, so the check holds
  // whether the switch refills the menu or opens another.
  ASSERT_EQ(game->activeMenu()->items.size(), 1u);
  EXPECT_EQ(game->activeMenu()->items[0].element.get<actors::Actor>(), bo);
}

// A spell that refuses every cast, and one that asks two stage menus.
struct RefusedSpell : magic::MagicMold {
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<RefusedSpell>(*this); }
  // The false result carries the reason as text, and that text is what the player must hear.
  magic::CastResult cast(const magic::CastAttributes&) override { return {false, "The words will not come."}; }
};
// A cast that succeeds but asks for two more menus. The answer to the first stage comes through
// updateStage and the answer to the last through finalize, and both are written to the test's
// record.
struct StagedSpell : magic::MagicMold {
  // Not owned: it points at a vector in the test, which must outlive the casting. clone copies the
  // pointer, so a copy of the spell writes to the same record.
  std::vector<std::pair<int32_t, int32_t>>* record = nullptr;  // stage, row id; stage 0 for the final one
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<StagedSpell>(*this); }
  magic::CastResult cast(const magic::CastAttributes&) override {
    needsAdditionalMenus = true;
    menuStages = 2;
    menuCurrentStage = 1;
    return {true, ""};
  }
  std::shared_ptr<menus::Menu> getMenuAtStage(int32_t stage, combat::Encounter*) override {
    std::vector<menus::MenuItem> rows(3);
    // The id holds both stage and row, so the record shows which menu an answer came from: row 1
    // of stage 2 gets 10 * 2 + 1 = 21.
    for (int32_t i = 0; i < 3; ++i) rows[static_cast<size_t>(i)].id = 10 * stage + i;
    auto m = std::make_shared<menus::Menu>(std::move(rows), MenuType::SpellMenuStage);
    m->spellMenuStage = stage;
    return m;
  }
  void updateStage(int32_t stage, const menus::MenuItem& row) override { record->emplace_back(stage, row.id); }
  void finalize(const menus::MenuItem& row) override { record->emplace_back(0, row.id); }
};

// A menu with one row, holding the mold as its element. The tests open it directly and need no
// hero who has learnt the ability.
std::shared_ptr<menus::Menu> listOf(std::shared_ptr<magic::AbilityMold> mold, MenuType type) {
  return menus::Menu::fromList(std::vector<std::shared_ptr<magic::AbilityMold>>{std::move(mold)},
                               [](const auto&) { return std::string("it"); }, type);
}

TEST_F(BattleMenusTest, AFailedCastGoesBackToTheSpellListWithTheReason) {
  auto ana = hero("Ana");
  ASSERT_TRUE(battleWith({goblin()}));
  auto spell = std::make_shared<RefusedSpell>();
  spell->abilityClass = AbilityClass::Magic;
  menus::openBattleMenu(*game->menus, listOf(spell, MenuType::BattleMagic));
  // Kept to compare by identity: after the refusal this very menu must be active again, not a new
  // list like it.
  auto spells = game->activeMenu();
  chooseRow(0);
  ASSERT_EQ(menuType(), MenuType::BattleCast);
  chooseRow(0);
  EXPECT_EQ(heard("The words will not come."), 1);
  EXPECT_EQ(game->activeMenu(), spells);
  EXPECT_TRUE(spells->active);
  EXPECT_TRUE(turns.empty());
  EXPECT_TRUE(ana->ready);
}

TEST_F(BattleMenusTest, AStagedSpellRecordsEachStageAndIsFinalisedWithTheLastRow) {
  hero("Ana");
  ASSERT_TRUE(battleWith({goblin()}));
  std::vector<std::pair<int32_t, int32_t>> record;
  auto spell = std::make_shared<StagedSpell>();
  spell->record = &record;
  spell->delay = 120;
  menus::openBattleMenu(*game->menus, listOf(spell, MenuType::BattleMagic));
  chooseRow(0);
  chooseRow(0);  // the foe
  ASSERT_EQ(menuType(), MenuType::SpellMenuStage);
  EXPECT_EQ(game->activeMenu()->spellMenuStage, 1);
  // Row 2 of stage 1 has id 12 and goes to updateStage, after which the second menu opens. Row 1
  // of stage 2 has id 21 and goes to finalize, recorded as stage 0. The turn is handed over only
  // then, with the spell's delay of 120.
  chooseRow(2);
  ASSERT_EQ(menuType(), MenuType::SpellMenuStage);
  EXPECT_EQ(game->activeMenu()->spellMenuStage, 2);
  EXPECT_TRUE(turns.empty());
  chooseRow(1);
  EXPECT_EQ(record, (std::vector<std::pair<int32_t, int32_t>>{{1, 12}, {0, 21}}));
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].delay, 120);
}

// A technique that refuses when told to, at a cost in points.
struct TestTechnique : magic::AbilityMold {
  bool refuses = false;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<TestTechnique>(*this); }
  void act(const magic::AbilityAttributes&) override {
    if (refuses) refuse("Not now.");
  }
};

// One technique goes through four tries from the same list: too few points, refused without a
// target, refused on a target, and used.
TEST_F(BattleMenusTest, TechniquesAskForPointsStayOpenWhenAbortedAndUseTheDelayWithoutFraction) {
  auto ana = hero("Ana");
  ASSERT_TRUE(battleWith({goblin()}));
  auto technique = std::make_shared<TestTechnique>();
  technique->name = "Test";
  technique->abilityPointCost = 2;
  technique->delay = 150.75;
  // One point against a cost of two, so the list stays open and the technique is not tried.
  ana->abilityPoints = 1;
  menus::openBattleMenu(*game->menus, listOf(technique, MenuType::Tech));
  auto list = game->activeMenu();
  chooseRow(0);
  EXPECT_TRUE(heardKey("menus.techniques.notEnoughPoints",
                       {{"name", ana->name()}, {"technique", technique->spokenName()}}));
  EXPECT_EQ(game->activeMenu(), list);

  ana->abilityPoints = 5;
  technique->refuses = true;
  // Without a target act runs straight from the list, so the refusal is heard with no menu opened
  // in between.
  technique->doesntRequireTarget = true;
  chooseRow(0);
  EXPECT_EQ(heard("Not now."), 1);
  EXPECT_EQ(game->activeMenu(), list);
  EXPECT_TRUE(turns.empty());

  technique->doesntRequireTarget = false;
  chooseRow(0);
  ASSERT_EQ(menuType(), MenuType::TechUse);
  chooseRow(0);
  EXPECT_EQ(game->activeMenu(), list);  // aborted on the target: back to the list
  EXPECT_TRUE(turns.empty());

  technique->refuses = false;
  // The first choice takes the technique and the second the foe. The delay of 150.75 is handed on
  // as 150, cut and not rounded up to 151.
  chooseRow(0);
  chooseRow(0);
  ASSERT_EQ(turns.size(), 1u);
  EXPECT_EQ(turns[0].delay, 150);
}

TEST_F(BattleMenusTest, TheHeldAimKeyWinsOverTheMenuAimAndTheLaterKeyOverTheEarlier) {
  hero("Ana");
  auto e = battleWith({goblin()});
  ASSERT_TRUE(e);
  auto& c = *game->menus;
  EXPECT_EQ(menus::targetLocation(c), BodyLocation::None);
  // The aim menu and its aim are set together, as if the aim had been picked in the menu now
  // active. Reading the target also stores it as the last aim.
  e->aimMenu = game->activeMenu();
  e->menuAim = BodyLocation::Torso;
  EXPECT_EQ(menus::targetLocation(c), BodyLocation::Torso);
  EXPECT_EQ(e->lastAim, BodyLocation::Torso);
  game->actions->pushCurrent("battle.aimHead");
  EXPECT_EQ(menus::targetLocation(c), BodyLocation::Head);
  // The head key has not been let go, so two aim keys are down at once and the later one decides.
  game->actions->pushCurrent("battle.aimLowerRight");
  EXPECT_EQ(menus::targetLocation(c), BodyLocation::LowerRight);
  EXPECT_EQ(e->lastAim, BodyLocation::LowerRight);
}

}  // namespace
