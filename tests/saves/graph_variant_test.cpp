// A value of one of several kinds (what an item is used on): written as
// what it holds, shared like any other instance, read back as the kind the
// instance's class is, and refused when no kind fits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actors/actor.h"
#include "game/save_classes.h"
#include "items/argument_records.h"
#include "items/item.h"
#include "saves/save_format_error.h"
#include "saves/save_graph.h"
#include "actors/actor_fixture.h"

namespace {

class GraphVariant : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    game::registerSaveClasses();
  }
};

using items::ItemActivationAttributes;

std::shared_ptr<ItemActivationAttributes> roundTrip(const std::shared_ptr<ItemActivationAttributes>& in) {
  const std::string text = saves::encodeGraph(in).dump();
  auto back = saves::decodeGraph<std::shared_ptr<ItemActivationAttributes>>(nlohmann::ordered_json::parse(text));
  EXPECT_EQ(saves::encodeGraph(back).dump(), text);
  return back;
}

TEST_F(GraphVariant, EachKindComesBackAsItselfAndASharedOneStaysShared) {
  auto hero = actors::defaultHuman();
  auto nothing = std::make_shared<ItemActivationAttributes>();
  EXPECT_TRUE(std::holds_alternative<std::monostate>(roundTrip(nothing)->target));

  auto onHero = std::make_shared<ItemActivationAttributes>();
  onHero->user = hero;
  onHero->target = hero;
  auto back = roundTrip(onHero);
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<actors::Actor>>(back->target));
  EXPECT_EQ(std::get<std::shared_ptr<actors::Actor>>(back->target), back->user);

  auto onItem = std::make_shared<ItemActivationAttributes>();
  onItem->target = std::make_shared<items::Item>();
  std::get<std::shared_ptr<items::Item>>(onItem->target)->inStack = 3;
  back = roundTrip(onItem);
  ASSERT_TRUE(std::holds_alternative<std::shared_ptr<items::Item>>(back->target));
  EXPECT_EQ(std::get<std::shared_ptr<items::Item>>(back->target)->inStack, 3);
}

TEST_F(GraphVariant, AValueOfNoKindItMayHoldIsRefused) {
  auto onItem = std::make_shared<ItemActivationAttributes>();
  onItem->target = std::make_shared<items::Item>();
  nlohmann::ordered_json document = saves::encodeGraph(onItem);
  const std::string text = document.dump();
  // Where the item was, a number, then a list.
  for (const char* wrong : {"5", "[1,2]"}) {
    SCOPED_TRACE(wrong);
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    // The root instance's third field is the target (after its class tag).
    ASSERT_EQ(j["classes"][0][1][2], "target");
    j["root"][3] = nlohmann::ordered_json::parse(wrong);
    EXPECT_THROW(saves::decodeGraph<std::shared_ptr<ItemActivationAttributes>>(j), saves::SaveFormatError);
  }
}

}  // namespace
