#pragma once
// Hand-drawn floors: a text map with a legend of its rooms and marked spots,
// as written by the map's author and as parsed into the grid the floor is
// built from.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "core/ordered_map.h"
#include "dungeon/grid.h"

namespace dungeon {

// A legend value that is a yes or a text (a text also says yes, and gives
// the words to speak).
using TrueOrText = std::variant<std::monostate, bool, std::string>;
inline bool isYes(const TrueOrText& v) {
  return std::holds_alternative<std::string>(v) || (std::holds_alternative<bool>(v) && std::get<bool>(v));
}
inline const std::string* textOf(const TrueOrText& v) { return std::get_if<std::string>(&v); }

// A chest's lock as written: "random" or a number (whole, from 0).
using ChestValue = std::variant<std::monostate, std::string, double>;

// A spot's sound written out in full.
struct SpotSoundRecord {
  std::string cue;
  std::optional<double> every;
  std::optional<double> range;
  std::optional<double> volume;
};
// A cue name, or the full record.
using SoundValue = std::variant<std::monostate, std::string, SpotSoundRecord>;

struct RoomEntry {
  bool start = false;    // a new game begins here
  bool up = false;       // the stair up
  bool down = false;     // the stair down
  bool captive = false;  // a captive to rescue waits here
  std::optional<std::string> name;
  std::optional<std::string> text;
  TrueOrText lair;  // guardians from the population; a text is their encounter text
  std::optional<std::string> feature;
};

struct SpotEntry {
  TrueOrText opens;  // pushing from here opens the secret door beside it
  ChestValue chest;
  bool cache = false;  // the starter cache
  bool pile = false;   // a random item pile
  bool key = false;    // a chest key
  std::optional<std::string> say;
  bool again = false;  // say it every time
  SoundValue sound;
};

// A blueprint as its author writes it.
struct BlueprintDefinition {
  std::string id;
  std::string name;  // used in messages
  std::vector<std::string> map;  // the rows; a row holding line breaks is split there
  core::OrderedMap<std::string, RoomEntry> rooms;  // by room letter
  core::OrderedMap<std::string, SpotEntry> spots;  // by spot glyph
  std::string text;  // prefix of the string-table records that translate the legend
};

enum class TileKind { Rock, Door, Secret, Sealed, Room, Floor };
// "rock", "door", "secret", "sealed", "room", "floor".
const char* tileKindName(TileKind kind);

struct BlueprintRoom {
  std::string key;
  int32_t x = 0;  // top-left tile
  int32_t y = 0;
  int32_t width = 0;  // tiles
  int32_t height = 0;
  bool secret = false;
  RoomEntry def;
};

struct BlueprintSpot {
  std::string key;
  int32_t x = 0;
  int32_t y = 0;
  SpotEntry def;
};

struct ParsedBlueprint {
  std::string id;
  std::string name;
  int32_t width = 0;   // characters
  int32_t height = 0;  // rows
  int32_t cellsX = 0;
  int32_t cellsY = 0;
  Grid<TileKind> kinds;  // [x][y]
  Grid<int32_t> roomAt;  // the room's index, or -1
  std::vector<BlueprintRoom> rooms;  // the arrival room first
  std::vector<BlueprintSpot> spots;  // in row order
  core::OrderedMap<std::string, RoomEntry> roomDefs;
  core::OrderedMap<std::string, SpotEntry> spotDefs;
  std::string text;
};

// Every problem of a map, worded for its author, in one error.
class BlueprintError : public std::runtime_error {
 public:
  BlueprintError(std::string blueprint, std::vector<std::string> problems);
  static const char* name() { return "BlueprintError"; }
  const std::string& blueprint() const { return blueprint_; }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  std::string blueprint_;
  std::vector<std::string> problems_;
};

}  // namespace dungeon
