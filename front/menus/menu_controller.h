#pragma once
// The game's menus object: runs the select handler of the active menu's
// type, and keeps what the character menus act on between their steps
// (the hero held, the caster, the job, spell or technique chosen, the
// skill levels a skill-point menu opened with). The handlers of the item,
// battle, title and shop menus are registered by their owners.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/ordered_map.h"
#include "core/task.h"
#include "menus/character_creation.h"
#include "menus/character_menus.h"
#include "menus/menu.h"

namespace actors {
class Actor;
class Job;
}  // namespace actors
namespace magic {
class AbilityMold;
}
namespace game {
class Game;
}
namespace audio {
class CueInstance;
}
namespace items {
class Item;
class ShopFace;
}  // namespace items

namespace menus {

class MenuController {
 public:
  explicit MenuController(game::Game& game);

  game::Game& game;
  bool fightAfterAmmo = false;
  std::function<core::Task<void>()> beforeLoad;

  // What the character menus act on.
  std::shared_ptr<actors::Actor> actorHolding;
  std::shared_ptr<actors::Actor> activeActor;  // the caster outside battle
  std::shared_ptr<actors::Job> activeObject;   // the job chosen in a job list
  std::shared_ptr<magic::AbilityMold> activeSpell;
  std::shared_ptr<magic::AbilityMold> activeAbility;
  // What the item menus act on: the item being used, the hero whose
  // equipment is open, and the shop whose buy list is open (set by the
  // shop's menus), with its row labels and what it says once sold out.
  std::shared_ptr<items::Item> usableItemSelected;
  std::shared_ptr<actors::Actor> equipping;
  std::function<items::ShopFace*()> shopOfList;
  std::function<std::string(const items::Item&)> shopRowLabel;
  std::function<void()> shopEmptied;
  // Skill type to the level it had when the skill-point menu opened.
  core::OrderedMap<SkillType, int32_t> skillInitialValues;

  // The sounds the menus play, over the sound engine unless replaced: a
  // cue (at a size pitch when given, repeated count times), and the
  // looping rain of a new run at a volume.
  struct Sounds {
    std::function<void(const std::string& cue, std::optional<double> sizePitch)> play;
    std::function<void(double volume)> rain;
  } sounds;
  // The steps of starting a new run that other subsystems own.
  CreationSteps creation;
  // The party's quests; none while unset.
  std::function<std::vector<QuestRow>()> partyQuests;

  // The select handler of the active menu's type on its selection; a
  // closed menu or a type without a handler does nothing.
  void doMenus();
  // Runs the flow with the game's input off; while a blocking flow already
  // holds the input the selection is ignored.
  void blocking(std::function<core::Task<void>()> flow);
  // The examine key on an open menu, by its type.
  void examine();
  // A category key on the details menu: the hero at the new index.
  void changeCategory(Menu& menu, bool previous);

  // The handler of a type whose menus another subsystem builds; it
  // replaces any handler given before, and the one built in.
  void setHandler(MenuType type, std::function<void()> handler);
  void setExaminer(MenuType type, std::function<void()> examiner);
  void setCategoryHandler(MenuType type, std::function<void(Menu&, bool previous)> handler);

 private:
  core::OrderedMap<MenuType, std::function<void()>> handlers_;
  core::OrderedMap<MenuType, std::function<void()>> examiners_;
  core::OrderedMap<MenuType, std::function<void(Menu&, bool)>> categoryHandlers_;
};

}  // namespace menus
