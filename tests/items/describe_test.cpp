// What the game says of an item: its description, and its comparison with
// what each hero holds or wears.
#include <gtest/gtest.h>

#include "core/task.h"
#include "item_fixture.h"
#include "items/blanks.h"
#include "page/sim/sim.h"
#include "text/text.h"

namespace {

using items::ItemPtr;

using DescribeTest = ItemTest;

// Expected phrases are built from the same text table the game reads, so the tests check which
// facts are told and in what order, and survive a change of wording.
std::string pieceText(const std::string& material, const std::string& piece) {
  return text::text("items.describe.piece", {{"material", material}, {"piece", piece}});
}

TEST_F(DescribeTest, AWeaponIsIntroducedRatedAndTakenApart) {
  // Damage 10 at quality 1.2 gives the 12 points looked for below.
  ItemPtr sword = weapon(WeaponType::Sword, 1.2, MaterialType::Iron, PieceType::Blade, 10);
  sword->useSkill = SkillType::Swords;
  sword->element = Element::Fire;
  auto grip = std::make_shared<items::Piece>();
  grip->m = items::materialOf(MaterialType::Leather);
  grip->name = "grip";
  auto ruby = std::make_shared<items::Piece>();
  ruby->m = items::materialOf(MaterialType::Ruby);
  // The ruby sits inside the grip and not in the sword's body, so it has to be told as a stud of
  // the grip and not as a third piece.
  grip->contains.push_back(ruby);
  sword->body.push_back(grip);
  std::string text = sword->describe();

  // The first ten characters are enough to place the intro at the start. The expected text still
  // has its raw blanks around the empty rarity, so the name is looked for by itself in the next
  // check.
  EXPECT_EQ(text.find(text::text("items.describe.intro", {{"rarity", ""}, {"culture", "Human"}, {"name", sword->name()}})
                          .substr(0, 10)),
            0u)
      << text;
  EXPECT_NE(text.find("Human " + sword->name()), std::string::npos) << text;
  EXPECT_NE(text.find(text::text("items.describe.typeOf", {{"type", text::text("items.describe.types.longSword")}})),
            std::string::npos);
  // Damage 12, accuracy 80 percent.
  EXPECT_NE(text.find(text::text("items.describe.weaponAttributes", {{"damage", 12}, {"accuracy", 80}})),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(text::text("items.describe.elementStrikes",
                                 {{"element", text::text("items.describe.elementNames.Fire")}})),
            std::string::npos);
  std::string studded = text::text("items.describe.pieceStudded",
                                   {{"material", "Leather"},
                                    {"piece", "grip"},
                                    {"gems", text::text("items.describe.gem", {{"gem", "Ruby"}})}});
  // Pieces are told in body order: the fixture's own head first, then the grip pushed after it.
  EXPECT_NE(text.find(text::text("items.describe.madeOf",
                                 {{"pieces", text::joinList({pieceText("Iron", "head"), studded})}})),
            std::string::npos)
      << text;
  // Two blanks in a row would mean that an empty value, such as the rarity, left its gap behind; a
  // brace would mean a placeholder was not filled.
  EXPECT_EQ(text.find("  "), std::string::npos) << text;
  EXPECT_EQ(text.find('{'), std::string::npos) << text;
}

TEST_F(DescribeTest, AGarmentSpeaksItsProtectionAndWhatItsElementGuardsAgainst) {
  // Hardness 4 x quality 1.2 = 4.8: 5 points.
  ItemPtr mail = garment(MaterialType::Iron, 1.2);
  mail->element = Element::Fire;
  std::string text = mail->describe();
  EXPECT_NE(text.find(text::text("items.describe.protection", {{"count", 5}})), std::string::npos) << text;
  // A worn element names its opposite as well, where a weapon's sentence names just the element it
  // strikes with.
  EXPECT_NE(text.find(text::text("items.describe.elementWorn",
                                 {{"element", text::text("items.describe.elementNames.Fire")},
                                  {"opposite", text::text("items.describe.elementNames.Water")}})),
            std::string::npos)
      << text;
  // Not identified: no element.
  mail->setBaseName("Unidentified tunic");
  // The element is still set to Fire. The base name is what changed, and that is enough to keep
  // the element unspoken.
  EXPECT_EQ(mail->elementSentence(true), "");

  // Protection that comes to no points gets a sentence of its own instead of a count of 0.
  auto rag = garment(MaterialType::Thread, 0.4);
  EXPECT_NE(rag->describe().find(text::text("items.describe.protectionNone")), std::string::npos);
}

TEST_F(DescribeTest, PerksAreSummedByStatInTheOrderTheyFirstAppear) {
  ItemPtr ring = garment(MaterialType::Silver, 1, WearType::Fingers);
  // Adds a perk to the piece at that index, first filling the body with blank pieces until the
  // index exists. Piece 1 is made this way, so the description must also cope with a piece that
  // was given no material.
  auto add = [&](size_t piece, PerkStat stat, double bonus) {
    auto p = std::make_shared<items::ItemPerk>();
    p->perkStat = stat;
    p->bonus = bonus;
    while (ring->body.size() <= piece) ring->body.push_back(std::make_shared<items::Piece>());
    ring->body[piece]->perks.push_back(p);
  };
  // HpMax comes to 4.6 + 3 = 7.6, spoken as 8, and Strength 0.031 is spoken as 3 percent. HpMax
  // stays first because its first perk does, although its second is added after Strength.
  add(0, PerkStat::HpMax, 4.6);
  add(0, PerkStat::Strength, 0.031);
  add(1, PerkStat::HpMax, 3);
  std::string text = ring->describe();
  std::string perks = text::joinList(
      {text::text("items.describe.perkPoints", {{"bonus", 8}, {"stat", text::text("items.describe.perkStats.HpMax")}}),
       text::text("items.describe.perkPercent",
                  {{"bonus", 3}, {"stat", text::text("items.describe.perkStats.Strength")}})});
  EXPECT_NE(text.find(text::text("items.describe.perks", {{"perks", perks}})), std::string::npos) << text;
  ring->setBaseName("Unidentified ring");
  // The same perks are still on the ring, but an unidentified item must not give them away.
  EXPECT_EQ(ring->describe().find(text::text("items.describe.perks", {{"perks", perks}})), std::string::npos);
}

TEST_F(DescribeTest, TheHeroWhoHasItOnIsNamedAndTheArticleFollowsTheFirstWord) {
  auto player = party();
  auto hero = player->hero.front();
  hero->named = true;
  hero->firstName_ = "Ann";
  ItemPtr axe = weapon(WeaponType::HandAxe);
  // Orc begins with a vowel, and with no rarity before it, it is the first word after the article:
  // hence the "An" form of the intro.
  axe->parameters.culture = MonsterType::Orc;
  hero->equip(axe);
  std::string text = axe->describe();
  // rfind with position 0 asks whether the text starts with the words. The blanks are collapsed
  // because the empty rarity would otherwise leave two in a row.
  EXPECT_EQ(text.rfind(items::collapseBlanks(text::text(
                           "items.describe.introAnEquipped",
                           {{"rarity", ""}, {"culture", "Orc"}, {"name", axe->name()}, {"hero", "Ann"}})),
                       0),
            0u)
      << text;
  hero->remove(axe);
  // The rarity now stands before the culture, so the article follows the rarity and no longer Orc.
  axe->rarity = 3;  // one of a kind: not read as a vowel
  text = axe->describe();
  EXPECT_EQ(text.rfind(items::collapseBlanks(text::text(
                           "items.describe.intro",
                           {{"rarity", text::text("items.rarity.oneOfAKind")}, {"culture", "Orc"}, {"name", axe->name()}})),
                       0),
            0u)
      << text;
}

TEST_F(DescribeTest, ComparingWithTheHeroesSaysWhoCannotUseItAndWhatEachHolds) {
  auto player = party();
  auto ann = player->hero.front();
  ann->named = true, ann->firstName_ = "Ann";
  auto bob = hero(player);
  bob->named = true, bob->firstName_ = "Bob";
  auto wolf = hero(player, MonsterType::Wolf);
  wolf->named = true, wolf->firstName_ = "Rex";
  player->hero = {ann, bob, wolf};
  ItemPtr dagger = weapon(WeaponType::Dagger, 1, MaterialType::Iron, PieceType::Blade, 4, 0.4);
  ann->equip(dagger);
  // Drops whatever was said while setting up, so that the lines can be counted from zero.
  spoken.clear();

  ItemPtr sword = weapon();
  sword->compareToAllEquipped();
  // Two lines for Ann, a heading and one comparison, and one line each for Bob and Rex, in the
  // order of player->hero.
  ASSERT_EQ(spoken.size(), 4u);
  EXPECT_EQ(spoken[0], text::text("items.compare.checkingWeapons", {{"name", "Ann"}}));
  // The direction matters: the dagger in hand does the comparing and the new sword is its
  // argument.
  EXPECT_EQ(spoken[1], dagger->compare(*sword));
  EXPECT_EQ(spoken[2], text::text("items.compare.nothingComparable", {{"name", "Bob"}}));
  EXPECT_EQ(spoken[3], text::text("items.compare.cantUse", {{"name", "Rex"}}));

  // A skill it requires and the hero lacks.
  spoken.clear();
  // Bob's hands have not changed, so the refusal can come from the missing skill alone.
  sword->requiredSkill = SkillType::LargeSwords;
  core::detach(sword->compareToAllEquippedFor(bob->id));
  ASSERT_EQ(spoken.size(), 1u);
  EXPECT_EQ(spoken[0], text::text("items.compare.cantUse", {{"name", "Bob"}}));

  // Nobody of that id: said, and the flow waits for the line.
  spoken.clear();
  bool done = false;
  // The sword and the flag go in as parameters, not captures. Parameters are copied into the
  // coroutine's frame, whereas captures live in this temporary closure, which is gone at the end
  // of the statement while the flow is still waiting.
  core::detach([](ItemPtr s, bool* finished) -> core::Task<void> {
    co_await s->compareToAllEquippedFor(-99999);
    *finished = true;
  }(sword, &done));
  EXPECT_EQ(spoken, (std::vector<std::string>{text::text("items.compare.unknownCharacter")}));
  EXPECT_FALSE(done);
  // Moves the simulated clock on in steps of 100, at most a hundred times, so a flow that never
  // ends fails the test instead of hanging it.
  for (int i = 0; i < 100 && !done; ++i) page::sim::advance(100);
  EXPECT_TRUE(done);
}

}  // namespace
