// Inside the host the boot makes the save folder the store; when the folder
// cannot be read the page's own storage stays, and the console says why.
#include "boot/store_connection.h"

#include <gtest/gtest.h>

#include "../saves/store_fixture.h"
#include "page/sim/sim.h"
#include "page/storage.h"

namespace {

class StoreConnectionTest : public StoreTest {};

TEST_F(StoreConnectionTest, TheReadFolderBecomesTheStore) {
  useHost();
  answers["storage_load"] = {{"preferences", "{\"music\":true}"}};
  core::Task<bool> connecting = boot::connectNativeStore();
  page::sim::advance(100);
  ASSERT_TRUE(connecting.done());
  EXPECT_TRUE(connecting.result());
  EXPECT_EQ(saves::keyValueStore().get("preferences"), "{\"music\":true}");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls[0].command, "storage_load");
  EXPECT_TRUE(page::sim::consoleLines().empty());
}

TEST_F(StoreConnectionTest, AnUnreadableFolderKeepsThePagesStorageAndSaysWhy) {
  useHost();
  failures["storage_load"] = "Permission denied (os error 13)";
  page::storageSet("velmound:preferences", "{}");
  core::Task<bool> connecting = boot::connectNativeStore();
  page::sim::advance(100);
  ASSERT_TRUE(connecting.done());
  EXPECT_FALSE(connecting.result());
  EXPECT_EQ(saves::keyValueStore().get("preferences"), "{}");  // still the page's storage
  ASSERT_EQ(page::sim::consoleLines().size(), 1u);
  EXPECT_EQ(page::sim::consoleLines()[0].level, "error");
  EXPECT_EQ(page::sim::consoleLines()[0].text,
            "The saves folder couldn't be read; keeping saves in the webview instead. "
            "Permission denied (os error 13)");
}

}  // namespace
