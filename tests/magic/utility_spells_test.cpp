// Locate Secret's choice and spoken way, Identify, Lightning's arcs, Banish
// Undead on the living, and the refusal orders of Polymorph and
// Reincarnate, on a real battle with scripted draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/combat_fixture.h"
#include "dungeon/dungeon.h"
#include "items/inventory.h"
#include "items/item.h"
#include "magic/magic_deps.h"
#include "magic/spell_tracker.h"
#include "magic/summons.h"
#include "magic/utility_spells.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using dungeon::Point;
using UtilitySpellsTest = CombatTest;

// Builds the expected wording from direction and count pairs, for example East with 2 and North
// with 1, each closed by a full stop and parted by a space. The direction words come from the text
// table, so the tests hold when those are reworded.
std::string runs(std::initializer_list<std::pair<const char*, int>> list) {
  std::string out;
  for (const auto& [dir, n] : list) {
    if (!out.empty()) out += " ";
    out += text::text(std::string("magic.spells.locateSecret.directions.") + dir) + " " + std::to_string(n) + ".";
  }
  return out;
}

// The first argument is the start and not part of the path. The y axis grows to the south, so
// going from 5 to 4 is one step north. A diagonal is spoken as its sideways step and then its
// vertical one, and two in a row stay four runs because no neighbouring steps match.
TEST_F(UtilitySpellsTest, DirectionsAreSpokenInRunsAndADiagonalTouchesTwo) {
  EXPECT_EQ(magic::directionsText({0, 5}, {{1, 5}, {2, 5}, {2, 4}}), runs({{"East", 2}, {"North", 1}}));
  EXPECT_EQ(magic::directionsText({3, 3}, {{2, 4}, {1, 5}}), runs({{"West", 1}, {"South", 1}, {"West", 1}, {"South", 1}}));
}

// Distance is counted along the walking path and not in the order the cells are found. The player
// stands at 1,1, and only one secret is revealed by each cast.
TEST_F(UtilitySpellsTest, LocateSecretRevealsTheNearestHiddenCellAndSpeaksTheWay) {
  auto floor = std::make_shared<dungeon::Dungeon>();
  floor->floor = 0;
  player->position = {1, 1};
  magic::magicDeps().getPlayer.set([this] { return player; });
  magic::magicDeps().getDungeon.set([floor](int32_t) { return floor; });
  // A walking path of straight steps east, then south; the far cell is
  // unreachable.
  magic::magicDeps().findPath.set([](const std::shared_ptr<dungeon::Dungeon>&, Point from, Point to) {
    // The path begins with the cell the player stands on, so it holds one point more than there
    // are steps.
    std::vector<Point> path{from};
    // An empty path is how a cell is reported as out of reach.
    if (to.x > 6) return std::vector<Point>{};
    for (Point p = from; p != to;) {
      if (p.x < to.x) ++p.x;
      else if (p.y < to.y) ++p.y;
      else break;
      path.push_back(p);
    }
    return path;
  });
  magic::MagicLocateSecret locate;
  magic::CastAttributes at;
  // No caster is set, so the cast has to go through as a scroll, which needs no points.
  at.castFromScroll = true;
  at.currentDungeon = floor;
  // Nothing hidden: nothing happens.
  EXPECT_EQ(locate.cast(at).failReason, text::text("magic.nothingHappens"));

  // A search that took the first cell found, or read its empty path as the shortest, would choose
  // this one.
  floor->inflatedGrid(8, 1).hidden = true;  // first gathered, out of reach
  // Two steps east and three south, against three straight east for the next cell.
  floor->inflatedGrid(3, 4).hidden = true;  // five steps
  floor->inflatedGrid(4, 1).hidden = true;  // three steps
  spoken.clear();
  ASSERT_TRUE(locate.cast(at).spellCast);
  EXPECT_FALSE(floor->inflatedGrid(4, 1).hidden);
  EXPECT_TRUE(floor->inflatedGrid(4, 1).knownSecret);
  EXPECT_TRUE(floor->inflatedGrid(3, 4).hidden);
  // Must hold before it is read through on the next line. The cell and its floor are remembered on
  // the player so that the way can be told again later.
  ASSERT_TRUE(player->knownSecretLocation);
  EXPECT_EQ(*player->knownSecretLocation, (Point{4, 1}));
  EXPECT_EQ(player->knownSecretFloor, 0);
  EXPECT_EQ(spoken.back(), text::text("magic.spells.locateSecret.revealed") + " " + runs({{"East", 3}}));

  // Off the secret's floor the way is not given.
  player->knownSecretFloor = 2;
  spoken.clear();
  magic::listDirectionsToCell(player, {4, 1}, "lead");
  EXPECT_EQ(spoken.back(), text::text("magic.spells.locateSecret.notOnThisFloor"));
}

// An item counts as unknown through the prefix in its name. Once that is gone a second cast on it
// does nothing, and neither does a cast on an actor, which is also a possible kind of target.
TEST_F(UtilitySpellsTest, IdentifyRevealsAnUnknownItemOnly) {
  auto item = std::make_shared<items::Item>();
  item->name_ = std::string(items::kUnidentifiedPrefix) + "Ring";
  ASSERT_FALSE(item->identified());
  magic::MagicIdentify identify;
  magic::CastAttributes at;
  at.castFromScroll = true;
  at.target = item;
  ASSERT_TRUE(identify.cast(at).spellCast);
  EXPECT_TRUE(item->identified());
  EXPECT_EQ(identify.cast(at).failReason, text::text("magic.nothingHappens"));
  at.target = make(MonsterType::Goblin, false);
  EXPECT_EQ(identify.cast(at).failReason, text::text("magic.nothingHappens"));
}

TEST_F(UtilitySpellsTest, LightningArcsToEachCompanionAtFiftyFivePercentAtPowerOne) {
  auto mage = make(MonsterType::Human, true);
  auto a = make(MonsterType::Goblin, false), b = make(MonsterType::Goblin, false), c = make(MonsterType::Goblin, false);
  for (auto& f : {a, b, c}) {
    // High enough that no goblin dies, so the health lost is the only sign of who was struck.
    f->hp = f->maxHP = 100000;
    for (const auto& p : f->body) p->hp = p->maxHP = 100000;
  }
  mage->mp = 100;
  auto e = battle({mage}, {a, b, c});
  magic::MagicLightning bolt;
  magic::CastAttributes at;
  at.caster = mage;
  at.target = a;
  at.encounter = e.get();
  at.spellTracker = &tracker();
  spoken.clear();
  const double hpB = b->hp, hpC = c->hp;
  {
    // b just under the chance, c just over it; the rest feeds the strike.
    std::vector<double> draws{0.549, 0.551};
    // Pads the script to 200 draws, so that the strikes which follow also have fixed values.
    draws.resize(200, 0.5);
    FixedDraws d(draws);
    ASSERT_TRUE(bolt.cast(at).spellCast);
  }
  EXPECT_EQ(mage->mp, 90);
  EXPECT_NE(std::find(bolt.affectedTargets.begin(), bolt.affectedTargets.end(), b), bolt.affectedTargets.end());
  EXPECT_EQ(std::find(bolt.affectedTargets.begin(), bolt.affectedTargets.end(), c), bolt.affectedTargets.end());
  EXPECT_LT(b->hp + 0.0, hpB);
  // Exact equality is right here, since a goblin that was not hit must not change at all.
  EXPECT_EQ(c->hp, hpC);
}

// The spell is not refused on a living target: it counts as cast and costs its 10 points, but the
// goblin's health stays exactly as it was.
TEST_F(UtilitySpellsTest, BanishUndeadStrikesTheLivingForNothing) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  const double hp = foe->hp;
  auto e = battle({mage}, {foe});
  magic::MagicBanishUndead banish;
  magic::CastAttributes at;
  at.caster = mage;
  at.target = foe;
  at.encounter = e.get();
  at.spellTracker = &tracker();
  core::withSeed(5, [&] { ASSERT_TRUE(banish.cast(at).spellCast); });
  EXPECT_EQ(mage->mp, 90);
  EXPECT_EQ(foe->hp, hp);
}

// Each refusal is tested while the next reason already applies, or is put in place right after it.
// The goblin is both phantom and undead at first, so the illusion text proves that this check
// comes before the undead one.
TEST_F(UtilitySpellsTest, PolymorphRefusesInOrderSpendingNothing) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  auto e = battle({mage}, {foe});
  magic::CastAttributes at;
  at.caster = mage;
  at.target = foe;
  at.encounter = e.get();
  at.spellTracker = &tracker();
  foe->isPhantom = true;
  foe->undead = UndeadType::Skeleton;
  EXPECT_EQ(magic::MagicPolymorph().cast(at).failReason, text::text("magic.spells.polymorph.illusion"));
  foe->isPhantom = false;
  EXPECT_EQ(magic::MagicPolymorph().cast(at).failReason, text::text("magic.spells.polymorph.undead"));
  foe->undead = UndeadType::None;
  // Filed without a spell, so an active effect of this type on the target is enough for the
  // refusal.
  tracker().activeSpells().set(effectOf(SpellEffectType::Polymorphed, 0, 100, {foe}), nullptr);
  EXPECT_EQ(magic::MagicPolymorph().cast(at).failReason,
            text::text("magic.spells.polymorph.alreadyAffected", {{"name", foe->name()}}));
  // Checked once at the end, and so covers all three refusals.
  EXPECT_EQ(mage->mp, 100);
}

// The two casts differ only around the limit of 0.35: the draw of 0.349 is resisted and 0.351 is
// not. The resisted one still costs 40 points, from 100 to 60.
TEST_F(UtilitySpellsTest, PolymorphOnAnEnemyIsResistedBelowItsChanceAndUndoneOnRemoval) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  // Emptied so that the goblin's own resistance cannot decide the outcome in place of the spell's.
  foe->resistances.magicResistances = {};
  mage->mp = 100;
  magic::magicDeps().getPlayer.set([this] { return player; });
  auto e = battle({mage}, {foe});
  magic::CastAttributes at;
  at.caster = mage;
  at.target = foe;
  at.encounter = e.get();
  at.spellTracker = &tracker();
  spoken.clear();
  {
    // The species draw, the target's own resistance, then the spell's.
    FixedDraws d({0.0, 0.99, 0.349});
    ASSERT_TRUE(magic::MagicPolymorph().cast(at).spellCast);
  }
  EXPECT_EQ(mage->mp, 60);
  EXPECT_EQ(foe->race->monsterType(), MonsterType::Goblin);
  EXPECT_EQ(spoken.back(), text::text("magic.resistsSpell", {{"name", foe->name()}}));

  mage->mp = 100;
  // Kept in a variable, unlike the resisted cast, because its effect and its chosen species are
  // read afterwards.
  auto poly = std::make_shared<magic::MagicPolymorph>();
  std::vector<double> draws{0.0, 0.99, 0.351};
  // The zeros serve the many draws that may follow once the new body is being made.
  draws.resize(300, 0.0);
  {
    FixedDraws d(draws);
    ASSERT_TRUE(poly->cast(at).spellCast);
  }
  ASSERT_TRUE(poly->effect);
  EXPECT_EQ(poly->effect->duration, 250);
  EXPECT_EQ(foe->race->monsterType(), poly->polymorphInto);
  // The name comes from the saved original, since the goblin may go by another one after the
  // change. If nothing was saved the name is empty and the texts differ, so the check fails
  // without reading a null pointer.
  EXPECT_EQ(spoken.back(), text::text("magic.spells.polymorph.polymorphs",
                                      {{"name", poly->effect->special ? std::static_pointer_cast<magic::PolymorphedCharacter>(
                                                                            poly->effect->special)->originalName
                                                                      : std::string()},
                                       {"race", foe->race->name}}));
  // Goes through the tracker, which has to find the spell and let it put the old race back.
  tracker().removeEffect(poly->effect);
  EXPECT_EQ(foe->race->monsterType(), MonsterType::Goblin);
}

TEST_F(UtilitySpellsTest, ReincarnateRefusesInOrderSpendingNothing) {
  auto mage = make(MonsterType::Human, true);
  auto friendHero = make(MonsterType::Human, true);
  mage->mp = 100;
  // The place searched for the corpse starts out empty and is shared with the dependency below, so
  // a corpse added later is seen by the next cast.
  auto ground = std::make_shared<items::Inventory>();
  magic::magicDeps().getPlayerLocationInventory.set([ground] { return ground; });
  magic::magicDeps().getPlayer.set([this] { return player; });
  // An empty pack, so only the corpse on the ground can satisfy the spell.
  magic::magicDeps().playerInventory.set([](const std::shared_ptr<actors::Player>&) {
    return std::make_shared<items::Inventory>();
  });
  magic::CastAttributes at;
  at.caster = mage;
  at.target = friendHero;
  // Reads the attributes by reference, so a new target set below counts for the next call. Each
  // call uses a fresh spell.
  auto cast = [&] { return magic::MagicReincarnate().cast(at).failReason; };
  friendHero->undead = UndeadType::Zombie;
  // Set together with the undead kind, so the first text shows that undeath is checked before the
  // shattered soul.
  friendHero->reincarnated = true;
  EXPECT_EQ(cast(), text::text("magic.spells.reincarnate.undead", {{"name", friendHero->name()}}));
  friendHero->undead = UndeadType::None;
  EXPECT_EQ(cast(), text::text("magic.spells.reincarnate.soulShattered", {{"name", friendHero->name()}}));
  friendHero->reincarnated = false;
  // The caster as its own target is refused before any corpse is looked for, as none is on the
  // ground yet.
  at.target = mage;
  EXPECT_EQ(cast(), text::text("magic.spells.reincarnate.paradox"));
  at.target = friendHero;
  EXPECT_EQ(cast(), text::text("magic.spells.reincarnate.noCorpse", {{"name", friendHero->name()}}));
  auto corpse = std::make_shared<items::Item>();
  corpse->type = ItemType::Corpse;
  corpse->corpseOwner = friendHero;
  ground->add(corpse);
  spoken.clear();
  // The corpse is found now, but its owner is not dead, so the cast is refused at this last step,
  // with a remark spoken as well.
  EXPECT_EQ(cast(), text::text("magic.spells.reincarnate.living"));
  EXPECT_EQ(spoken.back(), text::text("magic.spells.reincarnate.curious", {{"name", friendHero->name()}}));
  EXPECT_EQ(mage->mp, 100);
}

}  // namespace

namespace {

// The skeleton must end on its caster's side wherever the fallen one stood before. The three cases
// have it cross from foes to heroes, cross from heroes to foes, and join a battle it was never
// part of.
TEST_F(UtilitySpellsTest, SummonBonesPutsTheSkeletonOnItsCastersSide) {
  struct Case {
    const char* what;
    bool heroCasts;
    int standsWith;  // 0 neither, 1 the heroes, 2 the foes
    bool endsWithHeroes;
  } cases[] = {{"a foe's bones raised by a hero", true, 2, true},
               {"an ally's bones raised by a foe", false, 1, false},
               {"bones from outside the battle", true, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto hero = make(MonsterType::Human, true);
    auto foe = make(MonsterType::Human, false);
    // Never a hero of the party: only the player may raise a hero's bones.
    // The fallen goblin stands with one side or the other.
    auto fallen = make(MonsterType::Goblin, false);
    fallen->dead = true;
    auto e = battle({hero}, {foe});
    // The first flag picks the side: true puts the fallen goblin with the heroes, and false, on
    // the next line, with the foes.
    if (c.standsWith == 1) e->addCombatant(magic::magicDeps().newCombatant(fallen, 0, fallen->name()), true, false);
    if (c.standsWith == 2) e->addCombatant(magic::magicDeps().newCombatant(fallen, 0, fallen->name()), false, false);
    auto caster = c.heroCasts ? hero : foe;
    caster->mp = 100;
    auto corpse = std::make_shared<items::Item>();
    corpse->type = ItemType::Corpse;
    corpse->corpseOwner = fallen;
    auto ground = std::make_shared<items::Inventory>();
    ground->add(corpse);
    magic::magicDeps().getPlayerLocationInventory.set([ground] { return ground; });
    // Has no working default and throws until it is wired, so it must be set before the cast.
    magic::magicDeps().corpseCreature.set([](const magic::ItemPtr& item) { return item->corpseOwner; });
    magic::MagicSummonSkeleton raise;
    magic::CastAttributes at;
    at.caster = caster;
    at.target = corpse;
    at.encounter = e.get();
    at.spellTracker = &tracker();
    auto r = raise.cast(at);
    ASSERT_TRUE(r.spellCast) << r.failReason;
    EXPECT_EQ(fallen->undead, UndeadType::Skeleton);
    // The link back to the summoner is weak, so it has to be locked before it can be compared.
    EXPECT_EQ(fallen->summonedBy.lock(), caster);
    // Both sides are counted, so a skeleton added to the new side but left on the old one, or
    // listed twice, fails here.
    EXPECT_EQ(std::count(e->heroes.begin(), e->heroes.end(), fallen), c.endsWithHeroes ? 1 : 0);
    EXPECT_EQ(std::count(e->foes.begin(), e->foes.end(), fallen), c.endsWithHeroes ? 0 : 1);
    // Raising uses up the corpse, which would otherwise stay on the ground and could be raised
    // again.
    EXPECT_TRUE(ground->items.empty());
    EXPECT_EQ(magic::undeadSummons(*caster).size(), 1u);
  }
}

}  // namespace
