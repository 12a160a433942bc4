/*
 * Turns the high scores into one JSON array under a store key and back again. Each entry passes
 * through jsonOf on the way out and highScoreOf on the way in, so the two have to name the same
 * fields: one that only highScoreOf asks for could make every stored score unreadable. Loading
 * ends in one of two states, the whole list with loaded true, or an empty list with loaded false.
 */
#include "dungeon/world_scores.h"

#include <optional>
#include <utility>

#include "core/enum_names.h"
#include "dungeon/world_record_json.h"
#include "saves/json_store.h"
#include "saves/store_keys.h"

namespace dungeon {
namespace {

using record_json::Json;

std::optional<HighScore> highScoreOf(const Json& o) {
  // Without its score a record is no high score (another record kept
  // under this key, or a broken one), however its other fields read.
  if (!o.is_object() || !o.contains("score")) return std::nullopt;
  HighScore s;
  if (!record_json::readField(o, "leader", s.leader) || !record_json::readField(o, "score", s.score) ||
      !record_json::readField(o, "experience", s.experience) ||
      !record_json::readField(o, "scoreDetails", s.scoreDetails) ||
      !record_json::readField(o, "gameID", s.gameID) || !record_json::readEnumField(o, "mode", s.mode) ||
      !record_json::readField(o, "depth", s.depth))
    return std::nullopt;
  return s;
}

Json jsonOf(const HighScore& s) {
  Json o = Json::object();
  o["leader"] = s.leader;
  o["score"] = s.score;
  o["experience"] = s.experience;
  o["scoreDetails"] = s.scoreDetails;
  o["gameID"] = s.gameID;
  // Stored as a number, so renumbering GameMode would change what scores already in the store
  // mean.
  o["mode"] = ::enumNumber(s.mode);
  o["depth"] = s.depth;
  return o;
}

}  // namespace

std::shared_ptr<HighScoreList> HighScoreList::fromStore() {
  auto list = std::make_shared<HighScoreList>();
  list->load();
  return list;
}

void HighScoreList::add(std::shared_ptr<HighScore> score) {
  if (score) items.push_back(std::move(score));
}

bool HighScoreList::save() const {
  // An empty list is still written as an array, which load accepts as loaded with no items.
  Json list = Json::array();
  for (const auto& item : items)
    if (item) list.push_back(jsonOf(*item));
  return saves::writeJson(saves::kHighScoresKey, list);
}

void HighScoreList::load() {
  items.clear();
  loaded = false;
  std::optional<Json> stored = saves::readJson(saves::kHighScoresKey);
  if (!stored || !stored->is_array()) return;
  // Gathered apart from items, so that a broken entry can end the read with nothing taken: of
  // three entries with a bad second, none is kept.
  std::vector<std::shared_ptr<HighScore>> read;
  for (const Json& entry : *stored) {
    std::optional<HighScore> s = highScoreOf(entry);
    if (!s) return;
    read.push_back(std::make_shared<HighScore>(std::move(*s)));
  }
  items = std::move(read);
  loaded = true;
}

}  // namespace dungeon
