/*
 * Connects the battle's late-bound table to the modules that can answer it. Most entries are thin
 * adapters that turn null players, items or jobs into an empty result or no action, and a few hold
 * real selection rules, such as the choice of an ability. They are gathered in a local table and
 * merged into the shared one in a single call. After that, hooks that belong to the monster AI,
 * the dungeon and the magic module are set directly, outside that table.
 */
#include "combat/combat_wiring.h"

#include <algorithm>
#include <limits>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/constants.h"
#include "actors/job.h"
#include "actors/job_lists.h"
#include "actors/part.h"
#include "actors/player.h"
#include "combat/combat_deps.h"
#include "combat/encounter.h"
#include "combat/branch_bosses.h"
#include "combat/monster_ai.h"
#include "dungeon/dungeon_deps.h"
#include "actors/body_plans.h"
#include "content/lookups.h"
#include "content/text_names.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_cache.h"
#include "items/item_maker.h"
#include "items/item_orders.h"
#include "items/item_perk.h"
#include "magic/condition_mold.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/party_items.h"
#include "magic/ability_mold.h"
#include "magic/magic_mold.h"
#include "magic/opposing_element.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"

namespace combat {

// Entries not set here keep whatever the shared table already holds, because the merge takes over
// only wired ones.
void wireCombatDeps() {
  CombatDeps d;
  // The other module's table is read when the entry is called, not now, so it may still be filled
  // after this wiring.
  d.monsterTemplate.set([](MonsterType type) { return actors::actorDeps().monsterTemplate(type); });
  d.getOpposingElement.set([](Element e) { return magic::opposingElement(e); });
  // Gives null for an ability that is not a MagicMold.
  d.asMagicMold.set([](const AbilityPtr& a) { return std::dynamic_pointer_cast<magic::MagicMold>(a); });
  d.asItem.set([](const ItemPtr& i) { return i; });
  // An ability shared by several jobs is listed once, compared by pointer, at the place where it
  // first appeared.
  d.allAbilities.set([](const JobList& jobs) {
    AbilityList out;
    for (const auto& job : jobs)
      if (job)
        for (const auto& a : job->abilities)
          if (a && std::find(out.begin(), out.end(), a) == out.end()) out.push_back(a);
    return out;
  });
  // The strict comparison keeps the earlier ability on a tie: upper damages 5, 9 and 9 yield the
  // second. One without a damage range ranks below all finite ones, yet is still returned when
  // nothing else fits.
  d.getBestRangeAbility.set([](const AbilityList& list, EffectFamily family) -> AbilityPtr {
    AbilityPtr best;
    auto upper = [](const magic::AbilityMold& a) {
      return a.damageRange ? a.damageRange->upper : -std::numeric_limits<double>::infinity();
    };
    for (const auto& a : list)
      if (a && a->type == AbilityType::Active && a->checkFlag(family) && (!best || upper(*a) > upper(*best)))
        best = a;
    return best;
  });
  // Unlike the best-range choice, this one also asks each ability whether it suits the encounter.
  // Filtering comes first, so every remaining ability can be picked.
  d.getRandomAbility.set([](const AbilityList& list, EffectFamily family, Encounter* encounter) -> AbilityPtr {
    AbilityList usable;
    for (const auto& a : list)
      if (a && a->type == AbilityType::Active && a->checkFlag(family) && !a->shouldNotBeUsed(encounter))
        usable.push_back(a);
    if (usable.empty()) return nullptr;  // and no draw
    return *core::pick(usable);
  });
  d.newPart.set([] { return std::make_shared<actors::Part>(); });
  d.newItem.set([] { return std::make_shared<items::Item>(); });
  d.globalSpellTracker.set([] { return &magic::spellTracker(); });
  // Filters rather than reorders: only actors of the given species come back, in their original
  // order, so the result can be shorter than the input.
  d.sortActorsByType.set([](MonsterType type, const ActorList& actors) {
    ActorList out;
    for (const auto& a : actors)
      if (a && a->race && a->race->monsterType() == type) out.push_back(a);
    return out;
  });
  d.jobName.set([](const JobList& jobs) { return actors::jobListName(jobs); });
  d.getPlayer.set([] { return actors::getPlayer(); });
  d.playerInventory.set([](const std::shared_ptr<actors::Player>& p) -> std::shared_ptr<items::Inventory> {
    return p ? items::packOf(*p) : nullptr;
  });
  // Returns a copy of the list. Adding to it or erasing from it leaves the ground unchanged,
  // though the items themselves are shared.
  d.playerLocationInventory.set([]() -> std::vector<ItemPtr> {
    auto ground = items::itemDeps().getPlayerLocationInventory.wired() ? items::itemDeps().getPlayerLocationInventory()
                                                                       : nullptr;
    return ground ? ground->items : std::vector<ItemPtr>{};
  });
  d.playerItemRemove.set([](const std::shared_ptr<actors::Player>& p, const ItemPtr& item) {
    if (!item) return;
    // Without a player the call goes to the form that takes only the item, so a null player does
    // not cancel the removal.
    if (p) items::playerItemRemoveFrom(*p, *item);
    else items::playerItemRemove(*item);
  });
  // The reason code is ignored here.
  d.playerItemAdd.set([](const std::shared_ptr<actors::Player>& p, const ItemPtr& item, int32_t) {
    if (p && item) items::playerItemAdd(*p, item, items::QuiverSpeech::Upgrades);
  });
  d.dropItem.set([](const std::shared_ptr<actors::Player>& p, const ItemPtr& item, int32_t count, bool broken) {
    if (p && item) items::dropItem(*p, item, count, broken);
  });
  // The level cap depends on the game mode, with Campaign assumed while there is no player. The
  // result holds one number, or is empty when the lookup finds none, so check for empty before
  // reading it.
  d.experienceNeededForLevel.set([](int32_t level) {
    auto player = actors::getPlayer();
    auto needed =
        db::experienceNeeded(level, actors::heroLevelCap(player ? player->mode : GameMode::Campaign));
    return needed ? std::vector<double>{static_cast<double>(*needed)} : std::vector<double>{};
  });
  // Skills are appended job by job without merging, so a skill type known to two jobs appears
  // twice.
  d.jobSkills.set([](const JobList& jobs) {
    std::vector<std::pair<SkillType, std::shared_ptr<actors::Skill>>> out;
    for (const auto& job : jobs)
      if (job)
        for (const auto& [type, skill] : job->skills) out.emplace_back(type, skill);
    return out;
  });
  // The row's name is the key for both texts.
  d.keyItemUnlockable.set([](int32_t id) {
    const db::KeyItemUnlockablesRow& row = db::keyCardRow(id);
    return KeyItemInfo{row.id, db::keyCardDescription(row.name), db::keyCardName(row.name)};
  });
  d.dungeonCacheAdd.set([](const std::shared_ptr<dungeon::Dungeon>& floor, const ItemPtr& item) {
    if (floor && item) dungeon::dungeonCache().add(floor->floor, item);
  });
  // A reference into the local table, so the factory entries must be set before the merge below.
  auto& f = d.factory;
  f.newActor.set([] { return std::make_shared<actors::Actor>(); });
  f.newActorFromTemplate.set([](const actors::MonsterTemplate& t, bool pc) { return actors::newActor(t, pc); });
  f.newJob.set([](JobType type, bool primary, const ActorPtr& host) {
    return std::make_shared<actors::Job>(type, primary, host);
  });
  f.newEventSound.set([] { return actors::EventSound(); });
  f.humanoidBody.set([](const std::string& race, double mass, double hp) { return actors::humanoidBody(race, mass, hp); });
  f.newRacialAbility.set([](AbilityId id, MonsterType race) { return actors::actorDeps().createRacialAbility(id, race); });
  f.newCondition.set([] { return std::make_shared<magic::ConditionMold>(); });
  f.newItemPerk.set([] { return std::make_shared<items::ItemPerk>(); });
  // The item maker is fetched at each call, and its result is used without a null check, so it
  // must be available before the first weapon or armour is made.
  f.makeWeapon.set([](WeaponType type, double quality, MonsterType creator) {
    return actors::actorDeps().itemMaker()->weapon({type, quality, creator});
  });
  f.makeArmor.set([](ArmorType type, double quality, MonsterType creator) {
    items::ArmorAttributes order;
    order.type = type;
    order.quality = quality;
    order.creator = creator;
    return actors::actorDeps().itemMaker()->armor(order);
  });
  f.today.set([] { return core::Calendar::today(); });
  // The merge works on the table as it stands now; setting an entry of d after this line would
  // have no effect on the battle.
  configureCombatDeps(d);
  wireMonsterAI();
  dungeon::dungeonDeps().branchEncounter.set([](const std::string& name) { return branchEncounter(name); });
  // A condition given in the middle of a turn starts once the turn is over.
  magic::seams().delayCondition.set([](Encounter* e, const std::shared_ptr<magic::ConditionMold>& c) {
    // There is one slot per encounter, so a second condition given before the first is taken up
    // replaces it. Without an encounter nothing is stored.
    if (e) e->delayedCondition = c;
  });
}

}  // namespace combat
