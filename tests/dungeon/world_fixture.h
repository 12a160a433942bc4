#pragma once
// The maker fixture, with the magic module's spells and conditions wired
// for the magic goods it makes, a floor of plain rooms, a party of humans and a
// stand-in for the game that the room features speak and fight through.
#include <memory>
#include <string>
#include <vector>

#include "actors/player.h"
#include "dungeon/dungeon.h"
#include "dungeon/room_feature.h"
#include "items/maker_fixture.h"
#include "magic/magic_wiring.h"
#include "magic/spell_wiring.h"

class FakeFeatureGame : public dungeon::FeatureGame {
 public:
  struct Battle {
    std::shared_ptr<dungeon::Room> room;
    bool heroesFirst = false;
    std::shared_ptr<actors::Actor> onlyHero;
  };
  std::shared_ptr<actors::Player> player;
  GameMode gameMode = GameMode::Campaign;
  int32_t floor = 3;
  std::vector<std::string> lines, cues;
  std::vector<Battle> battles;
  int32_t menusOpened = 0;

  std::shared_ptr<actors::Player> party() override { return player; }
  GameMode mode() override { return gameMode; }
  int32_t floorIndex() override { return floor; }
  void speak(const std::string& line) override { lines.push_back(line); }
  void playCue(const std::string& cue) override { cues.push_back(cue); }
  void itemFound(const items::Item&) override { cues.push_back("item found"); }
  void openFeatureMenu(const std::shared_ptr<dungeon::Room>&) override { ++menusOpened; }
  void startRoomBattle(const std::shared_ptr<dungeon::Room>& room, bool heroesFirst,
                       const std::shared_ptr<actors::Actor>& onlyHero) override {
    battles.push_back({room, heroesFirst, onlyHero});
  }
};

class WorldTest : public MakerTest {
 protected:
  void SetUp() override {
    MakerTest::SetUp();
    // Magic items draw their spells and conditions from the magic module.
    magic::wireSpells();
    magic::wireConditionMakers();
    magic::wireItemAnswers();
    game.player = party();
    actors::Player::players() = {game.player};
  }

  // A floor of that many plain rooms, room i at cell (3i, 0).
  static std::shared_ptr<dungeon::Dungeon> floorOf(int32_t rooms, int32_t index = 3) {
    auto d = std::make_shared<dungeon::Dungeon>();
    d->floor = index;
    for (int32_t i = 0; i < rooms; ++i) {
      auto r = std::make_shared<dungeon::Room>();
      r->id = i;
      r->x = 3 * i;
      r->width = 2;
      r->height = 2;
      r->floor = index;
      d->rooms.push_back(r);
    }
    return d;
  }

  // Runs a feature action's flow to its end.
  static void run(const dungeon::FeatureAction& action) {
    auto task = action.run();
    ASSERT_TRUE(task.done());
  }

  FakeFeatureGame game;
};
