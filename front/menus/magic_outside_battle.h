#pragma once
// Casting outside battle: the casters, a caster's schools, a school's
// spells, the targets of a spell, and the cast.
namespace menus {

class MenuController;

void doMagic(MenuController& c);
void selectCaster(MenuController& c);
void selectSchool(MenuController& c);
void selectSpell(MenuController& c);
void selectTarget(MenuController& c);

}  // namespace menus
