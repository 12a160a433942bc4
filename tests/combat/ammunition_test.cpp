// What a shot spends: ordinary arrows never run out, special ones fall to
// the ground one per shot and are forgotten once the stack is gone; and an
// archer without arrows for its bow takes up another weapon.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "actors/part.h"
#include "combat/combat_deps.h"
#include "combat/combat_fixture.h"
#include "combat/combat_wiring.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "menus/menu.h"
#include "text/text.h"

namespace {

// Fires a bow in real attacks and checks what becomes of the arrows. The fixture arms an archer,
// makes a target and routes dropped items to an inventory the tests can read. A test stocks the
// archer with arrows, starts a battle and calls shoot, then compares the stack, the archer's
// chosen ammunition and the ground. The last test fires nothing and looks at the choice of weapon
// instead.
class AmmunitionTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    combat::wireCombatDeps();
    ground = std::make_shared<items::Inventory>();
    items::itemDeps().getPlayerLocationInventory.set([this] { return ground; });
    items::itemDeps().activeMenu.set([] { return std::shared_ptr<menus::Menu>(); });  // no menu is open
    archer = make(MonsterType::Human, false);
    target = make(MonsterType::Goblin, false);
    // Dereferenced without a check, so the archer must have a part that can wield.
    hand = *std::find_if(archer->body.begin(), archer->body.end(), [](const auto& p) { return p->canWield; });
    bow = std::make_shared<items::Item>();
    bow->type = ItemType::Weapon;
    bow->usesAmmo = true;
    bow->ammoType = StackType::Arrow;
    bow->accuracy = 1;
    bow->damage = 5;
    hand->equipped = bow;
    hand->wielding = true;
    // The link is set by hand in both directions: the hand knows its weapon and the weapon knows
    // its hand.
    bow->equippedBy = hand;
  }

  // Puts the stack in the archer's inventory and also makes it the chosen ammunition. The element
  // is all that separates special arrows from ordinary ones here.
  std::shared_ptr<items::Item> arrows(int32_t count, bool special) {
    auto a = std::make_shared<items::Item>();
    a->type = ItemType::Ammunition;
    a->stackType = StackType::Arrow;
    a->stackable = true;
    a->inStack = count;
    if (special) a->element = Element::Fire;
    archer->inv->add(a);
    archer->chosenAmmo = a;
    return a;
  }

  // The target is healed and revived before each shot, so an earlier hit can't end the series.
  // Shot i uses seed 11 + i, which makes a run repeatable; a second call starts again at 11.
  void shoot(combat::Encounter& e, int times) {
    for (int i = 0; i < times; ++i) {
      for (const auto& p : target->body) p->hp = p->maxHP;
      target->dead = false;
      combat::AttackAttributes at = combat::newAttackAttributes();
      at.attacker = archer;
      at.defender = target;
      at.attackingPart = hand;
      at.encounter = &e;
      core::withSeed(11 + i, [&] { e.doAttack(at); });
    }
  }

  // Adds up stack sizes instead of counting items, so arrows merged into one stack would still be
  // counted singly.
  int32_t lyingArrows() const {
    int32_t n = 0;
    for (const auto& i : ground->items)
      if (i->type == ItemType::Ammunition) n += i->inStack;
    return n;
  }

  std::shared_ptr<items::Inventory> ground;
  std::shared_ptr<actors::Actor> archer, target;
  std::shared_ptr<actors::Part> hand;
  std::shared_ptr<items::Item> bow;
};

TEST_F(AmmunitionTest, OrdinaryArrowsNeverRunOut) {
  // A stack of one makes the point: six shots would use it up at once if ordinary arrows were
  // spent.
  auto quiver = arrows(1, false);
  auto e = battle({target}, {archer});
  shoot(*e, 6);
  EXPECT_EQ(quiver->inStack, 1);
  EXPECT_EQ(archer->chosenAmmo, quiver);
  EXPECT_TRUE(archer->inv->holds(*quiver));
  EXPECT_EQ(lyingArrows(), 0);
}

TEST_F(AmmunitionTest, SpecialArrowsAreSpentOnePerShotAndTheEmptyStackIsForgotten) {
  auto fire = arrows(3, true);
  auto e = battle({target}, {archer});
  shoot(*e, 2);
  EXPECT_EQ(fire->inStack, 1);
  EXPECT_EQ(archer->chosenAmmo, fire);
  // The unbroken shots lie on the ground, one item each.
  EXPECT_LE(lyingArrows(), 2);
  // Three arrows less two shots left one, so this shot empties the stack. It must then vanish both
  // as the chosen ammunition and from the inventory, or the archer would hold on to a stack of
  // zero.
  shoot(*e, 1);
  EXPECT_EQ(fire->inStack, 0);
  EXPECT_EQ(archer->chosenAmmo, nullptr);
  EXPECT_FALSE(archer->inv->holds(*fire));
}

TEST_F(AmmunitionTest, AnArcherWithoutArrowsPutsTheBowAwayForAWeaponThatNeedsNone) {
  bow->ammoType = StackType::None;  // nothing is ever made for it
  auto club = std::make_shared<items::Item>();
  club->type = ItemType::Weapon;
  club->setBaseName("club");
  club->wearType = WearType::Hands;
  // Sized to the archer, so that size is no reason to pass the club over.
  club->size = archer->size();
  archer->inv->add(club);
  auto e = battle({target}, {archer});
  spoken.clear();
  e->readyAIWeapons(*archer, false);
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), text::text("combat.attack.noAmmo", {{"weapon", bow->name()}})),
            spoken.end());
  EXPECT_NE(hand->equipped, bow);
  // Searches the whole body, because the club may go to a different part than the one that held
  // the bow.
  EXPECT_TRUE(std::any_of(archer->body.begin(), archer->body.end(), [&](const auto& p) { return p->equipped == club; }))
      << "the club was not taken up";
}

}  // namespace
