/*
 * Runs an A* search over two maps keyed by position text, then follows parent links back from the
 * target to fill path. findPath repeatedly moves the cheapest open node to the closed list and
 * passes it to considerNeighbours, which has consider add each neighbour or lower its cost. The
 * lists serve a single search and are emptied when it ends.
 */
#include "dungeon/path_finder.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "dungeon/dungeon.h"

namespace dungeon {
namespace {

std::string keyOf(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

}  // namespace

// Counts straight steps only: (1, 1) to (4, 3) gives (3 + 2) * 10 = 50.
int32_t PathFinder::calculateH(Point a, Point b) { return (std::abs(a.x - b.x) + std::abs(a.y - b.y)) * 10; }

void PathFinder::clear() {
  openList.clear();
  closedList.clear();
  path.clear();
  foundTarget = false;
  complete = false;
  hasPath = false;
}

void PathFinder::updateWalkMap(WalkMap map) {
  clear();
  walkMap = std::move(map);
}

Point PathFinder::getNextNode() {
  if (path.empty()) throw std::runtime_error("PathFinder.GetNextNode: path is empty");
  Point next = path.back();
  path.pop_back();
  return next;
}

void PathFinder::consider(const Node& from, Point at, int32_t cost, Point target) {
  const std::string key = keyOf(at);
  // A closed node is final: a cheaper way found later does not reopen it.
  if (closedList.contains(key) || !walkable(at.x, at.y)) return;
  const int32_t g = from.g + cost;
  if (Node* open = openList.get(key)) {
    // A cheaper way in: the node keeps its place in the list.
    if (g < open->g) {
      // Parent and g change together, or the walk back would not match the cost; h depends on the
      // position alone and stays.
      open->parent = from.position;
      open->g = g;
      open->f = g + open->h;
    }
    return;
  }
  openList.set(key, Node(calculateH(at, target), g, at, from.position));
}

void PathFinder::considerNeighbours(const Node& from, Point target) {
  const int32_t x = from.position.x, y = from.position.y;
  const bool north = walkable(x, y - 1), south = walkable(x, y + 1);
  const bool west = walkable(x - 1, y), east = walkable(x + 1, y);
  // A diagonal step needs both tiles it passes between.
  if (west && north) consider(from, {x - 1, y - 1}, 14, target);
  // Straight steps go in unchecked because consider tests the tile itself. The order of these
  // calls is the order of insertion, which decides between nodes of equal f.
  consider(from, {x, y - 1}, 10, target);
  if (east && north) consider(from, {x + 1, y - 1}, 14, target);
  consider(from, {x - 1, y}, 10, target);
  consider(from, {x + 1, y}, 10, target);
  if (west && south) consider(from, {x - 1, y + 1}, 14, target);
  consider(from, {x, y + 1}, 10, target);
  if (east && south) consider(from, {x + 1, y + 1}, 14, target);
}

void PathFinder::findPath(Point start, Point target) {
  path.clear();
  if (start == target) return;
  if (!walkable(start.x, start.y) || !walkable(target.x, target.y)) {
    clear();
    return;
  }
  // The parent {0, 0} is never followed, since the walk back stops at the start.
  Node first(calculateH(start, target), 0, start, {0, 0});
  first.isOpen = false;
  first.isClosed = true;
  closedList.set(keyOf(start), first);
  considerNeighbours(first, target);
  while (!openList.empty()) {
    auto best = openList.begin();
    for (auto it = openList.begin(); it != openList.end(); ++it)
      if (it->second.f < best->second.f) best = it;
    // Copied before the erase, which ends the life of the entry best points to.
    Node node = best->second;
    std::string key = best->first;
    openList.erase(key);
    node.isOpen = false;
    node.isClosed = true;
    closedList.set(key, node);
    if (node.position == target) {
      foundTarget = true;
      Point at = target;
      while (true) {
        path.push_back(at);
        if (at == start) break;
        // A node's parent was closed before the node was opened, so this lookup finds it.
        at = closedList.at(keyOf(at)).parent;
      }
      complete = true;
      hasPath = true;
      break;
    }
    considerNeighbours(node, target);
  }
  openList.clear();
  closedList.clear();
  foundTarget = false;
  complete = false;
}

std::vector<Point> pathFromStart(const Dungeon& floor, Point start, Point target) {
  PathFinder finder(floor.walkmap);
  finder.findPath(start, target);
  return {finder.path.rbegin(), finder.path.rend()};
}

}  // namespace dungeon
