/*
 * Spends one carried potion and turns it into a battle effect, on one actor or on a whole side.
 * potionMenu shows the choice and stores the encounter, updateStage keeps the chosen potion,
 * getMenuAtStage offers the target or side, and finalize pays through spendAndConsume before
 * anything takes effect. That order matters, since finalize reads the encounter and chosenPotion
 * left by the earlier stages. invertPotion throws a newly made opposite potion or works out the
 * effect itself, while the flask throws the chosen potion at each living member.
 */
#include "abilities/potion_techniques.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/encounter.h"
#include "items/argument_records.h"
#include "items/party_items.h"
#include "items/potions.h"
#include "magic/lycanthropy.h"
#include "magic/petrify.h"
#include "magic/poison.h"
#include "magic/spell_tracker.h"
#include "magic/zombie_rot.h"
#include "menus/menu.h"
#include "text/text.h"

namespace abilities {

namespace {

items::ItemList partyPotions(const actors::Actor& actor) {
  // Stays empty when the actor has no party, which also keeps the technique out of the menu
  // through shouldShowUpInMenu.
  items::ItemList out;
  auto party = actor.party();
  if (!party) return out;
  for (const auto& item : items::playerInventory(*party).items)
    if (item && items::isPotion(*item)) out.push_back(item);
  return out;
}

std::shared_ptr<menus::Menu> stageMenu(std::vector<menus::MenuItem> rows, int32_t stage) {
  auto menu = std::make_shared<menus::Menu>(std::move(rows), MenuType::AbilityMenuStage);
  menu->canCancel = true;
  menu->returnToPrevious = true;
  menu->spellMenuStage = stage;
  return menu;
}

std::shared_ptr<menus::Menu> actorMenu(const ActorList& actors, int32_t stage) {
  std::vector<menus::MenuItem> rows;
  for (const auto& a : actors) {
    menus::MenuItem row;
    row.name = a->name();
    // Taken before the push, so the id equals the row's index, starting at 0.
    row.id = static_cast<int32_t>(rows.size());
    row.element = menus::MenuPayload::object(a);
    rows.push_back(std::move(row));
  }
  return stageMenu(std::move(rows), stage);
}

// Callers pass the result of apply straight in; when it is empty, nothing is tracked.
void trackIfTaken(const std::shared_ptr<magic::ConditionMold>& c) {
  if (c) magic::spellTracker().trackCondition(c);
}

}  // namespace

ActorList ownSide(combat::Encounter* battle, const actors::Actor& actor) {
  if (!battle) return {};
  return Technique::living(actor.isPlayerCharacter() ? battle->heroes : battle->foes);
}

// An inverted acid flask becomes a healing potion and an inverted lycanthropy cure brings the
// condition on, so these two are offered to the own side and other kinds to the enemies.
bool targetsOwnSide(const items::Item& potion) {
  return potion.stackType == StackType::AcidFlask || potion.stackType == StackType::CureLycanthropyPotion;
}

void throwPotion(const std::shared_ptr<items::Item>& potion, const ActorPtr& user, const ActorPtr& target,
                 combat::Encounter* battle, double scale) {
  if (!potion || !target) return;
  items::ItemActivationAttributes a;
  a.user = user;
  a.target = target;
  a.encounter = battle;
  a.spellTracker = &magic::spellTracker();
  a.thrown = true;
  a.potencyScale = scale;
  potion->activate(a);
}

void invertPotion(const std::shared_ptr<items::Item>& potion, const ActorPtr& user, const ActorPtr& target,
                  combat::Encounter* battle, double scale) {
  if (!potion || !target) return;
  // Strength for the branches that work out their own effect; the potions made by opposite are
  // thrown with the plain scale instead.
  const double k = items::alchemyPotency(user.get()) * scale;
  auto opposite = [&](StackType kind) {
    items::ItemPtr made = items::potionOfStackType(kind);
    // The maker's mark and the level carry over from the spent potion to the one made in its
    // place.
    made->alchemistMade = potion->alchemistMade;
    made->level = potion->level;
    throwPotion(made, user, target, battle, scale);
  };
  switch (potion->stackType) {
    case StackType::HealingPotion: opposite(StackType::AcidFlask); break;
    case StackType::AcidFlask: opposite(StackType::HealingPotion); break;
    case StackType::MagicPotion:
      // With 50 maxMP and k at 1 the target loses 10, and the result stops at 0.
      target->mp = std::max(0.0, target->mp - 0.2 * target->maxMP * k);
      Technique::speak("magic.abilities.invertMixture.magicDrains", {{"name", target->name()}});
      break;
    case StackType::CurePoisonPotion: {
      magic::ConditionPoison maker;
      maker.basePower = 0.05 * k;
      trackIfTaken(maker.apply(target));
      break;
    }
    case StackType::CurePetrifyPotion: {
      magic::ConditionPetrify maker;
      // A higher potency takes turns off the count, down to 2: k of 1 gives 4, 2.5 gives 3, and 3
      // or more gives 2.
      maker.activeTurns = std::max(2, 5 - static_cast<int32_t>(std::floor(k)));
      trackIfTaken(maker.apply(target));
      break;
    }
    case StackType::ZombieRotPotion: {
      magic::ConditionZombieRot maker;
      maker.rotChance = 0.03 * k;
      trackIfTaken(maker.apply(target));
      break;
    }
    case StackType::CureLycanthropyPotion: {
      // Tested before the condition is built, so that a target who cannot catch it gets a message
      // instead.
      if (!magic::canCatchLycanthropy(*target)) {
        Technique::speak("items.potions.cure.nothingHappens");
        break;
      }
      magic::ConditionLycanthropy maker;
      trackIfTaken(maker.apply(target));
      break;
    }
    default: break;
  }
}

// ------------------------------------------------------------ the base

AbilityPotionTechnique::AbilityPotionTechnique(const char* label, AbilityId id, int32_t cost) {
  activeTechnique(*this, label, id, JobType::Alchemist, Disposition::Harmful, EffectFamily::Debuff);
  abilityPointCost = cost;
  needsAdditionalMenus = true;
  menuStages = 2;
  menuCurrentStage = 1;
  delay = 100;
}

std::shared_ptr<menus::Menu> AbilityPotionTechnique::potionMenu(combat::Encounter* battle) {
  encounter = battle;
  speak("magic.abilities.alchemy.choosePotion");
  std::vector<menus::MenuItem> rows;
  if (auto h = self())
    for (const auto& potion : partyPotions(*h)) {
      menus::MenuItem row;
      row.name = potion->name();
      row.id = static_cast<int32_t>(rows.size());
      row.element = menus::MenuPayload::object(potion);
      rows.push_back(std::move(row));
    }
  return stageMenu(std::move(rows), 1);
}

void AbilityPotionTechnique::updateStage(int32_t stage, const menus::MenuItem& selection) {
  // Stage 1 alone is kept here; the target or side reaches finalize as its own selection.
  if (stage == 1) chosenPotion = selection.element.get<items::Item>();
}

bool AbilityPotionTechnique::shouldShowUpInMenu(magic::SpellTracker& tracker) {
  (void)tracker;
  auto h = self();
  return h && !partyPotions(*h).empty();
}

// All tests come before the first change, so a caller that gets false has nothing to undo. Exactly
// enough points will do: 2 left for a cost of 2 leaves 0.
bool AbilityPotionTechnique::spendAndConsume() {
  auto h = self();
  if (!chosenPotion || !h || h->abilityPoints < abilityPointCost) return false;
  auto party = h->party();
  // Drunk, thrown or sold since it was chosen: nothing to spend.
  if (!party || chosenPotion->inStack < 1 || !items::partyHolds(*party, *chosenPotion)) return false;
  h->abilityPoints -= abilityPointCost;
  items::consumeOnePotion(*party, chosenPotion);
  return true;
}

// ------------------------------------------------------------ Invert Mixture

AbilityInvertMixture::AbilityInvertMixture() : AbilityPotionTechnique("Invert Mixture", AbilityId::InvertMixture, 1) {}

std::shared_ptr<menus::Menu> AbilityInvertMixture::getMenuAtStage(int32_t stage, combat::Encounter* battle) {
  if (stage <= 1) return potionMenu(battle);
  auto h = self();
  // Without a chosen potion there is no telling which side to list, so no menu is built.
  if (!h || !chosenPotion) return nullptr;
  speak("magic.abilities.invertMixture.chooseTarget");
  return actorMenu(targetsOwnSide(*chosenPotion) ? ownSide(battle, *h) : livingEnemies(battle), 2);
}

void AbilityInvertMixture::finalize(const menus::MenuItem& selection) {
  auto target = selection.element.get<actors::Actor>();
  // Checked before spending, so a selection without an actor costs neither points nor potion.
  if (!target) return;
  // A second owner keeps the item alive while one unit is used up and its effect is worked out.
  auto potion = chosenPotion;
  if (spendAndConsume()) invertPotion(potion, self(), target, encounter, 1);
}

// ------------------------------------------------------------ Volatile Flask

AbilityVolatileFlask::AbilityVolatileFlask() : AbilityPotionTechnique("Volatile Flask", AbilityId::VolatileFlask, 2) {
  family = EffectFamily::AreaEffect;
}

std::shared_ptr<menus::Menu> AbilityVolatileFlask::getMenuAtStage(int32_t stage, combat::Encounter* battle) {
  if (stage <= 1) return potionMenu(battle);
  speak("magic.abilities.volatileFlask.chooseSide");
  std::vector<menus::MenuItem> rows(2);
  rows[0].name = text::text("magic.abilities.volatileFlask.allies");
  // finalize tells the sides apart by id, and anything other than kAllies counts as the enemies.
  rows[0].id = kAllies;
  rows[1].name = text::text("magic.abilities.volatileFlask.enemies");
  rows[1].id = kEnemies;
  return stageMenu(std::move(rows), 2);
}

void AbilityVolatileFlask::finalize(const menus::MenuItem& selection) {
  auto h = self();
  if (!h) return;
  ActorList side = selection.id == kAllies ? ownSide(encounter, *h) : livingEnemies(encounter);
  auto potion = chosenPotion;
  if (!spendAndConsume()) return;
  // The side was listed before the first throw, so life is checked again for each member.
  for (const auto& member : side)
    if (member && !member->dead) throwPotion(potion, h, member, encounter, VOLATILE_FLASK_POTENCY);
}

}  // namespace abilities
