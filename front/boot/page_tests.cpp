#include "boot/page_tests.h"

#include <cstdlib>
#include <string>

#include "boot/boot.h"
#include "page/clock.h"
#include "page/testing.h"

namespace boot {

void exposeGameToPageTests() {
  page::setTestingAction("timeIdleSteps", [](const std::string& count) {
    std::shared_ptr<game::Game> g = bootPage().currentGame;
    int n = std::atoi(count.c_str());
    if (!g || n <= 0) return;
    double start = page::now();
    for (int i = 0; i < n; ++i) g->update(1000.0 / 60.0);
    page::setTestingValue("idleStepMs", (page::now() - start) / n);
  });
}

}  // namespace boot
