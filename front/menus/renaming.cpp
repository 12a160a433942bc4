// Renaming a hero: a first name (an empty one is generated), a family
// name, and a confirmation; cancelling at any question leaves the name.
#include "actors/actor.h"
#include "content/names.h"
#include "game/game.h"
#include "menus/character_menus.h"
#include "menus/hero_names.h"
#include "menus/menu_controller.h"
#include "text/text.h"

namespace menus {
namespace {

// Named, since a literal inside an awaited expression trips the compiler.
constexpr const char* kFirstNamePrompt = "menus.naming.firstName";
constexpr const char* kFamilyNamePrompt = "menus.naming.familyName";

// Back where the player was before the details menu, else on it.
void leaveCancelled(MenuController& c, const std::shared_ptr<Menu>& details) {
  c.game.inputDisabled = false;
  std::shared_ptr<Menu> target = details && details->previousMenu ? details->previousMenu : details;
  if (!target) return;
  c.game.setActiveMenu(target);
  target->active = true;
  target->changed = true;
}

}  // namespace

core::Task<void> renameCharacter(MenuController* c, std::shared_ptr<actors::Actor> hero) {
  game::Game& g = c->game;
  std::shared_ptr<Menu> details = g.activeMenu();
  std::string old = hero->name();
  if (!hero->named) {
    hero->firstName_ = old;
    hero->lastName.clear();
    hero->named = true;
  }
  while (true) {
    g.inputDisabled = true;
    TextEntryResult first = co_await g.dialogs.textEntry(nameQuestion(kFirstNamePrompt, false));
    if (first.result != DialogResult::None) {
      leaveCancelled(*c, details);
      co_return;
    }
    std::string firstName = cleanName(first.text);
    std::string familyName;
    if (firstName.empty()) {
      firstName = core::NameGenerator::getName();
    } else {
      TextEntryResult family = co_await g.dialogs.textEntry(nameQuestion(kFamilyNamePrompt, true));
      if (family.result != DialogResult::None) {
        leaveCancelled(*c, details);
        co_return;
      }
      familyName = cleanName(family.text);
    }
    std::string full = familyName.empty() ? firstName : firstName + " " + familyName;
    std::string question = text::text("menus.naming.confirm", {{"name", full}});
    std::optional<bool> sure = co_await g.dialogs.yesNo(question);
    if (!sure) {
      leaveCancelled(*c, details);
      co_return;
    }
    if (!*sure) continue;
    hero->firstName_ = firstName;
    hero->lastName = familyName;
    hero->named = true;
    g.say("menus.naming.renamed", {{"old", old}, {"name", hero->name()}});
    break;
  }
  if (details) {
    details->changed = true;
    if (!details->categoryList.empty() && details->categoryId >= 0 &&
        static_cast<size_t>(details->categoryId) < details->categoryList.size())
      details->categoryList[static_cast<size_t>(details->categoryId)].name = hero->name();
  }
}

}  // namespace menus
