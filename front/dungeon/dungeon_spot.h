#pragma once
// A marked tile of a hand-drawn floor, whose legend entry the game reads
// while the party explores.
#include <cstdint>
#include <string>

namespace dungeon {

struct DungeonSpot {
  static constexpr const char* saveClass = "DungeonSpot";

  int32_t x = 0;
  int32_t y = 0;
  std::string key;     // the spot's glyph
  bool heard = false;  // its words were spoken

  bool operator==(const DungeonSpot&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("x", self.x);
    v("y", self.y);
    v("key", self.key);
    v("heard", self.heard);
  }
};

}  // namespace dungeon
