#pragma once
// Auto-travel: the party walks by itself to a known place, one step every
// 150 ms of game time, over explored tiles only and across floors by the
// stairs it knows, until it arrives or something stops it.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "dungeon/point.h"
#include "dungeon/travel_game.h"

namespace dungeon {

// A place to travel to, as the travel menu offers it.
struct Destination {
  std::string menuLabel;
  std::string label;  // the place as spoken
  Point cell;
  std::optional<int32_t> floor;  // none: the party's floor
};

class Traveller {
 public:
  static constexpr double STEP_MS = 150;

  explicit Traveller(TravelGame& game) : game_(game) {}

  std::deque<Point> steps;  // still to walk on this floor
  std::string label;
  int32_t floor = -1;  // the floor the current leg runs on
  int32_t targetFloor = -1;
  Point target;
  int32_t stepsTaken = 0;
  double sinceStepMs = 0;
  bool arrivalPending = false;
  std::optional<Stair> stairPending;  // taken when the steps run out
  bool changingFloor = false;

  bool active() const { return !steps.empty() || arrivalPending || stairPending || changingFloor; }

  // The places the travel menu offers, in its order.
  std::vector<Destination> destinations() const;
  // The party's unexplored tile with the shortest route; nothing when none
  // has one.
  std::optional<Point> nearestUnexplored() const;
  void travelToDownstair();
  void travelToUpstair();
  void start(const Destination& destination);
  // Ends travel; the message is spoken when travel was under way.
  void stop(const std::optional<std::string>& message = std::nullopt);
  // Called by the game every step with the step's length.
  void update(double ms);

  bool planLeg();
  bool knowsTheWay(int32_t floorIndex, Point to) const;
  // The orthogonal steps from `from` to `to` over explored tiles that the
  // party may step on (the target may be unexplored); the start is not
  // part of it. Nothing when there is no such way.
  std::optional<std::vector<Point>> route(int32_t floorIndex, Point from, Point to) const;

 private:
  void travelToStair(Stair stair);
  bool unseenItemsUnderfoot() const;
  void clear();

  TravelGame& game_;
};

}  // namespace dungeon
