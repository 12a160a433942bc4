// Identify: an item made known, and with a plain stackable item every item
// of its kind.
#include <algorithm>

#include "actors/player.h"
#include "items/item.h"
#include "magic/magic_deps.h"
#include "magic/spell_cues.h"
#include "magic/utility_spells.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

CastResult MagicIdentify::cast(const CastAttributes& a) {
  if (a.caster) caster = a.caster;
  castFromScroll = castFromScroll || a.castFromScroll;
  const auto* pointed = std::get_if<ItemPtr>(&a.target);
  ItemPtr item = pointed ? *pointed : nullptr;
  if (!item || item->identified()) return {false, text::text("magic.nothingHappens")};
  // Read from scrolls only: nothing is tested or spent.
  targets = item;
  playSpellCue(soundCue, soundDelay);
  item->setIdentified(true);
  auto& speech = speech::speechManager();
  speech.speak(text::text("magic.spells.identify.appears", {{"item", item->singularName()}}));
  speech.speak(item->describe());
  if (item->stackable && !item->isMagic && magicDeps().getPlayer.wired())
    if (auto player = magicDeps().getPlayer()) {
      auto& kinds = player->identifiedGroups;
      if (std::find(kinds.begin(), kinds.end(), item->stackType) == kinds.end()) kinds.push_back(item->stackType);
    }
  return {true, ""};
}

}  // namespace magic
