#pragma once
// Paths between tiles of a walk map: an A* search in eight directions (a
// straight step costs 10, a diagonal 14) that never cuts a wall's corner.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "dungeon/point.h"
#include "dungeon/walk_map.h"

namespace dungeon {

class Dungeon;

struct Node {
  static constexpr const char* saveClass = "Node";

  int32_t h = 0;  // estimated cost to the target
  int32_t g = 0;  // cost from the start
  int32_t f = 0;  // g + h
  Point position;
  Point parent;  // where it was reached from
  bool isOpen = true;
  bool isClosed = false;

  Node() = default;
  Node(int32_t hCost, int32_t gCost, Point at, Point from) : h(hCost), g(gCost), f(gCost + hCost), position(at), parent(from) {}

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("h", self.h);
    v("g", self.g);
    v("f", self.f);
    v("position", self.position);
    v("parent", self.parent);
    v("isOpen", self.isOpen);
    v("isClosed", self.isClosed);
  }
};

class PathFinder {
 public:
  static constexpr const char* saveClass = "PathFinder";

  WalkMap walkMap;
  // Nodes by "x,y"; the open list's order breaks ties between equal costs.
  core::OrderedMap<std::string, Node> openList;
  core::OrderedMap<std::string, Node> closedList;
  // The positions from the target back to the start: target first, start
  // last; empty when there is no path.
  std::vector<Point> path;
  bool foundTarget = false;
  bool complete = false;
  bool hasPath = false;

  PathFinder() = default;
  explicit PathFinder(WalkMap map) : walkMap(std::move(map)) {}

  // Fills path from start to target (empty when they are equal, when
  // either is not walkable, or when no way joins them).
  void findPath(Point start, Point target);
  // Empties the lists, the path and the flags.
  void clear();
  void updateWalkMap(WalkMap map);
  // The next position to walk to: the last of path, removed (so the start
  // comes out first). Throws when the path is empty.
  Point getNextNode();
  bool atDestination() const { return path.empty(); }
  static int32_t calculateH(Point a, Point b);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("walkMap", self.walkMap);
    v("openList", self.openList);
    v("closedList", self.closedList);
    v("path", self.path);
    v("foundTarget", self.foundTarget);
    v("complete", self.complete);
    v("hasPath", self.hasPath);
  }

 private:
  bool walkable(int32_t x, int32_t y) const { return walkMap.at(x, y) == 1; }
  void considerNeighbours(const Node& from, Point target);
  void consider(const Node& from, Point at, int32_t cost, Point target);
};

// The path over a floor's walk map from start to target, start first and
// target last; empty when there is none (or they are the same tile).
std::vector<Point> pathFromStart(const Dungeon& floor, Point start, Point target);

}  // namespace dungeon
