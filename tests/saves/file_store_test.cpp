/*
 * Drives the save folder's store against a scripted host and a simulated clock. A change is
 * visible to readers at once, while a writer sends changes to the host one at a time, so the tests
 * advance the clock to let writes finish and then compare what the host received. Most tests begin
 * with the fixture's open, which loads a folder and forgets that call; those about opening itself,
 * or about small bounds, build the store by hand. Failures are scripted by command, or by command
 * and key.
 */
#include "saves/file_store.h"

#include <gtest/gtest.h>

#include "page/sim/sim.h"
#include "page/storage.h"
#include "saves/native_store.h"
#include "store_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class FileStoreTest : public StoreTest {
 protected:
  // Opens the save folder over the scripted host, holding these values.
  saves::KeyValueStore& open(nlohmann::json folder = nlohmann::json::object(),
                             std::vector<saves::OtherEditionKey> others = {}) {
    // The host and its answer must be in place before the opening starts, since the opening asks
    // for the folder.
    useHost();
    answers["storage_load"] = std::move(folder);
    auto opening = saves::openFileStore(saves::nativeStoreOperations(), std::move(others));
    page::sim::advance(100);
    EXPECT_TRUE(opening.done() && !opening.failed());
    // Drops the load from the record, so that a test counts only its own writes.
    calls.clear();
    return saves::keyValueStore();
  }
};

TEST_F(FileStoreTest, WritesGoOutInTheOrderOfEachKeysLastChange) {
  auto& store = open();
  store.set("a", "1");  // starts the writer, which takes "a" at once
  store.set("b", "1");
  store.set("a", "2");
  page::sim::advance(1000);
  EXPECT_EQ(received(), (Lines{"storage_write a=1", "storage_write b=1", "storage_write a=2"}));

  calls.clear();
  store.set("a", "1");
  store.set("b", "1");
  store.set("a", "2");
  store.remove("c");
  // Changing b again drops its waiting "1" and moves b to the end. The first a was already taken
  // by the writer, so the host sees a=1, a=2, the removal of c and then b=2; b=1 is never written.
  store.set("b", "2");
  page::sim::advance(1000);
  EXPECT_EQ(received(), (Lines{"storage_write a=1", "storage_write a=2", "storage_remove c", "storage_write b=2"}));
}

TEST_F(FileStoreTest, ChangesDuringASlowWriteAreWrittenOnceWithTheLatestValue) {
  auto& store = open();
  store.set("k", "0");
  page::sim::advance(1);  // the write of "0" is under way
  store.set("k", "1");
  store.set("k", "2");
  store.set("k", "3");
  // The write of "0" can no longer be changed, but "1" and "2" are replaced while they wait, so
  // only "3" follows it.
  page::sim::advance(1000);
  EXPECT_EQ(received(), (Lines{"storage_write k=0", "storage_write k=3"}));
}

TEST_F(FileStoreTest, ReadsSeeEveryChangeAtOnce) {
  auto& store = open({{"preferences", "{}"}, {"gone", "x"}});
  EXPECT_EQ(store.get("preferences"), "{}");
  store.set("preferences", "{\"a\":1}");
  store.remove("gone");
  EXPECT_EQ(store.get("preferences"), "{\"a\":1}");
  EXPECT_EQ(store.get("gone"), std::nullopt);
  // The clock has not moved since the changes, so the removal still waits behind the write of
  // preferences.
  EXPECT_TRUE(calls.size() == 1) << "only the first write has reached the host";
}

TEST_F(FileStoreTest, FlushSettlesWhenEveryEarlierChangeIsWritten) {
  auto& store = open();
  auto idle = store.flush();
  // Runs what is ready without moving the clock: an idle flush must not wait for any time to pass.
  page::sim::runPending();
  EXPECT_TRUE(idle.done()) << "nothing to write";

  store.set("a", "1");
  store.set("b", "1");
  auto flushed = saves::flushStore();
  // A second flush asked for while the first still waits must settle with it and cause no extra
  // writes.
  auto alsoFlushed = saves::flushStore();
  page::sim::advance(15);  // "a" written, "b" under way
  EXPECT_FALSE(flushed.done());
  page::sim::advance(10);
  EXPECT_TRUE(flushed.done() && alsoFlushed.done());
  EXPECT_EQ(received().size(), 2u);
}

TEST_F(FileStoreTest, AFailedWriteReachesTheHandlerAndTheWriterGoesOn) {
  auto& store = open();
  // Fails the write of this key only; the write of b succeeds.
  failures["storage_write a"] = "a: No space left on device";
  std::vector<std::string> reported;
  saves::setStoreWriteErrorHandler([&](const std::string& key, const std::string& error) {
    reported.push_back(key + " / " + error);
  });
  store.set("a", "1");
  store.set("b", "1");
  auto flushed = store.flush();
  page::sim::advance(100);
  // A flush reports that the writes were tried, not that they succeeded. The failed write goes to
  // the handler instead, and a=1 reaches the host just once, so it is not tried again.
  EXPECT_TRUE(flushed.done() && !flushed.failed());
  EXPECT_EQ(reported, (Lines{"a / a: No space left on device"}));
  EXPECT_EQ(received(), (Lines{"storage_write a=1", "storage_write b=1"}));
  EXPECT_EQ(store.get("a"), "1") << "the value stays readable for this session";
}

TEST_F(FileStoreTest, AChangeThatWouldPassTheFolderBoundsIsRefusedAtOnceAndChangesNothing) {
  useHost();
  // At most four bytes a value, ten in all and three values.
  saves::FileStore store(saves::nativeStoreOperations(), {{"a", "1234"}, {"b", "123"}}, {}, {4, 10, 3});
  const std::string tooMany = "the save folder would hold more than 3 values";
  const std::string tooBig = "the save folder would pass its limit of 10 bytes in all";
  // The steps build on each other, so their order matters. Only the values' bytes count: a and b
  // start at 4 + 3 = 7. A changed value gives up its old size first, so b growing from 3 to 4
  // makes 10 - 3 + 4 = 11 and is refused, but 6 - 3 + 4 = 7 is taken once a is empty.
  struct Step {
    std::string key, text, error;  // error empty: taken
  } steps[] = {
      {"c", "12345", "the text is too large to store"},
      {"c", "1234", tooBig},  // 11
      {"c", "123", ""},       // exactly 10, three values
      {"d", "", tooMany},
      {"b", "1234", tooBig},  // b grows past 10
      {"a", "", ""},          // a shrinks: 6
      {"b", "1234", ""},      // 7
  };
  Lines taken;
  for (const auto& step : steps) {
    std::string error;
    try {
      store.set(step.key, step.text);
      // Reached only when set did not throw, so the list holds just the accepted changes.
      taken.push_back("storage_write " + step.key + "=" + step.text);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, step.error) << step.key << "=" << step.text;
  }
  EXPECT_EQ(store.get("a"), "");
  EXPECT_EQ(store.get("b"), "1234");
  EXPECT_EQ(store.get("c"), "123");
  EXPECT_EQ(store.get("d"), std::nullopt);
  store.remove("c");  // frees its bytes and its place
  store.set("d", "123");
  taken.insert(taken.end(), {"storage_remove c", "storage_write d=123"});
  auto flushed = store.flush();
  page::sim::advance(1000);
  ASSERT_TRUE(flushed.done());
  // The write of c was taken by the writer at once, so its later removal cannot replace it and
  // both are received.
  EXPECT_EQ(received(), taken) << "nothing refused reached the host";
}

TEST_F(FileStoreTest, TheDefaultHandlerLogsTheFailure) {
  auto& store = open();
  failures["storage_remove"] = "Permission denied";
  // The key was never in the folder, yet its removal is still sent to the host, where it fails.
  store.remove("k");
  page::sim::advance(100);
  ASSERT_FALSE(page::sim::consoleLines().empty());
  EXPECT_EQ(page::sim::consoleLines().back().level, "error");
  EXPECT_EQ(page::sim::consoleLines().back().text, "Couldn't write k: Permission denied");
}

TEST_F(FileStoreTest, OpeningReadsTheFolderAndTheOtherEditionsValues) {
  useHost();
  answers["storage_load"] = {{"preferences", "{}"}, {"odd", 5}};
  answers["storage_read_other"] = "[\"card\"]";
  auto opening = saves::openFileStore(saves::nativeStoreOperations(),
                                      {{"ambervault:", "VelmoundCardsOffered.dat"}, {"unknown:", "x"}});
  EXPECT_EQ(saves::keyValueStore().get("preferences"), std::nullopt) << "not active before the load answers";
  page::sim::advance(100);
  ASSERT_TRUE(opening.done() && !opening.failed());

  auto& store = saves::keyValueStore();
  EXPECT_EQ(store.get("preferences"), "{}");
  EXPECT_EQ(store.get("odd"), std::nullopt) << "a value that is not a text is left out";
  EXPECT_EQ(store.getFrom("ambervault:", "VelmoundCardsOffered.dat"), "[\"card\"]");
  EXPECT_EQ(store.getFrom("unknown:", "x"), std::nullopt);
  // The load and one read. These calls are still on record because this test does not use the
  // fixture's open, which would have cleared them.
  ASSERT_EQ(calls.size(), 2u) << "a prefix of no edition is not asked for";
  EXPECT_EQ(calls[0].command, "storage_load");
  EXPECT_EQ(calls[0].args, nlohmann::json::object());
  EXPECT_EQ(calls[1].command, "storage_read_other");
  EXPECT_EQ(calls[1].args,
            (nlohmann::json{{"identifier", "com.ambervault.remastered"}, {"key", "VelmoundCardsOffered.dat"}}));
}

TEST_F(FileStoreTest, AFailingReadOfAnotherEditionIsIgnored) {
  useHost();
  answers["storage_load"] = nlohmann::json::object();
  failures["storage_read_other"] = "Permission denied";
  auto opening = saves::openFileStore(saves::nativeStoreOperations(), {{"ambervault:", "k"}});
  page::sim::advance(100);
  // Only the value from the other edition is missing; the opening itself succeeds and the store
  // becomes active.
  EXPECT_TRUE(opening.done() && !opening.failed());
  EXPECT_EQ(saves::keyValueStore().getFrom("ambervault:", "k"), std::nullopt);
}

TEST_F(FileStoreTest, AFailingLoadKeepsTheLocalStore) {
  // Two ways to fail: the host answers with something that is not a record, or the load itself
  // fails. The null value marks the second.
  for (nlohmann::json badAnswer : {nlohmann::json("not a record"), nlohmann::json()}) {
    saves::resetStore();
    calls.clear();
    useHost();
    failures.clear();
    if (badAnswer.is_null()) failures["storage_load"] = "/data/saves: Permission denied";
    answers["storage_load"] = badAnswer;
    auto opening = saves::openFileStore(saves::nativeStoreOperations(), {});
    page::sim::advance(100);
    ASSERT_TRUE(opening.failed()) << badAnswer.dump();
    opening.ignoreFailure();

    saves::keyValueStore().set("k", "v");
    page::sim::advance(100);
    // The value lands in the page's own storage under the prefixed key, so the store from before
    // the opening is still the active one.
    EXPECT_EQ(page::storageGet("velmound:k"), "v");
    // The one call is the failed load.
    EXPECT_EQ(calls.size(), 1u) << "nothing written through the host";
  }
}

}  // namespace
