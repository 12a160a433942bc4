#pragma once
// A small hand-built floor to explore: two rooms joined by a corridor
// through doors, the stair up in the west room and the stair down in the
// east one; a game standing in the corridor between them, and the cues the
// walk plays heard by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actors/player.h"
#include "audio/sound_engine.h"
#include "dungeon/shop.h"
#include "dungeon/floors.h"
#include "game/exploration.h"
#include "game_fixture.h"
#include "page/sim/audio.h"

namespace exploration_fixture {

using dungeon::Point;

// Tiles: west room x 1..3, y 1..3; door (4,2); corridor (5,2); door (6,2);
// east room x 7..9, y 1..3.
inline std::shared_ptr<dungeon::Dungeon> twoRooms() {
  auto f = std::make_shared<dungeon::Dungeon>();
  f->allocate(6, 3);
  auto room = [&](int32_t id, int32_t cx, bool up) {
    auto r = std::make_shared<dungeon::Room>();
    r->id = id;
    r->x = cx;
    r->y = 0;
    r->width = 2;
    r->height = 2;
    r->upstair = up;
    r->downstair = !up;
    r->guardians.clear();
    f->rooms.push_back(r);
    for (Point p : game::interiorCells(*r)) {
      f->inflatedGrid(p).visited = true;
      f->inflatedGrid(p).room = true;
    }
  };
  room(0, 0, true);
  room(1, 3, false);
  for (int32_t x : {4, 5, 6}) f->inflatedGrid(x, 2).visited = true;
  f->inflatedGrid(4, 2).door = true;
  f->inflatedGrid(6, 2).door = true;
  f->fillWalkMap();
  return f;
}

// A shop for a room: exploring only asks whether the room has one, never
// looks inside it.
inline std::shared_ptr<dungeon::Shop> standInShop() {
  auto shop = std::make_shared<dungeon::Shop>();
  shop->name = "Stand-in Shop";
  return shop;
}

}  // namespace exploration_fixture

class ExplorationTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    started();
    floor = exploration_fixture::twoRooms();
    dungeon::setDungeonFloors({floor});
    game->gameActive = true;
    p().position = p().lastPosition = {5, 2};
  }
  actors::Player& p() { return *game->player; }
  // The cues' sounds are served, so that playing one starts a source.
  void hearCues(std::initializer_list<const char*> names) {
    auto& engine = audio::soundEngine();
    for (const char* name : names) {
      const auto* cue = engine.bank().cues.get(name);
      ASSERT_NE(cue, nullptr) << name;
      auto file = engine.waveFile(cue->sounds.front().sound);
      ASSERT_TRUE(file) << name;
      std::string stem = file->substr(0, file->rfind('.'));
      for (const char* ext : {".ogg", ".m4a"}) {
        std::string url = "audio/sounds/" + stem + ext;
        page::sim::setAudioFile(url, 0.1);
        cueOfUrl_[url] = name;
      }
    }
    engine.unlock();
  }
  // The served cues whose sounds started, in order.
  std::vector<std::string> cues() const {
    std::vector<std::string> out;
    for (const auto* source : page::sim::startedSources())
      if (auto it = cueOfUrl_.find(source->url); it != cueOfUrl_.end()) out.push_back(it->second);
    return out;
  }
  void walk(Direction d) {
    game->moveKey(d);
    step();
  }
  std::shared_ptr<dungeon::Dungeon> floor;

 private:
  std::map<std::string, std::string> cueOfUrl_;
};

