/*
 * Builds spell scrolls and casts from them. The constructor makes a blank unidentified scroll, and
 * setSpell then derives the level, name, target kind, stack type and worth from the spell.
 * getRandomScroll filters the known spells, clones one, sets its level and hands it to setSpell,
 * in that order, because setSpell reads the level back from the spell.
 */
#include "items/scroll.h"

#include "core/random.h"
#include "items/consumable_deps.h"
#include "items/item_deps.h"
#include "magic/ability_mold.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace items {

namespace {
void say(const std::string& line) { speech::speechManager().speak(line); }
}  // namespace

StackType scrollStackType(MagicType type) {
  // Every kind of spell that makes scrolls has a stack type of its own
  // name; the rest read as identify scrolls.
  std::string name = "Scroll" + std::string(enumName(type).value_or(""));
  // A kind without an enum name looks up plain "Scroll"; a failed lookup gives ScrollIdentify.
  return enumFromName<StackType>(name).value_or(StackType::ScrollIdentify);
}

ItemScroll::ItemScroll() {
  stackable = true;
  activateable = true;
  expendible = true;
  hasAdditionalMenus = true;
  inStack = 1;
  type = ItemType::Expendible;
  worksOn = WorksOn::Actors;
  stackType = StackType::ScrollIdentify;
  identifiedName = text::text("items.scrolls.unknown");
  setBaseName(std::string(kUnidentifiedPrefix) + "Scroll");
  auto parchment = std::make_shared<Piece>();
  parchment->name = text::text("items.pieces.parchment");
  parchment->m = std::make_shared<Material>();
  parchment->m->name = text::text("materials.made.papyrus");
  parchment->m->hardness = 1;
  parchment->craftsmanship = 1;
  parchment->setMass(1);
  body.push_back(parchment);
  parameters.craftsmanship = 1;
  calculateWorth();
}

void ItemScroll::setSpell(std::shared_ptr<magic::AbilityMold> spell) {
  spell_ = std::move(spell);
  // A null spell is stored, but the level, name, worth and stack type set earlier stay as they
  // were.
  if (!spell_) return;
  ConsumableDeps& deps = consumableDeps();
  level = deps.scrollLevel(*spell_);
  identifiedName = text::text("items.scrolls.name", {{"level", level}, {"spell", spell_->spokenName()}});
  disposition = spell_->disposition;
  worksOn = deps.worksOn(*spell_);
  doesntRequireTarget = spell_->doesntRequireTarget;
  for (const auto& piece : body)
    if (piece) piece->craftsmanship = 1;
  parameters.craftsmanship = 1;
  MagicType kind = deps.magicType(*spell_);
  stackType = scrollStackType(kind);
  if (kind == MagicType::LocateSecret) {
    breaksMenu = true;
    permanentlyLostWhenUsed = true;
  }
  // The worth grows linearly with the level: level 3 gives 15.
  setBaseWorth(5.0 * level);
}

bool ItemScroll::filter(const Item& candidate) const {
  // Only a scroll that has a spell and the ScrollIdentify stack type turns identified items away;
  // a blank scroll accepts everything.
  return stackType != StackType::ScrollIdentify || !spell_ || !candidate.identified();
}

void ItemScroll::activate(const ItemActivationAttributes& attributes) {
  if (!spell_) return;
  ScrollCast cast = consumableDeps().castFromScroll(spell_, attributes);
  // A successful cast identifies the scroll silently. A failed one leaves its identification alone
  // and speaks the reason, if there is one, before the expended line.
  if (cast.spellCast) {
    setIdentified(true);
    return;
  }
  if (!cast.failReason.empty()) say(cast.failReason);
  say(text::text("items.scrolls.expended"));
}

std::shared_ptr<ItemScroll> ItemScroll::getRandomScroll(const core::IntRange& levels) {
  ConsumableDeps& deps = consumableDeps();
  double t = core::randomFloat();
  int32_t level = levels.getRandom();
  std::vector<std::shared_ptr<magic::AbilityMold>> scrollable, candidates;
  for (const auto& spell : itemDeps().allMagic())
    if (spell && deps.canBeScroll(*spell)) scrollable.push_back(spell);
  // One draw serves all spells: at t = 0.4 a spell of rarity 0.5 stays in and one of 0.3 drops
  // out.
  for (const auto& spell : scrollable)
    if (deps.scrollRarity(*spell) >= t) candidates.push_back(spell);
  if (auto allowed = deps.fenceScrollTypes()) {
    auto inFence = [&](const std::vector<std::shared_ptr<magic::AbilityMold>>& list) {
      std::vector<std::shared_ptr<magic::AbilityMold>> out;
      for (const auto& spell : list) {
        MagicType kind = deps.magicType(*spell);
        if (std::find(allowed->begin(), allowed->end(), kind) != allowed->end()) out.push_back(spell);
      }
      return out;
    };
    candidates = inFence(candidates);
    // When the rarity draw left no allowed kind, rarity is ignored and any scrollable spell of an
    // allowed kind will do.
    if (candidates.empty()) candidates = inFence(scrollable);
  }
  auto chosen = core::pick(candidates);
  // Candidates can be empty even though scrollable spells exist: the rarity draw may have dropped
  // them all, or the fence may allow none of their kinds.
  if (!chosen) return nullptr;
  // Cloned because the level is written into the spell, which would otherwise change the entry
  // shared through allMagic.
  auto spell = (*chosen)->clone();
  // The drawn level, not the spell's own, is the scroll's.
  deps.setScrollLevel(*spell, level);
  auto scroll = std::make_shared<ItemScroll>();
  scroll->setSpell(spell);
  scroll->inStack = deps.scrollsMade(*spell).getRandom();
  return scroll;
}

}  // namespace items
