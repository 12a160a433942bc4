#pragma once
// Lets the page tests arm a hero (only with ?testing=1) and hear what the
// game says of it. The action "equipHero" takes a JSON record:
// {"item": "ShortBow", "compareWith": "Sword"}; both are weapon member
// names among Sword, ShortBow, Dagger and Staff, and compareWith may be
// left out. The first player's first hero equips the item (a bow gets an
// arrow in the party's quiver first), its battle menu opens in a menu
// driver of the action's own and every row is spoken in turn, then the
// item's description and its comparison with the other item. The row ids
// are published as the text "battleMenuRows" (a JSON list).
namespace items {

void exposeToPageTests();

}  // namespace items
