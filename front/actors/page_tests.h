#pragma once
// Lets the page tests make an actor (only with ?testing=1) and hear what
// the game says of it. The action "makeActor" takes a JSON record:
// {"type": "Dwarf", "job": "Fighter", "hero": true, "name": "Ann",
// "seed": 3}; type and job are member names, the rest may be left out.
// It speaks the description, the stats, the points and the experience.
namespace actors {

void exposeToPageTests();

}  // namespace actors
