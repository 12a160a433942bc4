/*
 * Walks the party to a chosen place by feeding the game one move at a time. A request is first
 * checked over every floor it crosses, then planned one floor at a time: the steps left on this
 * floor and, if the target lies elsewhere, the stair to take after them. The periodic update
 * consumes that plan, and after a stair it plans the next floor's leg from where the party stands.
 * Stopping, arriving and replanning all work through the same few state fields, so their order
 * within an update matters.
 */
#include "dungeon/traveller.h"

#include "dungeon/dungeon_deps.h"
#include "dungeon/floors.h"
#include "dungeon/path_finder.h"
#include "text/text.h"

namespace dungeon {
namespace {

// The direction of a single orthogonal step, or nothing.
std::optional<Direction> stepBetween(Point from, Point to) {
  for (Direction d : kDirections)
    if (step(from, d) == to) return d;
  return std::nullopt;
}

// A shop's destination: the middle of its room.
Point shopCell(const Room& r) { return {2 * r.x + r.width, 2 * r.y + r.height}; }

// A shop counts as known once its room's first tile is explored. The contains test must come
// before the lookup, which it guards against a tile outside the explored grid.
bool knownShop(const Dungeon& d, const Room& r) {
  Point first = r.firstTile();
  return r.isShop && r.shop && d.explored.contains(first) && d.explored(first);
}

}  // namespace

std::optional<std::vector<Point>> Traveller::route(int32_t floorIndex, Point from, Point to) const {
  auto d = dungeonFloor(floorIndex);
  if (!d) return std::nullopt;
  // An empty way means already there, which callers must keep apart from nothing, meaning no way.
  if (from == to) return std::vector<Point>{};
  if (d->walkmap.at(to) != 1) return std::nullopt;
  // Only what the party has seen and may step on, so that the way found is
  // one it can walk.
  WalkMap known(d->walkmap.width, d->walkmap.height);
  for (int32_t x = 0; x < d->inflatedGrid.width(); ++x)
    for (int32_t y = 0; y < d->inflatedGrid.height(); ++y) {
      const Cell& t = d->inflatedGrid(x, y);
      if (d->walkmap.at(x, y) == 1 && d->explored(x, y) && !t.hidden && !t.sealed) known.set({x, y}, 1);
    }
  // Both ends are opened whatever the party has seen of them; this is what lets an unexplored tile
  // be a target.
  known.set(from, 1);
  known.set(to, 1);
  PathFinder finder(std::move(known));
  finder.findPath(from, to);
  if (finder.path.empty()) return std::nullopt;
  std::vector<Point> out;
  // The finder's path is read from its back, where the start lies, so the loop begins one past it
  // and the start is left out. A diagonal from (2,2) to (3,3) yields (3,2), then (3,3).
  Point at = finder.path.back();
  for (auto it = finder.path.rbegin() + 1; it != finder.path.rend(); ++it) {
    // A diagonal move becomes a step across, then one up or down.
    if (it->x != at.x && it->y != at.y) out.push_back({it->x, at.y});
    out.push_back(*it);
    at = *it;
  }
  return out;
}

std::optional<Point> Traveller::nearestUnexplored() const {
  const int32_t f = game_.partyFloor();
  std::optional<Point> best;
  size_t bestSteps = 0;
  for (Point cell : game_.unexploredCells(f)) {
    auto way = route(f, game_.position(), cell);
    // Cells without a way are passed over, and on equal length the earlier cell in the list stays.
    if (!way || (best && way->size() >= bestSteps)) continue;
    best = cell;
    bestSteps = way->size();
  }
  return best;
}

// Entries on the party's floor carry no floor number; those elsewhere carry their index. Apart
// from the unexplored tile, places are listed without a check for a route, which start makes once
// one is chosen.
std::vector<Destination> Traveller::destinations() const {
  std::vector<Destination> out;
  const int32_t f = game_.partyFloor();
  const bool touch = game_.touchPlay();
  if (auto down = game_.knownStair(Stair::Down, f))
    out.push_back({text::text(touch ? "travel.stairsDown.menuTouch" : "travel.stairsDown.menu"),
                   text::text("travel.stairsDown.place"), *down, std::nullopt});
  if (auto up = game_.knownStair(Stair::Up, f))
    out.push_back({text::text(touch ? "travel.stairsUp.menuTouch" : "travel.stairsUp.menu"),
                   text::text("travel.stairsUp.place"), *up, std::nullopt});
  if (auto unexplored = nearestUnexplored())
    out.push_back({text::text("travel.unexplored.menu"), text::text("travel.unexplored.place"), *unexplored, std::nullopt});
  if (auto secret = game_.knownSecretLocation(); secret && secret->floor == f)
    out.push_back({text::text("travel.mystery.menu"), text::text("travel.mystery.place"), secret->cell, std::nullopt});
  if (auto here = dungeonFloor(f)) {
    for (const auto& r : here->rooms) {
      if (!knownShop(*here, *r)) continue;
      std::string name = game_.shopName(*r);
      out.push_back({text::text("travel.shopMenu", {{"name", name}}), name, shopCell(*r), std::nullopt});
    }
  }
  if (game_.labyrinthRun()) return out;
  // Floors count from 0 inside and from 1 in the text, so index 3 is shown as 4.
  if (auto deepest = game_.deepestPoint(); deepest && deepest->floor != f)
    out.push_back({text::text("travel.deepest.menu", {{"floor", deepest->floor + 1}}), text::text("travel.deepest.place"),
                   deepest->cell, deepest->floor});
  const auto& floors = gDungeon();
  for (size_t i = 0; i < floors.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (index == f || !floors[i]) continue;
    for (const auto& r : floors[i]->rooms) {
      if (!knownShop(*floors[i], *r)) continue;
      text::Params params{{"name", game_.shopName(*r)}, {"floor", index + 1}};
      out.push_back({text::text("travel.shopElsewhere.menu", params), text::text("travel.shopElsewhere.place", params),
                     shopCell(*r), index});
    }
  }
  return out;
}

// Rehearses the whole journey without moving. From floor 2 to 4 it needs a route to the down stair
// on 2, then from the arrival point on 3 to that floor's down stair, and last from the arrival
// point on 4 to the target. One missing stair, floor or route fails it all.
bool Traveller::knowsTheWay(int32_t floorIndex, Point to) const {
  int32_t f = game_.partyFloor();
  Point at = game_.position();
  while (f != floorIndex) {
    const Stair stair = floorIndex > f ? Stair::Down : Stair::Up;
    auto stairTile = game_.knownStair(stair, f);
    if (!stairTile || !route(f, at, *stairTile)) return false;
    const int32_t next = stair == Stair::Down ? f + 1 : f - 1;
    auto nextFloor = dungeonFloor(next);
    if (!nextFloor) return false;
    auto arrival = arrivalPoint(*nextFloor, stair);
    if (!arrival) return false;
    at = *arrival;
    f = next;
  }
  return route(f, at, to).has_value();
}

void Traveller::clear() {
  steps.clear();
  arrivalPending = false;
  stairPending.reset();
  changingFloor = false;
}

void Traveller::stop(const std::optional<std::string>& message) {
  // Read before clear wipes these fields. A journey that only has its arrival left to announce
  // does not count, so it ends without the message.
  const bool underWay = !steps.empty() || stairPending || changingFloor;
  clear();
  if (message && underWay) game_.speak(*message);
}

void Traveller::start(const Destination& destination) {
  // Any earlier journey ends silently, even if the new request is then refused.
  stop();
  const int32_t here = game_.partyFloor();
  const int32_t toFloor = destination.floor.value_or(here);
  if (toFloor == here && destination.cell == game_.position()) {
    game_.speak("travel.alreadyThere");
    return;
  }
  if (!knowsTheWay(toFloor, destination.cell)) {
    game_.speak("travel.noRoute", {{"place", destination.label}});
    return;
  }
  target = destination.cell;
  label = destination.label;
  floor = here;
  targetFloor = toFloor;
  stepsTaken = 0;
  sinceStepMs = 0;
  // The check above has just found this leg's route from the same position, so the result is not
  // tested.
  planLeg();
  game_.speak("travel.start", {{"place", label}});
}

void Traveller::travelToStair(Stair stair) {
  auto tile = game_.knownStair(stair, game_.partyFloor());
  if (!tile) {
    game_.speak(stair == Stair::Down ? "travel.noStairsDown" : "travel.noStairsUp");
    return;
  }
  start({"", text::text(stair == Stair::Down ? "travel.stairsDown.place" : "travel.stairsUp.place"), *tile, std::nullopt});
}

void Traveller::travelToDownstair() { travelToStair(Stair::Down); }
void Traveller::travelToUpstair() { travelToStair(Stair::Up); }

bool Traveller::planLeg() {
  const int32_t f = game_.partyFloor();
  std::optional<std::vector<Point>> way;
  std::optional<Stair> stair;
  if (f == targetFloor) {
    way = route(f, game_.position(), target);
  } else {
    stair = targetFloor > f ? Stair::Down : Stair::Up;
    if (auto tile = game_.knownStair(*stair, f)) way = route(f, game_.position(), *tile);
  }
  if (!way) {
    // Fails silently; the caller decides what to say.
    stop();
    return false;
  }
  steps.assign(way->begin(), way->end());
  stairPending = stair;
  // With no steps and no stair the party already stands on the target. With no steps but a stair,
  // it stands on the stair and update takes it next.
  if (steps.empty() && !stairPending) arrivalPending = true;
  return true;
}

bool Traveller::unseenItemsUnderfoot() const {
  auto d = dungeonFloor(floor);
  if (!d) return false;
  // Corpses and items already seen do not interrupt travel.
  for (const auto& item : d->itemsAt(game_.position()))
    if (item && !dungeonDeps().itemSeenOnGround(*item) && !dungeonDeps().itemIsCorpse(*item)) return true;
  return false;
}

void Traveller::update(double ms) {
  if (!active()) return;
  if (!game_.gameActive() || game_.battleActive() || game_.menuOpen() || !game_.inputOk() ||
      game_.partyFloor() != floor) {
    // The floor test also catches a party that changed floor by other means than this journey's
    // stairs.
    stop();
    return;
  }
  // The last move's arrival has not been processed yet.
  if (game_.position() != game_.lastPosition()) return;
  // The new leg waits until here because its route starts from the position reached by the stairs.
  if (changingFloor) {
    changingFloor = false;
    if (!planLeg()) {
      game_.speak("travel.stoppedBlocked");
      return;
    }
  }
  if (arrivalPending) {
    game_.speak("travel.arrived", {{"place", label}});
    clear();
    return;
  }
  // Items on the starting tile do not stop the journey. Arrival is handled first, so items on the
  // target tile do not replace its message.
  if (stepsTaken > 0 && unseenItemsUnderfoot()) {
    stop("travel.stoppedItems");
    return;
  }
  sinceStepMs += ms;
  if (sinceStepMs < STEP_MS) return;
  // Time over the limit is dropped: updates of 60 ms step on the third, at 180, and count from 0
  // again.
  sinceStepMs = 0;
  if (steps.empty() && stairPending) {
    const Stair stair = *stairPending;
    stairPending.reset();
    changingFloor = true;
    // Set before the stairs are taken, so that the next update finds the party on the expected
    // floor instead of stopping.
    floor += stair == Stair::Down ? 1 : -1;
    if (stair == Stair::Down) game_.doDownstair();
    else game_.doUpstair();
    return;
  }
  auto d = dungeonFloor(floor);
  const Point at = game_.position();
  // A party moved off its route is no longer one step from the next tile; no direction is found
  // and travel stops as blocked.
  const std::optional<Direction> dir = steps.empty() ? std::nullopt : stepBetween(at, steps.front());
  if (!d || !dir || !d->pathTo(at, *dir)) {
    stop("travel.stoppedBlocked");
    return;
  }
  game_.moveKey(*dir);
  steps.pop_front();
  ++stepsTaken;
  if (steps.empty() && !stairPending) arrivalPending = true;
}

}  // namespace dungeon
