/*
 * Drives the JSON helpers over the key-value store and checks both what they answer and what lands
 * in page storage. Keys are stored under an edition prefix, so the tests plant or inspect raw text
 * with the page's storage calls and go through the helpers for the other half of the trip. A
 * failed read gives no value and adds a console line, while the StoredJson form also keeps the
 * error, which is how an unreadable value is told from an absent one. Writes answer true or false,
 * and refuse what a later read would reject.
 */
#include "saves/json_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/input_limits.h"
#include "page/sim/sim.h"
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
  // A value under another edition's prefix is visible to getFrom with that prefix, but a plain get
  // of the same key must not find it.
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
  // "zeta" comes before "alpha" so that a store which sorted its keys would change the text
  // compared below.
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

// nested(2) gives "[[]]": the level count is the number of arrays inside one another, counting the
// outermost.
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST_F(StoreTest, UnreadableValuesReadAsNothingAndAreReported) {
  struct Case {
    std::string key;
    std::string text;
    std::string said;
  };
  const Case cases[] = {
      {"broken", "not json", "not valid JSON"},
      {"half", "{\"a\":", "not valid JSON"},
      {"deep", nested(75000), "nest too deeply"},
      {"twice", R"({"slot":1,"slot":2})", "the key \"slot\" appears twice"},
  };
  for (const Case& c : cases) {
    page::storageSet("velmound:" + c.key, c.text);
    // Counted afresh for each case, so the check below proves that one failed readJson adds
    // exactly one line. The readStoredJson call comes after that check and cannot disturb it.
    size_t before = page::sim::consoleLines().size();
    EXPECT_EQ(saves::readJson(c.key), std::nullopt) << c.key;
    ASSERT_EQ(page::sim::consoleLines().size(), before + 1) << c.key;
    const auto& line = page::sim::consoleLines().back();
    EXPECT_EQ(line.level, "error");
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(line.text.rfind("Couldn't read " + c.key + ": ", 0), 0u) << line.text;
    EXPECT_NE(line.text.find(c.said), std::string::npos) << line.text;

    saves::StoredJson stored = saves::readStoredJson(c.key);
    EXPECT_TRUE(stored.unreadable()) << c.key;
    EXPECT_NE(stored.error.find(c.said), std::string::npos) << stored.error;
  }
  page::storageSet("ambervault:broken", "{");
  EXPECT_TRUE(saves::readStoredJsonFrom("ambervault:", "broken").unreadable());
  EXPECT_EQ(page::sim::consoleLines().back().text.rfind("Couldn't read ambervault:broken: ", 0), 0u);

  // Absent and readable values are told apart from those, and stay quiet.
  page::storageSet("velmound:null", "null");
  size_t before = page::sim::consoleLines().size();
  EXPECT_EQ(saves::readJson("absent"), std::nullopt);
  EXPECT_EQ(saves::readJsonFrom("ambervault:", "absent"), std::nullopt);
  EXPECT_EQ(saves::readStoredJson("absent").state, saves::StoredJson::State::Absent);
  // The stored text null is a readable value: the optional is filled and holds JSON null, unlike
  // the empty optional for an absent key.
  EXPECT_EQ(saves::readJson("null"), ordered_json(nullptr));
  EXPECT_EQ(saves::readStoredJson("null").state, saves::StoredJson::State::Read);
  EXPECT_EQ(page::sim::consoleLines().size(), before);
}

// A store whose reads fail, as a save folder that could not be read does.
class FailingStore : public saves::KeyValueStore {
 public:
  std::optional<std::string> get(const std::string&) override { throw std::runtime_error("the disk is gone"); }
  std::optional<std::string> getFrom(const std::string&, const std::string&) override {
    throw std::runtime_error("the disk is gone");
  }
  void set(const std::string&, const std::string&) override {}
  void remove(const std::string&) override {}
  core::Task<void> flush() override { co_return; }
};

TEST_F(StoreTest, AStoreThatCannotBeReadIsUnreadableNotAbsent) {
  saves::activateStore(std::make_unique<FailingStore>());
  // readJson gives the same empty answer here as for an absent key. Callers that must not mistake
  // a failing disk for an empty slot need readStoredJson.
  EXPECT_EQ(saves::readJson("save1"), std::nullopt);
  saves::StoredJson stored = saves::readStoredJson("save1");
  EXPECT_TRUE(stored.unreadable());
  EXPECT_EQ(stored.error, "the disk is gone");
  EXPECT_EQ(page::sim::consoleLines().back().text, "Couldn't read save1: the disk is gone");
}

TEST_F(StoreTest, WriteJsonRefusesWhatCouldNotBeReadBack) {
  ordered_json deep = ordered_json::array();
  ordered_json* at = &deep;
  // Starts at 1 because the outermost array is already there, making 75000 levels in all. Each
  // array gets a single element, so the pointer to the innermost one stays valid.
  for (int i = 1; i < 75000; ++i) {
    at->push_back(ordered_json::array());
    at = &at->back();
  }
  EXPECT_FALSE(saves::writeJson("deep", deep));
  EXPECT_EQ(page::storageGet("velmound:deep"), std::nullopt);
  // The limit itself is allowed: kMaxInputDepth levels are written and read back, one more is
  // refused.
  EXPECT_FALSE(saves::writeJson("deep", ordered_json::parse(nested(core::kMaxInputDepth + 1))));
  EXPECT_TRUE(saves::writeJson("deepest", ordered_json::parse(nested(core::kMaxInputDepth))));
  EXPECT_EQ(saves::readJson("deepest"), ordered_json::parse(nested(core::kMaxInputDepth)));
}

TEST_F(StoreTest, WriteJsonAnswersFalseWhenTheValueCannotBeKept) {
  page::sim::setStorageQuota(64);
  EXPECT_TRUE(saves::writeJson("small", "x"));
  // Serialised with its quotes the text is 102 characters, which is over the quota of 64 before
  // the key is even considered.
  EXPECT_FALSE(saves::writeJson("large", std::string(100, 'x')));
  EXPECT_EQ(page::storageGet("velmound:large"), std::nullopt);
  // Text that is not UTF-8 cannot be serialised.
  EXPECT_FALSE(saves::writeJson("bad", std::string("\xFF")));
  saves::removeKey("small");
  // Removing a key that was never stored must pass quietly.
  saves::removeKey("never-there");
  EXPECT_EQ(page::storageGet("velmound:small"), std::nullopt);
}

}  // namespace
