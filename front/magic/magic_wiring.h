#pragma once
// What the game does for the magic module when it starts: fill the
// entries of magicDeps that the actor module answers, and the actor
// module's makers of the conditions its creatures carry. Both may be
// repeated.
namespace magic {

// monsterTemplate, allMonsterTypes, newActor, newBareActor, findPath,
// shapeChanger, and the techniques' secretReveal (the spell's reveal).
void wireMagicDeps();
// actorDeps' newConditionZombieRot, newConditionLycanthropy and
// newConditionPetrify, and itemDeps' newConditionZombieRot,
// newConditionPoison and newConditionPetrify (of 4 turns).
void wireConditionMakers();

}  // namespace magic

namespace magic {

// What the magic module and the item module answer for each other: the
// tracker the items and actors reach (the one tracker), a weapon's chance
// to gain a condition, the cures of potions, the statue and the materials
// of petrification, the party's ground and the party itself
// (magic_item_wiring.cpp).
void wireItemAnswers();

}  // namespace magic
