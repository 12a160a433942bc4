#pragma once
// The action dispatch of one step, as an ordered table. Each entry names
// the actions it answers to (any of them; none: its gate alone decides),
// whether they count when pressed or also on the key's auto-repeat, the
// gate that must hold, the operation, and whether it ends the pass. An
// entry that ends the pass (always, or when its operation says so) returns
// from the dispatch at once: the entries after it, and the menu speech at
// the end, wait for a later step.
#include <functional>
#include <string_view>
#include <vector>

namespace game {

class Game;

enum class Pass { Go, End };
enum class ActionKind { Pressed, Repeat };

struct DispatchEntry {
  std::string_view name;  // the operation's name, for the reader and the tests
  std::vector<std::string_view> actions;
  ActionKind kind = ActionKind::Pressed;
  std::function<bool(Game&)> gate;
  std::function<Pass(Game&)> operation;
  bool endsPass = false;  // ends the pass whenever it runs
};

// The game's dispatch, in its order.
std::vector<DispatchEntry> defaultDispatch();

// Runs the entries in order for this step.
void runDispatch(Game& game, const std::vector<DispatchEntry>& entries);

}  // namespace game
