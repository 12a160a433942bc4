/*
 * Speaks about the selected row by asking its payload for the type that the menu's kind of row
 * holds. The payload gives null when it holds another type or its object is gone, and then nothing
 * is said. A job offer also needs a hero, which is the one held for a second job and the one being
 * made during character creation.
 */
#include "menus/menu_examine.h"

#include <exception>

#include "actors/actor.h"
#include "game/game.h"
#include "items/item.h"
#include "magic/ability_mold.h"
#include "menus/character_creation.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"

namespace menus {
namespace {

void speak(const std::string& line) { speech::speechManager().speak(line); }

void describeItem(const MenuPayload& row) {
  auto item = row.get<items::Item>();
  if (!item) return;
  std::string line;
  // A description that throws still gives the key an answer: an exception with the text "no data"
  // is spoken as "... no data".
  try {
    line = item->describe();
  } catch (const std::exception& e) {
    line = std::string("... ") + e.what();
  }
  speak(line);
}

// A payload has one type, so at most one of these tests succeeds and their order does not matter.
void describeOwn(const MenuPayload& row) {
  if (auto ability = row.get<magic::AbilityMold>()) return speak(ability->description());
  if (auto job = row.get<actors::Job>()) return speak(job->description());
  if (auto quest = row.get<QuestRow>()) return speak(quest->description);
  if (auto skill = row.get<actors::Skill>()) return speak(skill->description());
}

void describeJobOffer(const MenuPayload& row, const std::shared_ptr<actors::Actor>& hero, bool asMember) {
  auto job = row.get<JobType>();
  // The job is a plain value kept by the row and cannot expire, but there may be no hero to
  // describe the offer for.
  if (!job || !hero) return;
  for (const std::string& line : actors::Job::describeOffer(*job, hero, asMember)) speak(line);
}

}  // namespace

void examineMenu(MenuController& c) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  MenuPayload row = menu->getSelectionObject();
  switch (menu->type) {
    case MenuType::Inventory:
    case MenuType::PickUp:
    case MenuType::EquipmentSelect:
    case MenuType::BattleEquipItem:
    case MenuType::ShopBuy:
    case MenuType::ShopSell:
    case MenuType::AmmoSelect:
    case MenuType::AmmoSelectOneShot:
    case MenuType::ChooseItemToIdentify:
      return describeItem(row);
    case MenuType::BattleEnemy:
    case MenuType::BattleCast:
    case MenuType::TechUse:
    case MenuType::ThrowTarget:
      // The shared pointer from get keeps the actor alive until its description has been spoken.
      if (auto actor = row.get<actors::Actor>()) speak(actor->describe());
      return;
    case MenuType::BattleMagic:
    case MenuType::Tech:
    case MenuType::MagicOutsideCombat:
    case MenuType::CharacterAbilitiesSelect:
    case MenuType::CharacterJobList:
    case MenuType::QuestList:
    case MenuType::CharacterSkillSpend:
      return describeOwn(row);
    case MenuType::CharacterCreationChooseRace:
      if (auto ancestry = row.get<MonsterType>()) describeAncestry(*ancestry);
      return;
    case MenuType::SelectSecondJob:
      return describeJobOffer(row, c.actorHolding, true);
    case MenuType::CharacterCreationChooseJob:
      return describeJobOffer(row, c.game.characterInCreation, false);
    default:
      return;
  }
}

}  // namespace menus
