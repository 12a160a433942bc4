#pragma once
// The high-score list kept in the store across runs, as a bare JSON list
// of entries. Which score a run keeps is the game's choice; the list only
// holds, reads and writes them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"

namespace dungeon {

struct HighScore {
  static constexpr const char* saveClass = "HighScore";

  std::string leader;  // the run's leader and ending, as spoken
  double score = 0;
  double experience = 0;
  std::string scoreDetails;
  std::string gameID;
  GameMode mode = GameMode::Campaign;
  int32_t depth = 0;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("leader", self.leader);
    v("score", self.score);
    v("experience", self.experience);
    v("scoreDetails", self.scoreDetails);
    v("gameID", self.gameID);
    v("mode", self.mode);
    v("depth", self.depth);
  }
};

class HighScoreList {
 public:
  static constexpr const char* saveClass = "HighScoreList";

  HighScoreList() = default;
  // A list read from the store at once.
  static std::shared_ptr<HighScoreList> fromStore();

  std::vector<std::shared_ptr<HighScore>> items;
  bool loaded = false;

  void add(std::shared_ptr<HighScore> score);
  void clear() { items.clear(); }
  bool save() const;
  // All or nothing, as the unlock list reads.
  void load();
  size_t length() const { return items.size(); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("items", self.items);
    v("loaded", self.loaded);
  }
};

}  // namespace dungeon
