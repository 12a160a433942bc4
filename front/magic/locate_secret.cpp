// Locate Secret: the hidden cell nearest the party revealed, and the way
// there spoken in runs cut by exploration's one rule.
#include "actors/player.h"
#include "audio/sound_engine.h"
#include "core/enum_names.h"
#include "core/numbers.h"
#include "dungeon/dungeon.h"
#include "game/exploration.h"
#include "magic/magic_deps.h"
#include "magic/utility_spells.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

using dungeon::Point;

// The path after the party's own cell.
std::vector<Point> routeFrom(const std::shared_ptr<dungeon::Dungeon>& floor, Point start, Point cell) {
  // With the starting cell dropped, the size of the path is the number of steps. It is empty when
  // no path is found or the party already stands on the cell.
  std::vector<Point> path = magicDeps().findPath(floor, start, cell);
  if (!path.empty() && path.front() == start) path.erase(path.begin());
  return path;
}

}  // namespace

// Each run becomes the direction's text, its count and a full stop, with a space between runs, so
// runs of 4 and 2 steps give two short sentences.
std::string directionsText(Point start, const std::vector<Point>& path) {
  std::string out;
  for (const game::DirectionRun& run : game::directionRuns(start, path)) {
    if (!out.empty()) out += " ";
    out += text::textOr("magic.spells.locateSecret.directions", enumName(run.direction).value_or(""));
    out += " " + core::formatNumber(run.count) + ".";
  }
  return out;
}

// Speaks the way only on the floor where the known secret lies; elsewhere it says so. With no
// route, or on the cell itself, it stays silent.
void listDirectionsToCell(const std::shared_ptr<actors::Player>& player, Point cell, const std::string& lead) {
  if (!player) return;
  auto& speech = speech::speechManager();
  if (!player->knownSecretFloor || *player->knownSecretFloor != player->floor()) {
    speech.speak(text::text("magic.spells.locateSecret.notOnThisFloor"));
    return;
  }
  auto floor = magicDeps().getDungeon(player->floor());
  if (!floor) return;
  std::vector<Point> path = routeFrom(floor, player->position, cell);
  if (path.empty()) return;
  speech.speak(lead + " " + directionsText(player->position, path));
}

bool revealNearestSecret(const std::shared_ptr<dungeon::Dungeon>& floor, const std::shared_ptr<actors::Player>& player,
                         const std::string& lead) {
  if (!floor || !player) return false;
  // The whole grid is collected column by column, so among equally near cells the one with the
  // lowest x, then y, is chosen.
  std::vector<Point> hidden;
  auto& grid = floor->inflatedGrid;
  for (int32_t x = 0; x < grid.width(); ++x)
    for (int32_t y = 0; y < grid.height(); ++y)
      if (grid(x, y).hidden) hidden.push_back({x, y});
  if (hidden.empty()) return false;
  Point chosen = hidden.front();
  // Zero means that no reachable cell has been found yet. Path lengths of 0, 9 and 4 choose the
  // third cell; if all are 0, the first hidden cell stays chosen and is revealed without
  // directions.
  size_t best = 0;
  for (const Point& p : hidden) {
    size_t length = routeFrom(floor, player->position, p).size();
    if (length > 0 && (best == 0 || length < best)) {
      best = length;
      chosen = p;
    }
  }
  audio::soundEngine().play("MysterySound");
  // A reference, so both flags change in the floor's own grid. The copy for the unexplored cells
  // is made after that and carries the new flags.
  dungeon::Cell& cell = grid(chosen.x, chosen.y);
  cell.hidden = false;
  cell.knownSecret = true;
  // Called before unexploredCellsHere is used, so that the floor's records exist by then.
  player->ensureFloorTracking(floor->floor);
  if (floor->floor == player->floor()) player->unexploredCellsHere().push_back(std::make_shared<dungeon::Cell>(cell));
  // Location and floor must be set before the directions are listed, since listDirectionsToCell
  // compares the known floor with the player's.
  player->knownSecretLocation = chosen;
  player->knownSecretFloor = floor->floor;
  listDirectionsToCell(player, chosen, lead);
  return true;
}

CastResult MagicLocateSecret::cast(const CastAttributes& a) {
  if (a.caster) caster = a.caster;
  castFromScroll = castFromScroll || a.castFromScroll;
  auto player = magicDeps().getPlayer();
  // The floor given with the cast wins over the player's current one. If neither is found,
  // revealNearestSecret returns false and the cast reports that nothing happens.
  auto floor = a.currentDungeon;
  if (!floor && player) floor = magicDeps().getDungeon(player->floor());
  // Read from scrolls only: nothing is tested or spent.
  if (!revealNearestSecret(floor, player, text::text("magic.spells.locateSecret.revealed")))
    return {false, text::text("magic.nothingHappens")};
  return {true, ""};
}

}  // namespace magic
