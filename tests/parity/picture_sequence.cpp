// Prints the dungeon picture's recorded calls for seeded floors, seen from
// their first room in each facing. The native build and the page build
// must print exactly the same text.
#include <cstdio>
#include <string>

#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "game/exploration.h"
#include "ui/dungeon_view.h"

namespace {

std::string entryText(const page::canvas::Entry& e) {
  using Kind = page::canvas::Entry::Kind;
  char buffer[40];
  switch (e.kind) {
    case Kind::Call: return "\n" + e.text;
    case Kind::Number: std::snprintf(buffer, sizeof buffer, " %.17g", e.number); return buffer;
    case Kind::Text: return " \"" + e.text + "\"";
    case Kind::Flag: return e.number != 0 ? " true" : " false";
    case Kind::ImageHandle: return " image";
    case Kind::PatternHandle: return " pattern";
    case Kind::Absent: return " -";
  }
  return "";
}

}  // namespace

int main() {
  std::string out;
  core::withSeed(20261231.0, [&] {
    for (int32_t index : {0, 3}) {
      dungeon::Dungeon floor(index);
      dungeon::Point at = floor.rooms.empty() ? dungeon::Point{1, 1} : floor.rooms.front()->firstTile();
      for (int32_t x = 0; x < floor.explored.width(); ++x)
        for (int32_t y = 0; y < floor.explored.height(); ++y) floor.explored(x, y) = 1;
      ui::DungeonView view;
      for (int turn = 0; turn < 4; ++turn) {
        view.drawFloorView(floor, at);
        out += "floor " + std::to_string(index) + " facing " + view.facingName() + " calls " +
               std::to_string(view.pen().ops().size());
        for (const auto& e : view.pen().ops()) out += entryText(e);
        out += "\n";
        view.turn(1);
      }
    }
  });
  std::fputs(out.c_str(), stdout);
  return 0;
}
