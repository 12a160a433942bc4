// Times the input's step (the update and one question for each of the 61
// actions) and building the default keymap; built natively and for the
// page (run under node), so the report can show both side by side.
#include <cstdio>

#include "input/actions.h"
#include "timing.h"

using bench::msSince;

int main() {
  auto start = bench::now();
  input::Keymap first(input::defaultKeymapFile(false));  // reads the embedded keymaps once
  double firstKeymapMs = msSince(start);
  constexpr int kKeymaps = 200;
  start = bench::now();
  size_t keys = 0;
  for (int i = 0; i < kKeymaps; ++i) {
    input::Keymap keymap(input::defaultKeymapFile(false));
    keys += keymap.boundKeys().size();
  }
  double keymapMs = msSince(start) / kKeymaps;

  input::InputState in;
  input::Actions actions(in, first);
  constexpr int kSteps = 20000;
  int active = 0;
  start = bench::now();
  for (int i = 0; i < kSteps; ++i) {
    // One injected action keeps the questions from being all alike.
    if (i % 2 == 0) actions.pushKey(input::ACTIONS[static_cast<size_t>(i % 61)].id);
    in.update();
    for (const auto& a : input::ACTIONS) active += actions.pressed(a.id) ? 1 : 0;
  }
  double stepMs = msSince(start) / kSteps;
  std::printf("{\"stepMs\": %.5f, \"firstKeymapMs\": %.3f, \"keymapMs\": %.4f, \"active\": %d, \"keys\": %u}\n", stepMs,
              firstKeymapMs, keymapMs, active, static_cast<unsigned>(keys));
  return 0;
}
