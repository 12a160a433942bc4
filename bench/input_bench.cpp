// The input's cost per game step: the update and one question for each of
// the 61 actions, with the keyboard idle and with keys held; and building
// the default keymap. Targets: a step under 0.05 ms, the keymap under 1 ms.
#include <benchmark/benchmark.h>

#include "input/actions.h"
#include "page/sim/keys.h"
#include "page/sim/sim.h"

namespace {

bool queryAll(const input::Actions& actions) {
  bool any = false;
  for (const auto& a : input::ACTIONS) any = actions.pressed(a.id) || any;
  return any;
}

void BM_InputStepIdle(benchmark::State& state) {
  page::sim::reset();
  input::InputState in;
  input::Keymap keymap(input::defaultKeymapFile(false));
  input::Actions actions(in, keymap);
  for (auto _ : state) {
    in.update();
    benchmark::DoNotOptimize(queryAll(actions));
  }
}
BENCHMARK(BM_InputStepIdle)->Unit(benchmark::kMicrosecond);

void BM_InputStepKeysHeld(benchmark::State& state) {
  page::sim::reset();
  input::InputState in;
  in.attach();
  input::Keymap keymap(input::defaultKeymapFile(false));
  in.boundKeys = [&]() -> const input::KeySet& { return keymap.boundKeys(); };
  input::Actions actions(in, keymap);
  page::sim::SimKey shift("ShiftLeft", "Shift");
  shift.shift = true;
  page::sim::keyDown(shift);
  page::sim::keyDown(page::sim::SimKey("ArrowUp", "ArrowUp"));
  page::sim::keyDown(page::sim::SimKey("Numpad8", "8"));
  for (auto _ : state) {
    page::sim::keyDown(page::sim::SimKey("ArrowUp", "ArrowUp"), true);
    in.update();
    benchmark::DoNotOptimize(queryAll(actions));
  }
  in.dispose();
  page::sim::reset();
}
BENCHMARK(BM_InputStepKeysHeld)->Unit(benchmark::kMicrosecond);

void BM_BuildDefaultKeymap(benchmark::State& state) {
  for (auto _ : state) {
    input::Keymap keymap(input::defaultKeymapFile(false));
    benchmark::DoNotOptimize(keymap.boundKeys().size());
  }
}
BENCHMARK(BM_BuildDefaultKeymap)->Unit(benchmark::kMicrosecond);

}  // namespace
