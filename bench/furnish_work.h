#pragma once
// A new campaign's 25 standard floors made and furnished at once, as the
// start of a run does it, on the real item maker. The spells come later:
// one stand-in spell answers what scrolls ask of them.
#include <memory>
#include <vector>

#include "dungeon/dungeon_cache.h"
#include "dungeon/dungeon_deps.h"
#include "items/consumable_deps.h"
#include "items/scroll.h"
#include "magic/ability_mold.h"
#include "floors_work.h"
#include "maker_work.h"

namespace bench {

struct StandInSpell : magic::AbilityMold {
  MagicType kind = MagicType::Heal;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<StandInSpell>(*this); }
};

inline void setUpFurnishing() {
  setUpMaker();
  auto& c = items::consumableDeps();
  c.scrollLevel.set([](const magic::AbilityMold&) { return 1; });
  c.setScrollLevel.set([](magic::AbilityMold&, int32_t) {});
  c.magicType.set([](const magic::AbilityMold& m) { return dynamic_cast<const StandInSpell&>(m).kind; });
  c.worksOn.set([](const magic::AbilityMold&) { return WorksOn::Actors; });
  c.canBeScroll.set([](const magic::AbilityMold&) { return true; });
  c.scrollRarity.set([](const magic::AbilityMold&) { return 1.0; });
  c.scrollsMade.set([](const magic::AbilityMold&) { return core::IntRange{1, 3}; });
  c.fenceScrollTypes.set([] { return std::optional<std::vector<MagicType>>(); });
  auto heal = std::make_shared<StandInSpell>();
  items::itemDeps().allMagic.set([heal] { return std::vector<std::shared_ptr<magic::AbilityMold>>{heal}; });
  dungeon::dungeonDeps().newIdentifyScroll.set([] {
    auto spell = std::make_shared<StandInSpell>();
    spell->kind = MagicType::Identify;
    auto scroll = std::make_shared<items::ItemScroll>();
    scroll->setSpell(spell);
    return scroll;
  });
}

inline size_t furnishedCampaign(double seed) {
  auto floors = campaignFloors(seed);
  core::withSeed(seed + 0.5, [&] { dungeon::dungeonCache().distribute(floors); });
  size_t chests = 0;
  for (const auto& d : floors) chests += d->pendingChests.size();
  return chests;
}

}  // namespace bench
