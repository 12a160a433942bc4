#pragma once
// Lets the page tests arm a hero (only with ?testing=1) and hear what the
// game says of it. The action "equipHero" takes a JSON record:
// {"item": "ShortBow", "compareWith": "Sword", "seed": 1}; both are weapon
// member names among Sword, ShortBow, Dagger and Staff, and compareWith and
// seed may be left out. A new human hero, made under the seed, becomes the
// first player's party and equips the item (a bow gets an
// arrow in the party's quiver first), its battle menu opens in a menu
// driver of the action's own and every row is spoken in turn, then the
// item's description and its comparison with the other item. The row ids
// are published as the text "battleMenuRows" (a JSON list).
namespace items {

void exposeToPageTests();

}  // namespace items
