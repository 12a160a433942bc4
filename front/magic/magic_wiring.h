#pragma once
// What the game does for the magic module when it starts: fill the
// entries of magicDeps that the actor module answers, and the actor
// module's makers of the conditions its creatures carry. Both may be
// repeated.
namespace magic {

// monsterTemplate, allMonsterTypes, newActor, newBareActor, findPath,
// shapeChanger.
void wireMagicDeps();
// actorDeps' newConditionZombieRot, newConditionLycanthropy and
// newConditionPetrify, and itemDeps' newConditionZombieRot,
// newConditionPoison and newConditionPetrify (of 4 turns).
void wireConditionMakers();

}  // namespace magic
