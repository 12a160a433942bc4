// Spoken routes and the party's location.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "actors/player.h"
#include "core/enum_names.h"
#include "dungeon/path_finder.h"
#include "game/exploration.h"
#include "game/game.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {
namespace {

using dungeon::Point;

std::string directionName(Direction d) {
  return text::text("explore.directions.names." + std::string(enumName(d).value_or("")));
}

}  // namespace

void listDirectionsToCell(Game& g, Point cell, const std::string& label) {
  auto floor = partyFloor(g);
  if (!floor) return;
  Point start = g.player->position;
  std::vector<Point> path = dungeon::pathFromStart(*floor, start, cell);
  // The path holds the start first; the route is what follows it.
  if (!path.empty() && path.front() == start) path.erase(path.begin());
  if (path.empty()) {
    speech::speechManager().speak(label + " " + text::text("explore.directions.alreadyThere"));
    return;
  }
  // The label and each run are separate utterances, so each can be skipped.
  speech::speechManager().speak(label);
  for (const DirectionRun& run : directionRuns(start, path)) {
    speech::speechManager().speak(directionName(run.direction));
    g.say("explore.directions.steps", {{"steps", run.count}, {"count", run.count}});
  }
}

namespace {

void stairDirections(Game& g, actors::StairDirection which, const char* label, const char* none) {
  if (!g.player) return;
  actors::CellRef cell = g.player->stairCell(which, g.player->floor());
  if (!cell) {
    g.say(none);
    return;
  }
  listDirectionsToCell(g, {cell->x, cell->y}, text::text(label));
}

}  // namespace

void giveDownStairDirections(Game& g) {
  stairDirections(g, actors::StairDirection::Down, "explore.directions.stairsDown", "explore.directions.noStairsDown");
}

void giveUpStairDirections(Game& g) {
  stairDirections(g, actors::StairDirection::Up, "explore.directions.stairsUp", "explore.directions.noStairsUp");
}

void doClosestUnexplored(Game& g) {
  auto floor = partyFloor(g);
  if (!floor) return;
  const Point start = g.player->position;
  // A path moves at most one cell on each axis per step, so it holds at
  // least as many cells as the larger distance on one axis. Searching the
  // cells nearest by that measure first, a cell that cannot beat the best
  // found (or tie it from earlier in the list, which wins ties) is never
  // searched: the same winner as searching every cell in list order.
  struct Candidate {
    size_t bound, index;
    Point cell;
  };
  std::vector<Candidate> candidates;
  const auto& cells = g.player->unexploredCellsHere();
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]) continue;
    const Point p{cells[i]->x, cells[i]->y};
    candidates.push_back({static_cast<size_t>(std::max(std::abs(p.x - start.x), std::abs(p.y - start.y))), i, p});
  }
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return a.bound != b.bound ? a.bound < b.bound : a.index < b.index; });
  std::optional<Candidate> best;
  size_t bestLength = 0;
  for (const Candidate& c : candidates) {
    if (best && (c.bound > bestLength || (c.bound == bestLength && c.index > best->index))) {
      if (c.bound > bestLength) break;
      continue;
    }
    std::vector<Point> path = dungeon::pathFromStart(*floor, start, c.cell);
    if (path.empty() || path.size() >= 10000) continue;
    if (!best || path.size() < bestLength || (path.size() == bestLength && c.index < best->index)) {
      best = c;
      bestLength = path.size();
    }
  }
  if (!best) {
    g.say("explore.directions.allExplored");
    return;
  }
  listDirectionsToCell(g, best->cell, text::text("explore.directions.nearestUnexplored"));
}

void doLocation(Game& g) {
  if (!g.player) return;
  const Point p = g.player->position;
  g.say("explore.location.current", {{"x", p.x}, {"y", p.y}, {"floor", g.player->floor() + 1}});
  g.say(g.player->beenHere ? "explore.location.beenHere" : "explore.location.notBeenHere");
}

}  // namespace game
