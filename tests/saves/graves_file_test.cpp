// The graves file written and read back, and what a broken one reads as.
#include <gtest/gtest.h>

#include "graph_fixtures.h"
#include "saves/graves_file.h"
#include "saves/key_value_store.h"
#include "saves/save_format_error.h"
#include "support/sim_page.h"

namespace {

using graph_fixtures::Link;
using Json = nlohmann::ordered_json;

class GravesFile : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    graph_fixtures::registerFixtures();
  }
};

// Reading before anything is written gives no value at all, which is distinct from the empty list
// that a document without graves gives further down.
TEST_F(GravesFile, WrittenPackedAndReadBack) {
  EXPECT_FALSE(saves::readGravesFile<Link>().has_value());
  auto shared = graph_fixtures::link("shared");
  auto a = graph_fixtures::link("a"), b = graph_fixtures::link("b");
  a->next = shared;
  b->next = shared;
  ASSERT_TRUE(saves::writeGravesFile<Link>({a, b}));
  // The store holds a JSON string whose content is the packed document, so it takes two steps to
  // open: parse the string, then unpack it.
  const Json stored = Json::parse(*saves::keyValueStore().get("AmbervaultBones.dat"));
  ASSERT_TRUE(stored.is_string());
  const Json doc = saves::unpackJson(stored.get<std::string>());
  EXPECT_EQ(doc["schema"], 5);
  EXPECT_TRUE(doc["root"].contains("nonStaticGraves"));

  auto graves = saves::readGravesFile<Link>();
  ASSERT_TRUE(graves && graves->size() == 2);
  // This compares pointers, not names: the link both graves point at must come back as one object,
  // so a separate copy for each grave would fail.
  EXPECT_EQ((*graves)[0]->next, (*graves)[1]->next);

  // A document stored as a record reads as well; one without a list is empty.
  saves::keyValueStore().set("AmbervaultBones.dat", doc.dump());
  EXPECT_EQ(saves::readGravesFile<Link>()->size(), 2u);
  saves::keyValueStore().set("AmbervaultBones.dat", R"({"format":"ambervault-graph","version":2,"schema":5,"root":{}})");
  EXPECT_TRUE(saves::readGravesFile<Link>()->empty());
}

TEST_F(GravesFile, BrokenFilesThrow) {
  // In turn: a string that does not unpack, text that is not JSON, a bare number, a schema of 6
  // where the writer puts 5, and a list holding the number 9 where a grave belongs.
  for (const char* stored : {"\"not packed\"", "{broken", "12", R"({"format":"ambervault-graph","version":2,"schema":6})",
                             R"({"format":"ambervault-graph","version":2,"root":{"nonStaticGraves":[9]}})"}) {
    saves::keyValueStore().set("AmbervaultBones.dat", stored);
    EXPECT_THROW(saves::readGravesFile<Link>(), std::exception) << stored;
  }
}

TEST_F(GravesFile, AnUnregisteredGraveIsNotWritten) {
  // Circle is passed through a Shape pointer and registerFixtures leaves it out. The write answers
  // false and the key stays absent, so no partial file is left.
  EXPECT_FALSE(saves::writeGravesFile<graph_fixtures::Shape>({std::make_shared<graph_fixtures::Circle>()}));
  EXPECT_FALSE(saves::keyValueStore().get("AmbervaultBones.dat").has_value());
}

}  // namespace
