// The world's costs: rolling a general shop's shelves for a party of four,
// and generating a kill quest with its rewards.
#include <benchmark/benchmark.h>

#include "dungeon/dungeon.h"
#include "dungeon/dungeon_deps.h"
#include "dungeon/quest.h"
#include "dungeon/shop.h"
#include "items/potions.h"
#include "maker_work.h"

namespace {

// Registers the returned player as the sole entry of the global player list and replaces any list
// left by an earlier benchmark.
std::shared_ptr<actors::Player> setUpWorld() {
  bench::MakerWork w = bench::setUpMakerWork();
  actors::Player::players() = {w.player};
  // Whatever asks this hook for an item during the benchmarks gets a newly made healing potion.
  dungeon::dungeonDeps().newIdentifyScroll.set([] { return items::potionOfStackType(StackType::HealingPotion); });
  return w.player;
}

void BM_RollShelvesOfAGeneralShop(benchmark::State& state) {
  auto player = setUpWorld();
  dungeon::Shop shop(true, 3);
  shop.type = ShopType::General;
  double seed = 1;
  for (auto _ : state) {
    // The seed rises before use, so the first roll runs under 2, the next under 3: each pass
    // differs, yet a rerun repeats the same series.
    core::withSeed(++seed, [&] { shop.rollShelves(); });
    benchmark::DoNotOptimize(shop.stock.size());
  }
}
BENCHMARK(BM_RollShelvesOfAGeneralShop)->Unit(benchmark::kMillisecond);

void BM_GenerateAQuestWithRewards(benchmark::State& state) {
  auto player = setUpWorld();
  std::vector<MonsterType> types;
  for (MonsterType t : actors::allMonsterTypes()) {
    auto tmpl = actors::monsterTemplate(t);
    // Keeps the first six types that pass, in list order; a type without a template is skipped.
    if (tmpl && tmpl->isImplemented && dungeon::questGroupAllowed(tmpl->groupType) && types.size() < 6)
      types.push_back(t);
  }
  dungeon::QuestPopulation population;
  population.campaignMonsterTypes = [&](int32_t, std::optional<int32_t>) { return types; };
  // Adds size - 1 new actors of the fill type, then the leader last: size 4 gives three and the
  // leader, size 1 the leader alone.
  population.campaignGroup = [](const std::shared_ptr<actors::Actor>& leader, int32_t size, MonsterType fill,
                                std::optional<int32_t>) {
    dungeon::ActorList group;
    for (int32_t i = 1; i < size; ++i) group.push_back(actors::newActor(*actors::monsterTemplate(fill)));
    group.push_back(leader);
    return group;
  };
  double seed = 1;
  for (auto _ : state) {
    // Building the dungeon and the attributes stays off the clock. A new dungeon each pass keeps
    // one quest's changes out of the next.
    state.PauseTiming();
    auto target = std::make_shared<dungeon::Dungeon>(4);
    dungeon::QuestAttributes a;
    a.type = QuestType::Kill;
    a.floor = 4;
    a.dungeon = target;
    a.dungeonPopulation = &population;
    state.ResumeTiming();
    benchmark::DoNotOptimize(core::withSeed(++seed, [&] { return dungeon::generate(a); }));
  }
}
BENCHMARK(BM_GenerateAQuestWithRewards)->Unit(benchmark::kMillisecond);

}  // namespace
