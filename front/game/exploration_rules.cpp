// The exploring rules that need no game: the rooms' interiors, routes cut
// into runs and the drop count read from the player's text.
#include <charconv>

#include "game/exploration.h"

namespace game {
namespace {

using dungeon::Point;

void extend(std::vector<DirectionRun>& runs, Direction d) {
  if (!runs.empty() && runs.back().direction == d) {
    runs.back().count += 1;
  } else {
    runs.push_back({d, 1});
  }
}

}  // namespace

std::shared_ptr<dungeon::Room> roomAt(const dungeon::Dungeon& floor, Point cell) {
  for (const auto& room : floor.rooms)
    if (room && room->holdsTile(cell)) return room;
  return nullptr;
}

std::vector<Point> interiorCells(const dungeon::Room& room) {
  std::vector<Point> cells;
  for (int32_t x = 2 * room.x + 1; x <= 2 * (room.x + room.width) - 1; ++x)
    for (int32_t y = 2 * room.y + 1; y <= 2 * (room.y + room.height) - 1; ++y) cells.push_back({x, y});
  return cells;
}

std::vector<DirectionRun> directionRuns(Point start, const std::vector<Point>& path) {
  std::vector<DirectionRun> runs;
  Point previous = start;
  for (Point next : path) {
    if (next.x > previous.x) extend(runs, Direction::East);
    if (next.x < previous.x) extend(runs, Direction::West);
    if (next.y < previous.y) extend(runs, Direction::North);
    if (next.y > previous.y) extend(runs, Direction::South);
    previous = next;
  }
  return runs;
}

int32_t readDropCount(std::string_view raw, int32_t stack) {
  const char* blank = " \t\r\n";
  size_t first = raw.find_first_not_of(blank);
  if (first == std::string_view::npos) return stack;
  std::string_view s = raw.substr(first, raw.find_last_not_of(blank) - first + 1);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int64_t n = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), n);
  // Not a whole number (or too long to be one): the whole stack.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return stack;
  if (n < 0) return 0;
  return n > stack ? stack : static_cast<int32_t>(n);
}

}  // namespace game
