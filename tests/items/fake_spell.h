#pragma once
// A spell as scrolls see it, standing in for the spells that come later:
// its scroll level, kind, rarity and count, and whether casting works.
// wire() answers the consumables' spell entries from it.
#include <memory>

#include "core/ranges.h"
#include "items/consumable_deps.h"
#include "magic/ability_mold.h"

struct FakeSpell : magic::AbilityMold {
  int32_t level = 1;
  MagicType kind = MagicType::Heal;
  double rarity = 1;
  core::IntRange made{1, 3};
  bool casts = true;
  int32_t castCount = 0;

  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<FakeSpell>(*this); }

  static const FakeSpell& of(const magic::AbilityMold& m) { return dynamic_cast<const FakeSpell&>(m); }

  static void wire() {
    auto& d = items::consumableDeps();
    d.scrollLevel.set([](const magic::AbilityMold& m) { return of(m).level; });
    d.setScrollLevel.set([](magic::AbilityMold& m, int32_t l) { dynamic_cast<FakeSpell&>(m).level = l; });
    d.magicType.set([](const magic::AbilityMold& m) { return of(m).kind; });
    d.worksOn.set([](const magic::AbilityMold&) { return WorksOn::Actors; });
    d.canBeScroll.set([](const magic::AbilityMold&) { return true; });
    d.scrollRarity.set([](const magic::AbilityMold& m) { return of(m).rarity; });
    d.scrollsMade.set([](const magic::AbilityMold& m) { return of(m).made; });
    d.fenceScrollTypes.set([] { return std::optional<std::vector<MagicType>>(); });
    d.castFromScroll.set([](const std::shared_ptr<magic::AbilityMold>& m, const items::ItemActivationAttributes&) {
      auto& spell = dynamic_cast<FakeSpell&>(*m);
      ++spell.castCount;
      return spell.casts ? items::ScrollCast{true, ""} : items::ScrollCast{false, "The words blur."};
    });
  }
};
