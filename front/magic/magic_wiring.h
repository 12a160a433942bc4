#pragma once
// What the game does for the magic module when it starts: fill the
// entries of magicDeps that the actor module answers, and the actor
// module's makers of the conditions its creatures carry. Both may be
// repeated.
namespace magic {

// monsterTemplate, allMonsterTypes, newActor, newBareActor, shapeChanger.
void wireMagicDeps();
// actorDeps' newConditionZombieRot, newConditionLycanthropy and
// newConditionPetrify.
void wireConditionMakers();

}  // namespace magic
