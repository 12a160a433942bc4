// Prints one seed's campaign floors, some placement draws on them, a long
// path and a parsed blueprint, as digests and lines. The native build and
// the page build must print exactly the same text.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "core/random.h"
#include "dungeon/blueprint_reader.h"
#include "dungeon/path_finder.h"
#include "dungeon/placement.h"
#include "dungeon/standard_floors.h"

namespace {

// FNV-1a over 64 bits, fed whole numbers.
struct Digest {
  uint64_t h = 14695981039346656037ull;
  // Feeds all eight bytes, lowest first, whatever the size of the number, so that neighbouring
  // values cannot run together: 258 goes in as 2, 1 and six zeros. Taking bytes by shifting keeps
  // the result free of the machine's byte order.
  void add(int64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFF;
      // The product is meant to overflow; unsigned arithmetic wraps it to 64 bits the same way
      // everywhere.
      h *= 1099511628211ull;
    }
  }
  std::string hex() const {
    // Sixteen digits, padded with zeros, and the closing null.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
  }
};

std::string pointText(const std::optional<dungeon::Point>& p) {
  return p ? std::to_string(p->x) + "," + std::to_string(p->y) : "none";
}

}  // namespace

int main() {
  std::string out;
  auto line = [&](const std::string& text) { out += text + "\n"; };
  for (double seed : {20261231.0, 7.0}) {
    auto floors = core::withSeed(seed, [] { return dungeon::createStandardDungeonFloors(); });
    line("seed " + std::to_string(static_cast<int64_t>(seed)));
    for (const auto& d : floors) {
      Digest tiles;
      for (const dungeon::Cell& t : d->inflatedGrid) tiles.add(t.pack());
      std::string rooms;
      for (const auto& r : d->rooms)
        rooms += " " + std::to_string(r->x) + "," + std::to_string(r->y) + ":" + std::to_string(r->width) + "x" +
                 std::to_string(r->height) + (r->upstair ? "u" : "") + (r->downstair ? "d" : "") +
                 (r->secret ? "s" : "");
      // A room 4 wide and 6 high at 3,5 with a stair up reads 3,5:4x6u, so a moved room can be
      // seen directly while the tiles show only as a digest.
      line("floor " + std::to_string(d->floor) + " " + tiles.hex() + rooms);
    }
    // Placement has a seed of its own, so its draws do not depend on how many the floors used up.
    // The four lines share one stream and must keep their order.
    core::withSeed(seed + 1, [&] {
      auto& d = *floors[3];
      line("free " + pointText(dungeon::getRandomFreeCell(d, false)));
      line("lair " + pointText(dungeon::getRandomLairCell(d, false)));
      line("distant " + pointText(dungeon::getDistantRoomCell(d, false, false)));
      line("room " + pointText(dungeon::getRandomRoomCell(d, false, false)));
    });
    // The longest path between two room tiles of the deepest floor.
    const auto& deep = *floors[24];
    // Needs at least 25 floors and a room on this one, as neither the index nor front and back are
    // checked.
    const dungeon::Point from = deep.rooms.front()->firstTile(), to = deep.rooms.back()->firstTile();
    auto path = dungeon::pathFromStart(deep, from, to);
    Digest steps;
    for (dungeon::Point p : path) {
      steps.add(p.x);
      steps.add(p.y);
    }
    line("path " + std::to_string(path.size()) + " " + steps.hex());
  }
  auto bp = dungeon::readBlueprint(
      R"({"id": "p", "name": "Parity", "map": ["#########", "#B+a=S+A#", "#########"],
          "rooms": {"A": {"up": true}, "B": {"down": true}}, "spots": {"a": {"opens": "It opens."}}})",
      "parity");
  std::string order;
  // Shows the order in which the reader lists the rooms, with a star on the secret ones.
  for (const auto& r : bp.rooms) order += r.key + (r.secret ? "*" : "") + " ";
  line("blueprint " + order + std::to_string(bp.cellsX) + "x" + std::to_string(bp.cellsY));
  try {
    // In a raw string the escape reaches the JSON reader unchanged and becomes one accented letter
    // there. The map is refused, and the wording of the error is compared between the builds as
    // well.
    dungeon::readBlueprint(R"({"id": "q", "map": ["#####", "#A\u00e9B#", "#####"]})", "parity");
  } catch (const dungeon::BlueprintError& e) {
    line(e.what());
  }
  std::fputs(out.c_str(), stdout);
  return 0;
}
