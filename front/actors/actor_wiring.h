#pragma once
// What the game does for the actor module when it starts: build the
// per-species tables from the database (and read the body plans and the
// ability classes), and fill the late-bound entries that the actor module
// itself can answer.
namespace actors {

// resetLoaderTables, loadJobs, loadRaceSkills, loadRaceAbilities,
// loadAbilitiesFromDatabase, in that order. Data that does not read throws.
void loadActorTables();
// Fills actorDeps' monsterTemplate (the species templates), today (the
// game calendar's date) and isTargetDead (the wound rules' death test),
// and the epitaph's death sentence of a fallen hero.
void wireActorDeps();

}  // namespace actors
