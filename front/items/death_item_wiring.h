#pragma once
// What the item module answers for the wound and death rules: the items a
// lost part, a corpse or a zombie's bite become, where fallen things go
// (the ground at the party's cell, the carrier's pack), and the facts of
// an item those rules read. The game calls it once at start-up.
namespace items {

// Fills every entry of actors::deathItems().
void wireDeathItems();

}  // namespace items
