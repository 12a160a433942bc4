// A shop's sell list of 100 items: the offered items sorted by price and
// each labelled with the party's verdict, as the sell menu opens it
// (target under 2 ms).
#include <benchmark/benchmark.h>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "dungeon/shop.h"
#include "items/inventory.h"
#include "items/item_wiring.h"
#include "items/wear_advice.h"
#include "menus/shop_menus.h"
#include "page/sim/sim.h"
#include "../tests/support/test_item_maker.h"

namespace {

void BM_SellListOfAHundredItems(benchmark::State& state) {
  page::sim::reset();
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  TestItemMaker::install();
  auto player = actors::newPlayer();
  auto hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
  hero->controlledBy = player;
  player->hero = {hero};
  for (int i = 0; i < 100; ++i) {
    auto item = std::make_shared<items::Item>();
    item->setName("Trinket " + std::to_string(i));
    item->worth_ = 1 + (i * 37) % 90;
    hero->inv->add(item);
  }
  dungeon::Shop shop;
  shop.markup = 1.4;
  shop.markDown = 0.5;
  for (auto _ : state) {
    items::ItemList list = menus::sellableItems(*player, shop);
    std::vector<std::string> labels;
    labels.reserve(list.size());
    for (const auto& item : list) labels.push_back(items::wearVerdict(*item, player->hero, shop.sellRow(*item)));
    benchmark::DoNotOptimize(labels.data());
  }
}
BENCHMARK(BM_SellListOfAHundredItems)->Unit(benchmark::kMicrosecond);

}  // namespace
