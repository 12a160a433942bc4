// The graves store: a body is written without the creatures it was linked
// to and read back in place of the list; a file that cannot be read is
// spoken of and keeps the list as it is.
#include <gtest/gtest.h>

#include <memory>

#include "actors/actor.h"
#include "actors/graves.h"
#include "actors/player.h"
#include "game/bones.h"
#include "game/save_classes.h"
#include "saves/json_store.h"
#include "saves/store_keys.h"
#include "text/text.h"
#include "actors/actor_fixture.h"

namespace {

class BonesTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    game::registerSaveClasses();
  }
};

TEST_F(BonesTest, ABodyIsSavedWithoutOtherCreaturesAndReadBackInPlaceOfTheList) {
  auto body = actors::defaultHuman();
  auto summoner = actors::defaultHuman();
  auto party = std::make_shared<actors::Player>();
  body->summonedBy = summoner;
  body->controlledBy = party;
  auto grave = std::make_shared<actors::Grave>();
  grave->body = body;
  grave->level = 7;
  actors::graves() = {grave};

  auto store = std::make_shared<game::Bones>();
  ASSERT_TRUE(store->save());
  EXPECT_TRUE(body->summonedBy.expired());

  actors::graves().clear();
  std::shared_ptr<game::Bones> loaded = store->load();
  ASSERT_NE(loaded, store);
  EXPECT_TRUE(loaded->loaded);
  ASSERT_EQ(actors::graves().size(), 1u);
  const auto& back = actors::graves()[0];
  EXPECT_EQ(back->level, 7);
  ASSERT_TRUE(back->body);
  EXPECT_EQ(back->body->id, body->id);
  EXPECT_TRUE(back->body->controlledBy.expired());
  EXPECT_TRUE(back->body->summonedBy.expired());

  // Loaded once, the store answers itself and reads nothing more.
  actors::graves().clear();
  EXPECT_EQ(loaded->load(), loaded);
  EXPECT_TRUE(actors::graves().empty());
  EXPECT_TRUE(spoken.empty());
}

TEST_F(BonesTest, NothingStoredLeavesTheStoreUnloadedAndABrokenFileIsSpokenOf) {
  auto store = std::make_shared<game::Bones>();
  EXPECT_EQ(store->load(), store);
  EXPECT_FALSE(store->loaded);
  EXPECT_TRUE(spoken.empty());

  auto kept = std::make_shared<actors::Grave>();
  actors::graves() = {kept};
  for (const char* broken : {"\"not packed\"", "{\"format\":\"something else\"}", "[1,2]"}) {
    SCOPED_TRACE(broken);
    spoken.clear();
    ASSERT_TRUE(saves::writeJson(saves::kBonesKey, nlohmann::ordered_json::parse(broken)));
    EXPECT_EQ(store->load(), store);
    EXPECT_FALSE(store->loaded);
    EXPECT_EQ(spoken, std::vector<std::string>{text::text("actors.bonesLoadError")});
    ASSERT_EQ(actors::graves().size(), 1u);
    EXPECT_EQ(actors::graves()[0], kept);
  }
}

}  // namespace
