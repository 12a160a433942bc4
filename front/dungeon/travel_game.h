#pragma once
// What auto-travel asks of the game and has it do. The game's exploration
// implements it: the run's state this step, what the party remembers of the
// floors, a step or a stair taken as the player would take it, and speech.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "dungeon/dungeon.h"
#include "dungeon/point.h"
#include "text/params.h"

namespace dungeon {

class TravelGame {
 public:
  virtual ~TravelGame() = default;

  // A run is under way.
  virtual bool gameActive() const = 0;
  virtual bool battleActive() const = 0;
  virtual bool menuOpen() const = 0;
  // Game input is accepted.
  virtual bool inputOk() const = 0;
  // The player plays by touch (menu labels differ).
  virtual bool touchPlay() const = 0;
  // The labyrinth run, which travels on its own floor only.
  virtual bool labyrinthRun() const = 0;

  virtual int32_t partyFloor() const = 0;
  virtual Point position() const = 0;
  // The position before the last move; differs from position until the
  // game has processed that move's arrival.
  virtual Point lastPosition() const = 0;
  // The stair tile the party remembers on that floor.
  virtual std::optional<Point> knownStair(Stair stair, int32_t floor) const = 0;
  // The party's list of tiles still to visit on that floor.
  virtual std::vector<Point> unexploredCells(int32_t floor) const = 0;
  // A revealed secret the party is walking to.
  virtual std::optional<FloorPoint> knownSecretLocation() const = 0;
  virtual std::optional<FloorPoint> deepestPoint() const = 0;
  // The name of the shop in a room that is a shop.
  virtual std::string shopName(const Room& room) const = 0;

  // One step, as the walking key takes it.
  virtual void moveKey(Direction direction) = 0;
  // The stairs, taken without the usual prompt.
  virtual void doDownstair() = 0;
  virtual void doUpstair() = 0;
  virtual void speak(const std::string& key, const text::Params& params = {}) = 0;
};

}  // namespace dungeon
