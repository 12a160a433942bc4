// The A* search and the path helper the other modules call.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dungeon/path_finder.h"
#include "blueprint_fixtures.h"

namespace {

using dungeon::PathFinder;
using dungeon::Point;
using Path = std::vector<Point>;

// '.' walkable, anything else not; rows are y, characters x.
dungeon::WalkMap walkMapOf(const std::vector<std::string>& rows) {
  // The first row sets the width for all, so there must be at least one row and none may be
  // shorter than the first.
  dungeon::WalkMap map(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (int32_t y = 0; y < map.height; ++y)
    for (int32_t x = 0; x < map.width; ++x)
      if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '.') map.set({x, y}, 1);
  return map;
}

Path search(const std::vector<std::string>& rows, Point from, Point to) {
  PathFinder finder(walkMapOf(rows));
  finder.findPath(from, to);
  // A finished search clears its working lists and flags whether or not it found a way; only the
  // path remains as its result. EXPECT is used because gtest's ASSERT macros cannot stand in a
  // function that returns a value.
  EXPECT_TRUE(finder.openList.empty() && finder.closedList.empty());
  EXPECT_FALSE(finder.foundTarget || finder.complete);
  return finder.path;
}

TEST(PathFinder, Paths) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Point from, to;
    Path path;  // target first
  };
  const std::vector<Case> cases = {
      {"room diagonal", {"#####", "#...#", "#...#", "#...#", "#####"}, {1, 1}, {3, 3}, {{3, 3}, {2, 2}, {1, 1}}},
      {"no corner cut", {"####", "#.##", "#..#", "####"}, {1, 1}, {2, 2}, {{2, 2}, {1, 2}, {1, 1}}},
      // The tile above the wall is first reached diagonally, then more
      // cheaply from straight below: the path runs straight.
      {"a cheaper way in re-parents",
       {"...", "..#", "...", "...", "..."},
       {1, 4},
       {2, 0},
       {{2, 0}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {"no way", {"#####", "#.#.#", "#####"}, {1, 1}, {3, 1}, {}},
      {"start not walkable", {"#####", "#...#", "#####"}, {0, 0}, {3, 1}, {}},
      {"target outside", {"#####", "#...#", "#####"}, {1, 1}, {9, 1}, {}},
      {"start is target", {"###", "#.#", "###"}, {1, 1}, {1, 1}, {}},
  };
  // An empty path stands for no way, an unusable end and a start that is already the target alike,
  // so the label is what tells failing rows apart.
  for (const Case& c : cases) EXPECT_EQ(search(c.rows, c.from, c.to), c.path) << c.what;
}

TEST(PathFinder, WalkingAPath) {
  PathFinder finder(walkMapOf({"#####", "#...#", "#####"}));
  // The estimate counts straight steps at 10 each: (3 + 4) * 10 = 70, with no discount for
  // diagonals.
  EXPECT_EQ(PathFinder::calculateH({0, 0}, {3, 4}), 70);
  finder.findPath({1, 1}, {3, 1});
  EXPECT_TRUE(finder.hasPath);
  EXPECT_FALSE(finder.atDestination());
  // The path is stored target first, so walking takes nodes from its far end, and the start itself
  // is the first one handed out.
  EXPECT_EQ(finder.getNextNode(), (Point{1, 1}));
  EXPECT_EQ(finder.getNextNode(), (Point{2, 1}));
  EXPECT_EQ(finder.getNextNode(), (Point{3, 1}));
  // Three tiles, three calls: arrival means that no node is left, and a further call throws.
  EXPECT_TRUE(finder.atDestination());
  try {
    finder.getNextNode();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "PathFinder.GetNextNode: path is empty");
  }
  // A path found on the old map is not kept for the new one.
  finder.updateWalkMap(walkMapOf({"###", "#.#", "###"}));
  EXPECT_FALSE(finder.hasPath);
  EXPECT_EQ(finder.walkMap.width, 3);
}

TEST(PathFinder, FloorPathStartsAtTheStart) {
  // #A+a=B+.%C#: hidden and sealed doors lie on the walk map.
  auto floor = dungeon::Dungeon::fromBlueprint(blueprint_fixtures::doorRow(), 0);
  Path path = dungeon::pathFromStart(*floor, {1, 1}, {9, 1});
  // Nine tiles for columns 1 to 9 means one per column, so the way runs straight through the
  // hidden door at column 4.
  ASSERT_EQ(path.size(), 9u);
  // Unlike the finder's own path, this one is ordered from start to target.
  EXPECT_EQ(path.front(), (Point{1, 1}));
  EXPECT_EQ(path.back(), (Point{9, 1}));
  EXPECT_TRUE(dungeon::pathFromStart(*floor, {1, 1}, {1, 1}).empty());
}

}  // namespace
