#include "saves/json_store.h"

#include <gtest/gtest.h>

#include "page/sim/storage.h"
#include "page/storage.h"
#include "store_fixture.h"

namespace {

using nlohmann::ordered_json;

TEST_F(StoreTest, TheLocalStoreKeepsValuesUnderTheEditionPrefix) {
  auto& store = saves::keyValueStore();
  store.set("preferences", "{}");
  EXPECT_EQ(page::storageGet("velmound:preferences"), "{}");
  EXPECT_EQ(store.get("preferences"), "{}");
  page::storageSet("ambervault:unlock", "1");
  EXPECT_EQ(store.getFrom("ambervault:", "unlock"), "1");
  EXPECT_EQ(store.get("unlock"), std::nullopt);
  store.remove("preferences");
  EXPECT_EQ(page::storageGet("velmound:preferences"), std::nullopt);

  auto flushed = saves::flushStore();
  page::sim::runPending();
  EXPECT_TRUE(flushed.done());
}

TEST_F(StoreTest, JsonRoundTripKeepsKeyOrder) {
  ordered_json prefs = {{"zeta", 1}, {"alpha", "\xC3\xA9t\xC3\xA9"}, {"sounds", 80.65}, {"list", {1, 2}}};
  EXPECT_TRUE(saves::writeJson("preferences", prefs));
  EXPECT_EQ(page::storageGet("velmound:preferences"), R"({"zeta":1,"alpha":"été","sounds":80.65,"list":[1,2]})");
  EXPECT_EQ(saves::readJson("preferences"), prefs);
  EXPECT_EQ(saves::readJsonFrom("velmound:", "preferences"), prefs);

  // Callers holding a plain (sorted) JSON value use the same helpers.
  nlohmann::json plain = {{"b", 1}, {"a", 2}};
  EXPECT_TRUE(saves::writeJson("plain", plain));
  nlohmann::json back = *saves::readJson("plain");
  EXPECT_EQ(back, plain);
}

TEST_F(StoreTest, UnreadableValuesReadAsNothing) {
  page::storageSet("velmound:broken", "not json");
  page::storageSet("velmound:half", "{\"a\":");
  page::storageSet("velmound:null", "null");
  EXPECT_EQ(saves::readJson("broken"), std::nullopt);
  EXPECT_EQ(saves::readJson("half"), std::nullopt);
  EXPECT_EQ(saves::readJson("absent"), std::nullopt);
  EXPECT_EQ(saves::readJsonFrom("ambervault:", "absent"), std::nullopt);
  EXPECT_EQ(saves::readJson("null"), ordered_json(nullptr));
}

TEST_F(StoreTest, WriteJsonAnswersFalseWhenTheValueCannotBeKept) {
  page::sim::setStorageQuota(64);
  EXPECT_TRUE(saves::writeJson("small", "x"));
  EXPECT_FALSE(saves::writeJson("large", std::string(100, 'x')));
  EXPECT_EQ(page::storageGet("velmound:large"), std::nullopt);
  // Text that is not UTF-8 cannot be serialised.
  EXPECT_FALSE(saves::writeJson("bad", std::string("\xFF")));
  saves::removeKey("small");
  saves::removeKey("never-there");
  EXPECT_EQ(page::storageGet("velmound:small"), std::nullopt);
}

}  // namespace
