#pragma once
// What the game does for the item module when it starts: fill the material
// registry (after the actor tables), and the late-bound entries that the
// actor and item modules can answer themselves. The open menu
// (itemDeps().activeMenu) is the game's to fill, the party's cell
// (getPlayerLocationInventory) the floors', and the spells, conditions and
// the unlock list their own modules'.
namespace items {

// Fills the material registry from the database; data that does not read
// throws.
void loadItemTables();
// Fills itemDeps' getPlayer, monsterTemplate, allMonsterTypes, isActor and
// isSpentAmmo, actorDeps' newItem, and dungeonDeps' itemSeenOnGround and
// itemIsCorpse.
void wireItemDeps();

}  // namespace items
