// The menu driver's check at the end of every step, on a menu with nothing
// new to say (target under 1 µs), and a list modal of 100 rows opened and
// drawn, and drawn again, on the simulated page.
#include <benchmark/benchmark.h>

#include "menus/menu_driver.h"
#include "menus/modal_stack.h"
#include "page/sim/sim.h"

namespace {

void BM_SpeakIfChangedUnchanged(benchmark::State& state) {
  page::sim::reset();
  menus::MenuDriver driver;
  std::vector<menus::MenuItem> rows(20);
  driver.active = std::make_shared<menus::Menu>(rows);
  driver.active->active = true;
  for (auto _ : state) {
    driver.speakIfChanged();
    benchmark::DoNotOptimize(driver.active->changed);
  }
}
BENCHMARK(BM_SpeakIfChangedUnchanged)->Unit(benchmark::kNanosecond);

class Rows : public menus::ViewController, public menus::ModalView {
 public:
  void onKey(menus::ModalKeyEvent&) override {}
  menus::ModalView* view() override { return this; }
  std::string title() override { return "Rows"; }
  std::vector<menus::ModalRow> items() override {
    std::vector<menus::ModalRow> out;
    for (int i = 0; i < 100; ++i) out.push_back({"Row " + std::to_string(i + shift), false, nullptr});
    return out;
  }
  int shift = 0;
};

void BM_ListModalOpenAndDraw(benchmark::State& state) {
  page::sim::reset();
  page::sim::addElement("modal-root");
  for (auto _ : state) {
    std::function<void(int)> close;
    auto rows = std::make_shared<Rows>();
    core::detach(menus::openModal<int>([&](std::function<void(int)> c, menus::ModalControls) {
      close = c;
      return rows;
    }));
    close(0);
  }
}
BENCHMARK(BM_ListModalOpenAndDraw)->Unit(benchmark::kMicrosecond);

void BM_ListModalRedraw(benchmark::State& state) {
  page::sim::reset();
  page::sim::addElement("modal-root");
  auto rows = std::make_shared<Rows>();
  menus::ModalControls controls;
  core::detach(menus::openModal<int>([&](std::function<void(int)>, menus::ModalControls k) {
    controls = k;
    return rows;
  }));
  for (auto _ : state) {
    ++rows->shift;  // every label changes
    controls.refresh();
  }
}
BENCHMARK(BM_ListModalRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
