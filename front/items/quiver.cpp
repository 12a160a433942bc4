/*
 * Keeps ordinary ammunition as one item per stack type and lets a new one replace it only when its
 * ammoRating is strictly higher. The call finds the pack, then the quiver already held, and
 * stores, replaces or refuses the item. Both paths that store something end with discardSpentAmmo.
 */
#include "items/quiver.h"

#include "actors/actor.h"
#include "actors/player.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace items {

namespace {

void say(const std::string& line) { speech::speechManager().speak(line); }

void intoPack(const std::shared_ptr<Inventory>& pack, const ItemPtr& item) { pack->add(item); }

}  // namespace

QuiverResult addToQuiver(const actors::Player& player, const ItemPtr& item, QuiverSpeech speech) {
  // Without a hero to carry it the ammunition stays where it is.
  auto pack = packOf(player);
  if (!pack) return QuiverResult::Discarded;
  item->inStack = 1;
  ItemPtr quiver = partyQuiver(player, item->stackType);
  if (!quiver) {
    intoPack(pack, item);
    if (speech != QuiverSpeech::None)
      say(text::text("actors.quiver.ready", {{"quiver", item->quiverName(item->gradedName())}}));
    discardSpentAmmo(player);
    return QuiverResult::Added;
  }
  // The item already is the quiver; without this check it would be compared with itself and
  // reported as Discarded.
  if (quiver == item) return QuiverResult::Added;
  if (item->ammoRating() <= quiver->ammoRating()) {
    if (speech == QuiverSpeech::All)
      say(text::text("actors.quiver.discarded", {{"item", item->gradedName()}, {"quiver", quiver->quiverName()}}));
    return QuiverResult::Discarded;
  }
  // The old quiver is taken from every hero's inventory, not just the carrier's, and only heroes
  // who had chosen it are switched to the new item.
  for (const auto& hero : player.hero) {
    if (!hero) continue;
    if (hero->inv) hero->inv->remove(*quiver);
    if (hero->chosenAmmo == quiver) hero->chosenAmmo = item;
  }
  intoPack(pack, item);
  if (speech != QuiverSpeech::None)
    say(text::text("actors.quiver.upgraded", {{"item", item->gradedName()}, {"previous", quiver->gradedName()}}));
  // What lies on the floor no better than the new quiver is worth nothing
  // now.
  discardSpentAmmo(player);
  return QuiverResult::Upgraded;
}

}  // namespace items
