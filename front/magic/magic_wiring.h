#pragma once
// What the game does for the magic module when it starts: fill the
// entries of magicDeps that the actor module answers, and the actor
// module's makers of the conditions its creatures carry. Both may be
// repeated.
namespace magic {

// monsterTemplate, allMonsterTypes, newActor, newBareActor, findPath,
// shapeChanger.
void wireMagicDeps();
// The seams the actor module answers: mayTakeDamage, removeFromDamage,
// kill, recordConditionDeath and turnIntoUndead.
void wireMagicSeams();
// actorDeps' newConditionZombieRot, newConditionLycanthropy and
// newConditionPetrify.
void wireConditionMakers();

}  // namespace magic
