// What actors start with and fight with: a new hero's staff cut to its
// size, a foe's armour within its job's skills, ammunition made when there
// is none, natural weapons, and the rows of the battle menu.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "item_fixture.h"
#include "actors/job.h"
#include "actors/skill.h"
#include "items/party_items.h"
#include "items/quiver.h"
#include "text/text.h"

namespace {

using items::ItemPtr;

using OutfitTest = ItemTest;

struct StarterCase {
  double size;
  const char* key;
  double baseDamage;
};

// Damage shrinks with the square root of the hero's size, while size and mass shrink in step with
// it. At 0.5 the root is 0.707, so the damage is 8 x 0.707 = 5.66, rounded to 6, but the staff's
// size is 2.5 x 0.5 = 1.25.
TEST_F(OutfitTest, AStarterStaffIsABranchAStickOrATwigByTheHerosSize) {
  // The test maker's staff: ash, base damage 8, size 2.5.
  const StarterCase cases[] = {
      {1, "actors.starterWeapons.branch", 8},
      {0.5, "actors.starterWeapons.stick", 6},  // round(8 x 0.707) = 6
      {0.35, "actors.starterWeapons.twig", 5},  // round(8 x 0.592) = 5, the floor
  };
  const std::string ash = items::materialOf(MaterialType::Ash)->name;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    auto player = party();
    auto ann = player->hero.front();
    ann->setSize(c.size);
    ann->outfitForJob(JobType::Fighter);
    // NoBody leaves out natural weapons, which would otherwise keep the list from showing whether
    // a staff is held.
    auto held = ann->getWieldedWeapons(WeaponPick::NoBody);
    ASSERT_FALSE(held.empty());
    const ItemPtr& staff = held.front();
    EXPECT_EQ(staff->nameOnly(), text::text(c.key, {{"material", ash}}));
    EXPECT_EQ(staff->baseDamage(), c.baseDamage);
    EXPECT_DOUBLE_EQ(staff->size, 2.5 * std::min(c.size, 1.0));
    // The piece's mass, 1 x the density, scales with the hero.
    EXPECT_DOUBLE_EQ(staff->mass, staff->body[0]->m->density * std::min(c.size, 1.0));
    // The last order shows what outfitting asked for: quality 0.8, made by the hero's own species.
    EXPECT_EQ(maker->weaponOrders.back().quality, 0.8);
    EXPECT_EQ(maker->weaponOrders.back().creator, MonsterType::Human);
  }

  auto player = party();
  auto monk = player->hero.front();
  // Counted before outfitting, so the check below proves that no staff was even ordered for the
  // monk, not just that none was put in hand.
  size_t orders = maker->weaponOrders.size();
  monk->outfitForJob(JobType::Monk);
  EXPECT_TRUE(monk->getWieldedWeapons(WeaponPick::NoBody).empty());
  EXPECT_EQ(maker->weaponOrders.size(), orders);
}

// A goblin with a job whose armour skills are the given ones, outfitted
// from a profile of a brigandine and a helmet that always qualify.
struct ArmorCase {
  // The skills and barred types go onto the job; restrictions are the make-ups that each order
  // must then carry, and ordered lists the types in the order they are asked for.
  const char* what;
  std::vector<SkillType> skills;
  std::vector<ArmorType> barred;
  std::vector<MakeUp> restrictions;
  std::vector<ArmorType> ordered;
};

// A missing skill bars its make-up. With no armour skill, metal, leather and scale are all barred
// and the brigandine is not ordered, while the helmet still is. With plate alone only leather and
// scale are barred, so both are ordered.
TEST_F(OutfitTest, AFoesArmourKeepsToWhatItsJobIsSkilledIn) {
  const ArmorCase cases[] = {
      {"every armour skill", {SkillType::PlateArmor, SkillType::LeatherArmor, SkillType::ScaleArmor}, {}, {},
       {ArmorType::Brigandine, ArmorType::Helmet}},
      {"no armour skill", {}, {}, {MakeUp::Metal, MakeUp::Leather, MakeUp::Scale}, {ArmorType::Helmet}},
      {"plate only", {SkillType::PlateArmor}, {}, {MakeUp::Leather, MakeUp::Scale},
       {ArmorType::Brigandine, ArmorType::Helmet}},
      {"helmets barred by the job", {SkillType::PlateArmor}, {ArmorType::Helmet}, {MakeUp::Leather, MakeUp::Scale},
       {ArmorType::Brigandine}},
  };
  actors::MonsterTemplate profile = *tmpl(MonsterType::Goblin);
  profile.usesThings = true;
  profile.craftsDetails.armors = {};
  profile.craftsDetails.armors[ArmorType::Brigandine] = 0;
  profile.craftsDetails.armors[ArmorType::Helmet] = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The maker keeps its orders from case to case, so the list is emptied for each one.
    maker->armorOrders.clear();
    auto goblin = core::withSeed(5, [&] { return actors::newBareActor(profile); });
    goblin->job = {actors::makeJob(JobType::Fighter, true, goblin)};
    // Drops the skills the job starts with, leaving just those of the case.
    goblin->job[0]->skills = {};
    for (SkillType s : c.skills) {
      auto skill = std::make_shared<actors::Skill>();
      skill->type = s;
      skill->level = 1;
      goblin->job[0]->skills[s] = skill;
    }
    // Barring a type works apart from skills: in the last case the job has the skill for plate yet
    // gets no helmet.
    goblin->job[0]->restrictedArmorTypes = c.barred;
    core::withSeed(9, [&] { goblin->outfitFromTemplate(profile, OutfitKind::ArmorOnly, core::GameDate()); });
    std::vector<ArmorType> ordered;
    for (const auto& o : maker->armorOrders) {
      ordered.push_back(o.type);
      EXPECT_EQ(o.jobMaterialRestrictions, c.restrictions);
    }
    EXPECT_EQ(ordered, c.ordered);
    EXPECT_EQ(goblin->getWieldedWeapons(WeaponPick::NoBody).size(), 0u);  // armour only
  }
}

TEST_F(OutfitTest, ABowWithoutArrowsMakesItsOwnForAFoeAndSilentlyFillsAHerosQuiver) {
  // Made by elves and given to a goblin, so that the maker's species and the holder's can be told
  // apart in the arrow order.
  ItemPtr bow = maker->weapon({WeaponType::ShortBow, 1, MonsterType::Elf});
  auto goblin = core::withSeed(3, [&] { return actors::newBareActor(*tmpl(MonsterType::Goblin)); });
  goblin->equipOn(bow, goblin->getEquipableParts().front());
  ASSERT_TRUE(goblin->chosenAmmo);
  EXPECT_EQ(goblin->chosenAmmo->stackType, StackType::Arrow);
  EXPECT_EQ(maker->weaponOrders.back().creator, MonsterType::Elf);  // the bow's culture
  // A foe carries its arrows in its own inventory; the hero below gets the ammunition through the
  // party's quiver.
  EXPECT_TRUE(goblin->inv->holds(*goblin->chosenAmmo));
  EXPECT_EQ(goblin->usesAmmo(), bow);
  EXPECT_EQ(goblin->needsAmmo(), nullptr);

  auto player = party();
  auto ann = player->hero.front();
  // Forgets earlier speech, so the silence checked below is that of equipping the sling.
  spoken.clear();
  ItemPtr sling = maker->weapon({WeaponType::Sling, 1, MonsterType::Human});
  ann->equip(sling);
  ASSERT_TRUE(ann->chosenAmmo);
  EXPECT_EQ(items::partyQuiver(*player, StackType::Rock), ann->chosenAmmo);
  // The message after the check is evaluated only when it fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(spoken.empty()) << spoken.front();
  // The chosen one is kept while it is at hand.
  EXPECT_EQ(ann->ensureAmmoFor(sling), ann->chosenAmmo);
  EXPECT_FALSE(ann->needsToChooseAmmo(sling));
}

// Weapon and part must point at each other: the weapon names its part through equippedBy, and the
// part holds it as bodyItem with its flag set.
TEST_F(OutfitTest, NaturalWeaponsSitOnThePartsThatListThemAndFollowTheSize) {
  auto player = party();
  auto ann = player->hero.front();
  ASSERT_FALSE(ann->bodyWeapons.empty());
  for (const auto& w : ann->bodyWeapons) {
    EXPECT_TRUE(w->isBodyWeapon);
    EXPECT_EQ(w->useSkill, SkillType::Unarmed);
    // The link from weapon to part is a weak pointer, so it has to be locked and tested before
    // use.
    auto part = w->equippedBy.lock();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->bodyItem, w);
    EXPECT_TRUE(part->hasBodyWeapon);
    EXPECT_EQ(w->size, ann->size());
  }
  ann->setSize(2);
  // The weapons are built again after the change of size, and the new ones take size 2.
  ann->buildBodyWeapons();
  for (const auto& w : ann->bodyWeapons) EXPECT_EQ(w->size, 2);
  // A natural weapon is never named with a quality word.
  EXPECT_EQ(ann->bodyWeapons.front()->name().find(text::text("items.quality.decent")), std::string::npos);
}

// The ids of the rows, in order.
std::vector<int32_t> rowIds(const menus::Menu& m) {
  std::vector<int32_t> out;
  for (const auto& r : m.items) out.push_back(r.id);
  return out;
}

// Rows are told apart by id, and the ids are not in numeric order, so the whole sequence is
// compared. Both extra rows come near the top, which moves the index of what follows.
TEST_F(OutfitTest, TheBattleMenuShowsStandingAndAmmunitionOnlyWhenTheyApply) {
  auto player = party();
  auto ann = player->hero.front();
  auto battle = ann->getBattleMenu();
  EXPECT_EQ(rowIds(*battle), (std::vector<int32_t>{0, 1, 11, 3, 4, 6, 10, 12, 5}));
  EXPECT_EQ(battle->type, MenuType::Battle);
  EXPECT_TRUE(battle->active);
  EXPECT_FALSE(battle->canCancel);
  EXPECT_FALSE(battle->returnToPrevious);
  EXPECT_EQ(battle->id, ann->id);
  EXPECT_EQ(battle->items[0].name, text::text("actors.battleMenu.fight"));

  ann->bodyPosition = BodyPosition::Sitting;
  // For a sitting hero, row 7 leads the menu; once it cannot stand, row 0 leads again, though it
  // still sits.
  EXPECT_EQ(rowIds(*ann->getBattleMenu()).front(), 7);
  ann->canStand = false;
  EXPECT_EQ(rowIds(*ann->getBattleMenu()).front(), 0);
  ann->canStand = true;
  ann->bodyPosition = BodyPosition::Standing;

  ann->equip(maker->weapon({WeaponType::ShortBow, 1, MonsterType::Human}));
  ASSERT_TRUE(ann->chosenAmmo);
  battle = ann->getBattleMenu();
  // Row 13, the ammunition, goes in second, right after the fight row, and the others keep their
  // order.
  EXPECT_EQ(rowIds(*battle), (std::vector<int32_t>{0, 13, 1, 11, 3, 4, 6, 10, 12, 5}));
  EXPECT_EQ(battle->items[1].name,
            text::text("actors.battleMenu.ammunitionChosen", {{"ammo", ann->chosenAmmo->name()}}));
  // With no choice made but arrows still in the party, the row stays and only its wording changes
  // to the one without a name.
  ann->chosenAmmo = nullptr;
  EXPECT_EQ(ann->getBattleMenu()->items[1].name, text::text("actors.battleMenu.ammunition"));
  // Without arrows in the party there is nothing to choose.
  items::playerItemRemove(*items::partyQuiver(*player, StackType::Arrow));
  // Once the party's arrows are gone row 13 disappears and row 1 is second again, even though the
  // bow is still held.
  EXPECT_EQ(rowIds(*ann->getBattleMenu())[1], 1);
}

}  // namespace
