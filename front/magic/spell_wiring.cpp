/*
 * Fills the function slots through which the item and dungeon code reaches the spells, so that
 * code needs to know only the general ability type. Each slot finds the spell behind an ability by
 * a dynamic cast and gives a neutral answer when there is none. Casting from a scroll is the one
 * slot with a longer path: it translates the item's activation into cast attributes, casts, and
 * hands a lasting effect to the tracker.
 */
#include "magic/spell_wiring.h"

#include <optional>
#include <vector>

#include "dungeon/dungeon_deps.h"
#include "items/consumable_deps.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/scroll.h"
#include "magic/all_magic.h"
#include "magic/damage_spell.h"
#include "magic/spell_tracker.h"
#include "magic/utility_spells.h"

namespace magic {

namespace {

// Null for an ability that is not a spell; the slots below test for it before reading a field.
const MagicMold* spellOf(const AbilityMold& a) { return dynamic_cast<const MagicMold*>(&a); }

// A target that is neither an actor nor an item becomes an empty cast target.
CastTarget castTargetOf(const items::ItemTarget& target) {
  if (const auto* a = std::get_if<std::shared_ptr<actors::Actor>>(&target)) return *a;
  if (const auto* i = std::get_if<std::shared_ptr<items::Item>>(&target)) return *i;
  return {};
}

}  // namespace

void wireSpells() {
  items::itemDeps().allMagic.set([] {
    std::vector<std::shared_ptr<AbilityMold>> out;
    for (auto& s : allMagic()) out.push_back(s);
    return out;
  });
  items::itemDeps().newMagicHarm.set(
      [](const ActorPtr& caster) -> std::shared_ptr<AbilityMold> { return std::make_shared<MagicHarm>(caster); });
  // The floors' starter cache holds identify scrolls of the first level.
  dungeon::dungeonDeps().newIdentifyScroll.set([]() -> std::shared_ptr<items::Item> {
    auto spell = std::make_shared<MagicIdentify>();
    spell->scrollLevel = 1;
    spell->castFromScroll = true;
    auto scroll = std::make_shared<items::ItemScroll>();
    scroll->setSpell(spell);
    return scroll;
  });
  items::ConsumableDeps& d = items::consumableDeps();
  // An ability that is no spell counts as level 1, and setting its level below does nothing.
  d.scrollLevel.set([](const AbilityMold& a) { return spellOf(a) ? spellOf(a)->scrollLevel : 1; });
  d.setScrollLevel.set([](AbilityMold& a, int32_t level) {
    if (auto* s = dynamic_cast<MagicMold*>(&a)) s->scrollLevel = level;
  });
  d.magicType.set([](const AbilityMold& a) { return spellOf(a) ? spellOf(a)->magicType : MagicType::Nothing; });
  d.worksOn.set([](const AbilityMold& a) { return spellOf(a) ? spellOf(a)->worksOn : WorksOn::None; });
  // Here the fallback is a refusal: what is not a spell can never be a scroll.
  d.canBeScroll.set([](const AbilityMold& a) { return spellOf(a) && !spellOf(a)->cantBeScroll; });
  d.scrollRarity.set([](const AbilityMold& a) { return spellOf(a) ? spellOf(a)->scrollRarity : 1.0; });
  // The content fence narrows species, jobs and gear but no kind of magic,
  // so scrolls are drawn from every spell that can be one.
  d.fenceScrollTypes.set([] { return std::optional<std::vector<MagicType>>(); });
  d.scrollsMade.set([](const AbilityMold& a) { return spellOf(a) ? spellOf(a)->scrollsMade : core::IntRange{1, 1}; });
  d.castFromScroll.set([](const std::shared_ptr<AbilityMold>& a, const items::ItemActivationAttributes& at) {
    auto spell = std::dynamic_pointer_cast<MagicMold>(a);
    // Fails without a reason text, before anything has been changed.
    if (!spell) return items::ScrollCast{false, ""};
    spell->setCaster(at.user);
    // The flag is on the spell object only for the length of the cast and is cleared right after
    // it, so a later cast of the same object does not pass for a scroll's. The attributes carry it
    // as well.
    spell->castFromScroll = true;
    CastAttributes cast;
    cast.castFromScroll = true;
    cast.target = castTargetOf(at.target);
    cast.encounter = at.encounter;
    cast.spellTracker = at.spellTracker;
    cast.currentDungeon = at.currentDungeon;
    cast.caster = at.user;
    CastResult r = spell->cast(cast);
    spell->castFromScroll = false;
    // A lasting effect the spell keeps itself (Charm's) joins the active spells.
    SpellTracker& t = at.spellTracker ? *at.spellTracker : spellTracker();
    // Only a successful cast that leaves an active effect is added, and not if the cast has
    // already put that effect in the map.
    if (r.spellCast && spell->effect && spell->effect->active && !t.activeSpells().contains(spell->effect))
      t.activeSpells().set(spell->effect, spell);
    return items::ScrollCast{r.spellCast, r.failReason};
  });
}

}  // namespace magic
