// The page's store over the real storage commands: the simulated page's host
// hands each call to runStorageCommand on a temporary data folder.
#include <gtest/gtest.h>

#include "page/sim/sim.h"
#include "saves/file_store.h"
#include "saves/json_store.h"
#include "saves/native_store.h"
#include "storage/storage_commands.h"
#include "support/sim_page.h"
#include "temp_folder.h"

namespace {

// Joins the simulated page to a real folder on disk. The store is reached through free functions
// and so is shared between tests, which is why it is reset both before and after each one.
class PageRoundTrip : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    saves::resetStore();
    ctx = {tmp.path() / "com.ambervault.velmound", "com.ambervault.velmound"};
    page::sim::setHost(
        [this](const std::string& command, const std::string& argsJson) -> page::HostReply {
          try {
            return {true, storage::runStorageCommand(command, nlohmann::json::parse(argsJson), ctx).dump()};
          } catch (const std::exception& e) {
            // An exception becomes a failed reply that carries its message, so the page sees the
            // host's own words.
            return {false, e.what()};
          }
        },
        1);
  }
  void TearDown() override {
    saves::resetStore();
    SimPageTest::TearDown();
  }
  // Steps simulated time by 50 before looking at the result, so an opening that is still waiting
  // counts as a failure, like one that failed.
  bool openFolder() {
    auto opening = saves::openFileStore(saves::nativeStoreOperations(), {{"ambervault:", "VelmoundCardsOffered.dat"}});
    page::sim::advance(50);
    opening.ignoreFailure();
    return opening.done() && !opening.failed();
  }

  TempFolder tmp;
  storage::StorageContext ctx;
};

TEST_F(PageRoundTrip, ValuesWrittenInOneSessionAreThereInTheNext) {
  // Nothing else in this test writes this name, so the [7] read at the end must come from the
  // other app's folder.
  writeFile(tmp.path() / "com.ambervault.remastered" / "saves" / "VelmoundCardsOffered.dat", "[7]");
  ASSERT_TRUE(openFolder());
  EXPECT_TRUE(saves::writeJson("preferences", {{"synthRate", 3}}));
  EXPECT_TRUE(saves::writeJson("../../outside", "kept inside"));
  saves::keyValueStore().set("AmbervaultSave.sav", "first");
  saves::keyValueStore().set("AmbervaultSave.sav", "second");
  auto flushed = saves::flushStore();
  page::sim::advance(50);
  ASSERT_TRUE(flushed.done());
  EXPECT_EQ(readFile(ctx.dataDir / "saves" / "preferences"), R"({"synthRate":3})");
  // Only a leading dot is escaped, and each slash becomes %2F, so "../../outside" is one file name
  // and not a path.
  EXPECT_EQ(readFile(ctx.dataDir / "saves" / "%2E.%2F..%2Foutside"), "\"kept inside\"");

  // The second opening stands for a new session: "second" must come back as the last value set for
  // its key.
  saves::resetStore();
  ASSERT_TRUE(openFolder());
  EXPECT_EQ(saves::readJson("preferences"), (nlohmann::ordered_json{{"synthRate", 3}}));
  EXPECT_EQ(saves::readJson("../../outside"), "kept inside");
  EXPECT_EQ(saves::keyValueStore().get("AmbervaultSave.sav"), "second");
  EXPECT_EQ(saves::readJsonFrom("ambervault:", "VelmoundCardsOffered.dat"), nlohmann::ordered_json::array({7}));
}

TEST_F(PageRoundTrip, AnEmptyKeyIsReportedToTheHandler) {
  ASSERT_TRUE(openFolder());
  std::vector<std::string> errors;
  saves::setStoreWriteErrorHandler([&](const std::string& key, const std::string& e) { errors.push_back(key + ":" + e); });
  // The empty key is not refused here by an exception; the host's refusal reaches the handler, and
  // the flush still completes.
  saves::keyValueStore().set("", "v");
  auto flushed = saves::flushStore();
  page::sim::advance(50);
  EXPECT_TRUE(flushed.done());
  EXPECT_EQ(errors, (std::vector<std::string>{":an empty key"}));
}

TEST_F(PageRoundTrip, AnUnreadableFolderLeavesTheLocalStore) {
  // A plain file stands where the folder belongs, so opening fails; writes must still succeed
  // without touching that file.
  writeFile(ctx.dataDir / "saves", "not a folder");
  EXPECT_FALSE(openFolder());
  EXPECT_TRUE(saves::writeJson("preferences", {}));
  EXPECT_EQ(readFile(ctx.dataDir / "saves"), "not a folder");
}

TEST_F(PageRoundTrip, ThePageRefusesWhatTheFolderWouldInTheSameWords) {
  saves::FolderBounds page;
  storage::FolderBounds host;
  // The page and the host each keep their own defaults, and this fails when one is changed without
  // the other.
  EXPECT_EQ(page.valueBytes, storage::kMaxValueBytes);
  EXPECT_EQ(page.totalBytes, host.totalBytes);
  EXPECT_EQ(page.keys, host.keys);

  // Both sides with the same small bounds: the page refuses a change before
  // the host sees it, and the host, asked directly, says the same.
  ctx.bounds = {10, 2};
  saves::FileStore store(saves::nativeStoreOperations(), {}, {}, {page.valueBytes, 10, 2});
  // Makes the same change on both sides and returns the page's error first, then the host's; an
  // empty text means it was accepted. Each side has its own try, so a refusal by the page doesn't
  // keep the host from being asked.
  auto errorsOf = [&](const std::string& key, const std::string& text) {
    std::pair<std::string, std::string> errors;
    try {
      store.set(key, text);
    } catch (const std::runtime_error& e) {
      errors.first = e.what();
    }
    try {
      storage::runStorageCommand("storage_write", {{"key", key}, {"text", text}}, ctx);
    } catch (const std::runtime_error& e) {
      errors.second = e.what();
    }
    return errors;
  };
  // Lets the page's writes reach the disk, since the host judges a change by what the folder
  // holds.
  auto settle = [&] {
    auto flushed = store.flush();
    page::sim::advance(50);
    ASSERT_TRUE(flushed.done());
  };
  // 8 bytes: three more would make 11 and are refused, two more make exactly 10 and fit.
  store.set("a", "12345678");
  settle();
  auto bytes = errorsOf("b", "123");
  EXPECT_EQ(bytes.first, "the save folder would pass its limit of 10 bytes in all");
  EXPECT_EQ(bytes.first, bytes.second);
  store.set("b", "12");
  settle();
  // An empty text adds no bytes, so only the count of values can refuse this one.
  auto count = errorsOf("c", "");
  EXPECT_EQ(count.first, "the save folder would hold more than 2 values");
  EXPECT_EQ(count.first, count.second);
  EXPECT_EQ(storage::runStorageCommand("storage_load", nlohmann::json::object(), ctx),
            (nlohmann::json{{"a", "12345678"}, {"b", "12"}}));
}

}  // namespace
