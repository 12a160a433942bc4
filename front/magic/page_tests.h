#pragma once
// Lets the page tests afflict a hero and let time pass (only with
// ?testing=1). "afflictHero" takes a JSON record {"condition": "poison" or
// "petrify", "name": "Ann", "part": "Left Hand", "turns": 4, "seed": 1}
// (all may be left out): a new human hero is poisoned at that part, or
// starts turning to stone over that many steps. "advanceTracker" is one
// exploration step: the turns count down and 100 units of time pass.
// Until the game owns the party, the items a death leaves are made and
// put nowhere.
namespace magic {

void exposeToPageTests();

}  // namespace magic
