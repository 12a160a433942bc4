// Prints a seeded walk over generated floors: each step a drawn direction,
// taken when the way is open, the rooms entered marked explored, and every
// few steps where the party stands; then the route from there to the stair
// down cut into runs, and some drop counts read. The native build and the
// page build must print exactly the same text.
#include <cstdio>
#include <string>

#include "core/enum_names.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/path_finder.h"
#include "dungeon/placement.h"
#include "game/exploration.h"

namespace {

std::string runsText(const std::vector<game::DirectionRun>& runs) {
  std::string out;
  for (const auto& run : runs) out += " " + std::string(enumName(run.direction).value_or("?")) + std::to_string(run.count);
  return out.empty() ? " none" : out;
}

int32_t exploredCount(const dungeon::Dungeon& floor) {
  int32_t n = 0;
  for (int32_t x = 0; x < floor.explored.width(); ++x)
    for (int32_t y = 0; y < floor.explored.height(); ++y) n += floor.explored(x, y) ? 1 : 0;
  return n;
}

}  // namespace

int main() {
  std::string out;
  auto line = [&](const std::string& text) { out += text + "\n"; };
  for (double seed : {20261231.0, 11.0}) {
    core::withSeed(seed, [&] {
      line("seed " + std::to_string(static_cast<int64_t>(seed)));
      for (int32_t index : {0, 4}) {
        dungeon::Dungeon floor(index);
        dungeon::Point at = floor.rooms.empty() ? dungeon::Point{1, 1} : floor.rooms.front()->firstTile();
        line("floor " + std::to_string(index) + " rooms " + std::to_string(floor.rooms.size()) + " start " +
             std::to_string(at.x) + "," + std::to_string(at.y));
        for (int32_t step = 1; step <= 300; ++step) {
          Direction d = dungeon::directionOf(core::randomInt(0, 4));
          if (!floor.pathTo(at, d)) continue;
          at = dungeon::step(at, d);
          auto room = game::roomAt(floor, at);
          floor.explored(at) = 1;
          if (room)
            for (dungeon::Point cell : game::interiorCells(*room)) floor.explored(cell) = 1;
          if (step % 30 == 0)
            line("step " + std::to_string(step) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                 " room " + (room ? std::to_string(room->id) : std::string("-")) + " explored " +
                 std::to_string(exploredCount(floor)));
        }
        if (auto stair = dungeon::getRoomDownStairCell(floor)) {
          std::vector<dungeon::Point> path = dungeon::pathFromStart(floor, at, *stair);
          if (!path.empty() && path.front() == at) path.erase(path.begin());
          line("to the stair down" + runsText(game::directionRuns(at, path)));
        } else {
          line("no stair down");
        }
      }
    });
  }
  for (const char* text : {"", "abc", "9", "0", "2", " 3 ", "-2", "+4", "2.5"})
    line(std::string("drop \"") + text + "\" of 5: " + std::to_string(game::readDropCount(text, 5)));
  std::fputs(out.c_str(), stdout);
  return 0;
}
