/*
 * Adapts the Game to the interface that auto-travel works through, by passing each question or
 * command straight on. Nothing is cached, so an answer is the game's state at the moment of the
 * call, and a move made through the adapter shows in the next answer.
 */
#include "game/game_travel.h"

#include "game/game.h"
#include "saves/host_flags.h"

namespace game {
namespace {

class GameTravel : public dungeon::TravelGame {
 public:
  explicit GameTravel(Game& g) : g_(g) {}

  bool gameActive() const override { return g_.gameActive; }
  bool battleActive() const override { return g_.battleActive(); }
  bool menuOpen() const override { return g_.menuOpen(); }
  bool inputOk() const override { return g_.inputOk(); }
  // Comes from the host flags, not from the game.
  bool touchPlay() const override { return saves::isTouchPlay(); }
  bool labyrinthRun() const override { return g_.inOubliette(); }
  int32_t partyFloor() const override { return g_.floorIndex(); }
  dungeon::Point position() const override { return g_.partyPosition(); }
  dungeon::Point lastPosition() const override { return g_.lastPosition(); }
  std::optional<dungeon::Point> knownStair(dungeon::Stair stair, int32_t floor) const override {
    return g_.knownStair(stair, floor);
  }
  std::vector<dungeon::Point> unexploredCells(int32_t floor) const override { return g_.unexploredCells(floor); }
  std::optional<dungeon::FloorPoint> knownSecretLocation() const override { return g_.knownSecretLocation(); }
  std::optional<dungeon::FloorPoint> deepestPoint() const override { return g_.deepestPoint(); }
  std::string shopName(const dungeon::Room& room) const override { return g_.shopName(room); }
  void moveKey(Direction direction) override { g_.moveKey(direction); }
  void doDownstair() override { g_.doDownstair(false); }
  void doUpstair() override { g_.doUpstair(false); }
  void speak(const std::string& key, const text::Params& params) override { g_.say(key, params); }

 private:
  // A plain reference: the adapter does not keep the game alive and must not be used after it is
  // gone.
  Game& g_;
};

}  // namespace

// The caller owns the adapter.
std::unique_ptr<dungeon::TravelGame> travelGameOf(Game& game) { return std::make_unique<GameTravel>(game); }

}  // namespace game
