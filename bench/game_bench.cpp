// The game's step at the title, idle: the intro over, no key pressed, the
// input updated and the step run as the boot's loop runs them. Target:
// under 0.1 ms natively (the page's own figure comes from bench/page_start.js).
// Also the game's own share of the time from Start to the welcome.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/global_reset.h"
#include "game/game.h"
#include "page/sim/sim.h"

namespace {

void BM_GameIdleStep(benchmark::State& state) {
  page::sim::reset();
  core::resetGlobals();
  input::InputState in;
  auto g = std::make_shared<game::Game>(in);
  g->initialize();
  in.update();
  g->update(1000.0 / 60.0);  // the intro ends
  for (auto _ : state) {
    in.update();
    g->update(1000.0 / 60.0);
  }
  g.reset();
  core::resetGlobals();
}
BENCHMARK(BM_GameIdleStep)->Unit(benchmark::kMicrosecond);

// Start to the welcome without the intro: the game built over an attached
// input, initialized, and its first step, which ends the intro and speaks
// the welcome. The part of the 150 ms target that is the game's own work.
void BM_GameStartToWelcome(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    page::sim::reset();
    core::resetGlobals();
    input::InputState in;
    in.attach();
    state.ResumeTiming();
    auto g = std::make_shared<game::Game>(in);
    g->initialize();
    in.update();
    g->update(1000.0 / 60.0);
    state.PauseTiming();
    g.reset();
    in.dispose();
    state.ResumeTiming();
  }
  core::resetGlobals();
}
BENCHMARK(BM_GameStartToWelcome)->Unit(benchmark::kMillisecond);

}  // namespace
