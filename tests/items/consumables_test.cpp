// Potions, scrolls, keys and the goblin card: what using each does, says
// and plays, and the potency an alchemist gives a potion.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fake_spell.h"
#include "maker_fixture.h"
#include "actors/job.h"
#include "actors/part.h"
#include "actors/skill.h"
#include "items/chest_key.h"
#include "items/consumable_deps.h"
#include "items/goblin_card.h"
#include "items/potions.h"
#include "items/scroll.h"
#include "items/special_treasure.h"
#include "text/text.h"

namespace {

using items::ItemActivationAttributes;

// Swaps the outside effects of consumables for recorders: cues and busy milliseconds are
// collected, tracker updates are counted, and the cures flag decides what the condition remover
// answers. Tests then compare these with the spoken lines.
class ConsumableTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    // The hooks set here capture this fixture, so they must not be called once it is gone.
    auto& d = items::consumableDeps();
    d.playCue.set([this](const std::string& cue) { cues.push_back(cue); });
    d.addBusyDelay.set([this](double ms) { busy += ms; });
    // Ignores its arguments and removes no condition. It reads the flag at each call, so a test
    // can change the answer between two uses of the same potion.
    d.removeCuredConditions.set(
        [this](const actors::Actor&, const std::vector<SpellEffectType>&, magic::SpellTracker*) { return cures; });
    d.updateTrackerOutsideTime.set([this](magic::SpellTracker*) { ++trackerUpdates; });
    FakeSpell::wire();
  }

  // Leaves the encounter unset, which the tests use as being outside a battle. A test that needs a
  // battle fills it in afterwards.
  static ItemActivationAttributes on(const std::shared_ptr<actors::Actor>& user,
                                     const std::shared_ptr<actors::Actor>& target, bool thrown = false) {
    ItemActivationAttributes a;
    a.user = user;
    a.target = target;
    a.thrown = thrown;
    return a;
  }
  // Looks through all the lines spoken so far, for messages that are not the last one. Checks on
  // spoken.back() also fix the order.
  bool said(const std::string& line) const { return std::find(spoken.begin(), spoken.end(), line) != spoken.end(); }

  std::vector<std::string> cues;
  double busy = 0;
  bool cures = false;
  int32_t trackerUpdates = 0;
};

TEST_F(ConsumableTest, AnAlchemistsPotionDrunkByASkilledHandHealsEachPartBy288Percent) {
  auto player = party();
  auto ann = player->hero.front();
  auto bob = hero(player);
  auto alchemy = std::make_shared<actors::Skill>();
  alchemy->type = SkillType::Alchemy;
  alchemy->level = 2;
  bob->race->skills[SkillType::Alchemy] = alchemy;
  // With every part at zero, the hit points found afterwards are exactly what the potion gave.
  for (const auto& p : ann->body) p->hp = 0;
  auto potion = std::make_shared<items::ItemHealingPotion>();
  potion->alchemistMade = true;
  potion->level = 3;
  // Potency is asked for Bob, who gives the potion, not for Ann, who drinks it. The two factors
  // make 1.44, and a fifth of the maximum times 1.44 is the 0.288 expected below.
  EXPECT_DOUBLE_EQ(items::potionPotency(*potion, bob.get()), 1.2 * 1.2);
  EXPECT_FALSE(potion->identified());
  potion->activate(on(bob, ann));
  double sum = 0;
  for (const auto& p : ann->body) {
    // Healing has a floor of 1 and stops at the part's maximum. A part with a maximum of 50 gets
    // 14.4, while one with a maximum of 3 would get 0.864 and is raised to 1.
    EXPECT_DOUBLE_EQ(p->hp, std::min(p->maxHP, std::max(1.0, 0.288 * p->maxHP)));
    sum += p->hp;
  }
  EXPECT_DOUBLE_EQ(ann->hp, sum);
  EXPECT_TRUE(potion->identified());
  // The potion's name is read after use, when it is already identified, so the spoken line must
  // carry the name it has by then.
  EXPECT_TRUE(said(text::text("items.potions.quaffs", {{"name", ann->name()}, {"potion", potion->singularName()}})));
  EXPECT_EQ(spoken.back(),
            text::text("items.potions.condition", {{"name", ann->name()}, {"condition", ann->healthCondition()}}));
  EXPECT_EQ(cues, std::vector<std::string>{"PotionUseHeal"});
  EXPECT_EQ(busy, 0);
}

TEST_F(ConsumableTest, AThrownPotionBreaksAndKeepsThePlayerBusy) {
  auto player = party();
  auto ann = player->hero.front();
  auto potion = std::make_shared<items::ItemHealingPotion>();
  potion->activate(on(ann, ann, true));
  // The order matters: the flask breaks before the healing is heard. Only the thrown flag differs
  // from an ordinary drink by the same actor, and it also brings the 400 ms delay.
  EXPECT_EQ(cues, (std::vector<std::string>{"PotionBreak", "PotionUseHeal"}));
  EXPECT_EQ(busy, 400);
  EXPECT_FALSE(said(text::text("items.potions.quaffs", {{"name", ann->name()}, {"potion", potion->singularName()}})));
}

TEST_F(ConsumableTest, HealingBurnsTheUndeadInBattleOnEveryUsablePartAndOnlyThere) {
  auto player = party();
  auto ann = player->hero.front();
  auto zombie = core::withSeed(8, [&] { return actors::newBareActor(*tmpl(MonsterType::Human)); });
  zombie->undead = UndeadType::Zombie;
  // One useless part makes the number of blows differ from the number of parts, which shows that
  // such a part is skipped.
  zombie->body[0]->useless = true;
  std::vector<std::pair<std::shared_ptr<actors::Part>, double>> blows;
  // Records the blow instead of dealing it, so the zombie's hit points stay as they were and the
  // harm can be checked part by part.
  items::consumableDeps().sureMagicAttack.set(
      [&](const auto& user, const auto& target, const auto& part, double harm, const auto&, combat::Encounter*) {
        EXPECT_EQ(user, ann);
        EXPECT_EQ(target, zombie);
        blows.emplace_back(part, harm);
      });
  items::itemDeps().newMagicHarm.set([](const std::shared_ptr<actors::Actor>&) { return nullptr; });
  std::vector<double> hp;
  // Kept to show that the potion neither heals nor harms the undead without an encounter.
  for (const auto& p : zombie->body) hp.push_back(p->hp);
  auto potion = std::make_shared<items::ItemHealingPotion>();
  // Outside a battle: the lines and cues, no harm and no healing.
  potion->activate(on(ann, zombie, true));
  EXPECT_TRUE(blows.empty());
  for (size_t i = 0; i < hp.size(); ++i) EXPECT_EQ(zombie->body[i]->hp, hp[i]);
  // The battle is only passed along; nothing here reads it.
  int battle = 0;
  auto a = on(ann, zombie, true);
  // A pointer that is not null is enough to count as a battle. It really points at an int, so no
  // hook reached from here may dereference it.
  a.encounter = reinterpret_cast<combat::Encounter*>(&battle);
  potion->activate(a);
  ASSERT_EQ(blows.size(), zombie->body.size() - 1);
  for (const auto& [part, harm] : blows) {
    EXPECT_FALSE(part->useless);
    // The harm goes by each part's own maximum: a part with 50 takes at least 5 and less than 10.
    EXPECT_GE(harm, 0.1 * part->maxHP);
    EXPECT_LT(harm, 0.2 * part->maxHP);
  }
}

TEST_F(ConsumableTest, AMagicPotionRestoresAFifthOfTheMaximum) {
  auto player = party();
  auto ann = player->hero.front();
  ann->maxMP = 100;
  ann->mp = 10;
  items::ItemMagicPotion potion;
  potion.activate(on(ann, ann));
  // A fifth of 100 is 20, so 10 becomes 30. From 95 the same gain would reach 115, and the second
  // use below stops at the maximum of 100.
  EXPECT_DOUBLE_EQ(ann->mp, 30);
  EXPECT_EQ(spoken.back(), text::text("items.potions.magicRestored", {{"name", ann->name()}}));
  ann->mp = 95;
  potion.activate(on(ann, ann));
  EXPECT_EQ(ann->mp, 100);
}

TEST_F(ConsumableTest, PotionsOnWhatCannotDrinkAndAFlaskOutsideBattleDoNothing) {
  auto player = party();
  auto ann = player->hero.front();
  auto potion = std::make_shared<items::ItemHealingPotion>();
  // The target here is an item, the potion itself, and no user is set, so this path has to work
  // without one.
  ItemActivationAttributes onItem;
  onItem.target = potion;
  potion->activate(onItem);
  EXPECT_EQ(spoken.back(), text::text("items.potions.pouredOnItem", {{"item", potion->name()}}));
  ann->dead = true;
  potion->activate(on(ann, ann));
  EXPECT_EQ(spoken.back(), text::text("items.potions.deadDrinker", {{"name", ann->name()}}));
  // Neither pouring it on an item nor offering it to the dead reveals what the potion is.
  EXPECT_FALSE(potion->identified());
  ann->dead = false;
  auto acid = std::make_shared<items::ItemAcidFlask>();
  acid->activate(on(ann, ann));
  EXPECT_EQ(spoken.back(), text::text("magic.nothingHappens"));
  EXPECT_FALSE(acid->identified());
  // Checked last, so it covers all three refused uses: none of them plays a cue.
  EXPECT_TRUE(cues.empty());
}

TEST_F(ConsumableTest, ACureThatCuresNothingStaysUnidentified) {
  auto player = party();
  auto ann = player->hero.front();
  auto cure = items::ItemCurePotion::fromStackType(StackType::CurePoisonPotion);
  ASSERT_TRUE(cure);
  EXPECT_EQ(cure->effectsToCure, std::vector<SpellEffectType>{SpellEffectType::Poison});
  EXPECT_EQ(cure->baseWorth(), 25);
  cure->activate(on(ann, ann));
  EXPECT_EQ(spoken.back(), text::text("items.potions.cure.nothingHappens", {{"name", ann->name()}}));
  EXPECT_FALSE(cure->identified());
  // The tracker is brought up to date only when something was cured, and the same condition
  // decides whether the potion becomes identified.
  EXPECT_EQ(trackerUpdates, 0);
  cures = true;
  cure->activate(on(ann, ann));
  EXPECT_EQ(spoken.back(), text::text("items.potions.cure.poisonCleared", {{"name", ann->name()}}));
  EXPECT_TRUE(cure->identified());
  EXPECT_EQ(trackerUpdates, 1);
  EXPECT_EQ(items::ItemCurePotion::fromEffect(SpellEffectType::Petrify)->baseWorth(), 250);
}

TEST_F(ConsumableTest, PotionsKeysAndUnits) {
  items::ItemList bag{std::make_shared<items::ItemHealingPotion>(), std::make_shared<items::ItemMagicPotion>(),
                      std::make_shared<items::ItemChestKey>()};
  bag[0]->inStack = 3;
  bag[1]->alchemistMade = true;
  // Units count the stack, not the entries: three healing potions and one magic potion make 4, and
  // the key adds nothing. Only the magic potion is marked as made by an alchemist, hence 1 below.
  EXPECT_EQ(items::potionUnits(bag), 4);
  EXPECT_EQ(items::alchemistPotionUnits(bag), 1);
  EXPECT_EQ(items::findChestKey(bag), bag[2]);
  EXPECT_EQ(bag[2]->worth(), 15);
  EXPECT_EQ(bag[0]->body.size(), 2u);
  EXPECT_EQ(bag[0]->body[0]->m->hardness, 9);
  EXPECT_EQ(bag[0]->nameOnly(), "Unidentified Potion");
  EXPECT_EQ(items::potionStackTypes().size(), 7u);
}

TEST_F(ConsumableTest, AScrollTakesItsSpellsLevelNameWorthAndStackType) {
  auto spell = std::make_shared<FakeSpell>();
  spell->level = 3;
  spell->kind = MagicType::LocateSecret;
  items::ItemScroll scroll;
  EXPECT_EQ(scroll.nameOnly(), "Unidentified Scroll");
  scroll.setSpell(spell);
  EXPECT_EQ(scroll.level, 3);
  EXPECT_EQ(scroll.baseWorth(), 15);
  EXPECT_EQ(scroll.stackType, StackType::ScrollLocateSecret);
  EXPECT_TRUE(scroll.breaksMenu && scroll.permanentlyLostWhenUsed);
  EXPECT_EQ(scroll.identifiedName, text::text("items.scrolls.name", {{"level", 3}, {"spell", spell->spokenName()}}));

  // ScrollIdentify is also the answer for a spell without a scroll of its own, as Courage shows
  // below. The loop therefore leaves out Identify itself, and the one added afterwards puts it
  // back: 37 + 1 = 38.
  int32_t pairs = 0;
  for (int32_t n = 1; n <= 43; ++n)
    if (items::scrollStackType(static_cast<MagicType>(n)) != StackType::ScrollIdentify) ++pairs;
  EXPECT_EQ(pairs + 1, 38);  // identify is one of them
  EXPECT_EQ(items::scrollStackType(MagicType::Courage), StackType::ScrollIdentify);

  auto identify = std::make_shared<FakeSpell>();
  identify->kind = MagicType::Identify;
  items::ItemScroll reader;
  reader.setSpell(identify);
  auto known = std::make_shared<items::ItemHealingPotion>();
  known->setIdentified(true);
  // A scroll of identify accepts only what is still unidentified: a new healing potion passes, and
  // one already identified is refused.
  EXPECT_TRUE(reader.filter(items::ItemHealingPotion()));
  EXPECT_FALSE(reader.filter(*known));

  auto player = party();
  // The flag is changed after setSpell, so it has to reach the scroll through the spell it was
  // given. A failed cast still reports the scroll as expended but does not identify it.
  spell->casts = false;
  scroll.activate(on(player->hero.front(), player->hero.front()));
  EXPECT_EQ(spoken.back(), text::text("items.scrolls.expended"));
  EXPECT_FALSE(scroll.identified());
  spell->casts = true;
  scroll.activate(on(player->hero.front(), player->hero.front()));
  EXPECT_TRUE(scroll.identified());
}

TEST_F(ConsumableTest, ARandomScrollIsOfTheDrawnLevel) {
  auto spell = std::make_shared<FakeSpell>();
  spell->level = 9;
  // The only spell on offer has level 9, so a scroll of level 2 must have taken its level from the
  // requested range and not from the spell.
  items::itemDeps().allMagic.set([spell] { return std::vector<std::shared_ptr<magic::AbilityMold>>{spell}; });
  auto scroll = core::withSeed(3, [] { return items::ItemScroll::getRandomScroll({2, 3}); });
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->level, 2);
  EXPECT_EQ(spell->level, 9);  // the spell itself is left as it was
  // The stack holds one or two scrolls.
  EXPECT_GE(scroll->inStack, 1);
  EXPECT_LT(scroll->inStack, 3);
}

TEST_F(ConsumableTest, ASecondGoblinCardAddsAndSaysNothing) {
  std::set<int32_t> records;
  // Answers from the set that addAndSave fills, so the second card finds the record left by the
  // first.
  items::unlockDeps().hasRecord.set([&](const auto&, int32_t id) { return records.count(id) > 0; });
  items::unlockDeps().addAndSave.set([&](const auto&, const items::UnlockRecord& r) {
    EXPECT_EQ(r.type, UnlockType::Race);
    EXPECT_EQ(r.unlockedObject, MonsterType::Goblin);
    EXPECT_TRUE(r.unlocked);
    records.insert(r.id);
  });
  items::registerItemTreasures();
  auto first = items::getSpecialTreasureFromType(SpecialItemId::GoblinCard, nullptr);
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->keyItem());
  EXPECT_TRUE(first->notSellable);
  EXPECT_EQ(first->describe(), text::text("items.cards.goblin.description"));
  // The card needs neither user nor target, so empty attributes are enough.
  first->activate({});
  EXPECT_EQ(records, std::set<int32_t>{1});
  EXPECT_EQ(spoken.back(), text::text("items.cards.goblin.unlocked"));
  // A set keeps an id once however often it is added, so the unchanged number of lines is what
  // shows that the second card took the silent path.
  size_t lines = spoken.size();
  items::getSpecialTreasureFromType(SpecialItemId::GoblinCard, nullptr)->activate({});
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(spoken.size(), lines);
}

}  // namespace
