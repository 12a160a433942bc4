// Closing the host window writes pending saves first, but never waits on a
// stuck write for more than five seconds.
#include "boot/closing.h"

#include <gtest/gtest.h>

#include "../saves/store_fixture.h"
#include "boot/store_connection.h"
#include "page/sim/host.h"
#include "page/sim/sim.h"
#include "saves/key_value_store.h"

namespace {

class ClosingTest : public StoreTest {
 protected:
  // A host whose writes take latencyMs, with the save folder open.
  void openFolder(double latencyMs) {
    useHost(latencyMs);
    answers["storage_load"] = nlohmann::json::object();
    core::Task<bool> connecting = boot::connectNativeStore();
    page::sim::advance(latencyMs + 1);
    ASSERT_TRUE(connecting.done() && connecting.result());
    boot::installCloseHandler();
  }
};

TEST_F(ClosingTest, TheWindowClosesOnlyAfterThePendingSavesAreWritten) {
  openFolder(200);
  saves::keyValueStore().set("slot", "saved");
  std::shared_ptr<bool> closed = page::sim::requestHostClose();
  page::sim::advance(100);
  EXPECT_FALSE(*closed);  // the write is still on its way
  page::sim::advance(150);
  EXPECT_TRUE(*closed);
  EXPECT_EQ(received(), (std::vector<std::string>{"storage_load ", "storage_write slot=saved"}));
}

TEST_F(ClosingTest, AStuckWriteHoldsTheCloseForFiveSecondsAtMost) {
  openFolder(60000);
  saves::keyValueStore().set("slot", "saved");
  std::shared_ptr<bool> closed = page::sim::requestHostClose();
  page::sim::advance(boot::CLOSE_FLUSH_LIMIT_MS - 1);
  EXPECT_FALSE(*closed);
  page::sim::advance(2);
  EXPECT_TRUE(*closed);
  page::sim::advance(60000);  // let the slow write finish before the page goes
}

TEST_F(ClosingTest, WithNothingPendingTheWindowClosesAtOnce) {
  openFolder(10);
  std::shared_ptr<bool> closed = page::sim::requestHostClose();
  page::sim::runPending();
  EXPECT_TRUE(*closed);
}

}  // namespace
