#pragma once
// Lets the page tests roll loot (only with ?testing=1) and hear it judged.
// The action "rollLoot" takes a JSON record {"floor": 2, "seed": 1}: under
// the seed, a weapon, an armour piece, a potion and ammunition are rolled
// for the floor, then a floor pile; a new human hero with a starter staff
// leads the first player's party, and each item is spoken with its verdict
// for the party. Then the hero, hurt, drinks a healing potion: the quaff,
// mending and health lines follow. The names are published as the text
// "lootNames" (a JSON list). Until the conditions and spells exist, no
// condition takes hold on a magic weapon and no scroll can be rolled.
namespace items {

void exposeMakerToPageTests();

}  // namespace items
