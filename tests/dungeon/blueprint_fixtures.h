#pragma once
// Small hand-drawn floors for the floor tests.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dungeon/blueprint_reader.h"
#include "dungeon/dungeon.h"

namespace blueprint_fixtures {

using Json = nlohmann::ordered_json;

inline dungeon::ParsedBlueprint parse(std::vector<std::string> map, Json rooms, Json spots = Json::object(),
                                      std::string text = "") {
  Json doc = {{"id", "fixture"}, {"name", "Fixture"}, {"map", map}, {"rooms", rooms}, {"spots", spots}};
  if (!text.empty()) doc["text"] = text;
  return dungeon::readBlueprint(doc.dump(), "fixture");
}

// One row of every kind of door: A (start), a door, a spot that opens the
// secret door to B, B's plain door, a corridor, a sealed door and C (down).
//   #A+a=B+.%C#
inline dungeon::ParsedBlueprint doorRow(Json aEntry = Json{{"start", true}}) {
  return parse({"###########", "#A+a=B+.%C#", "###########"}, {{"A", aEntry}, {"C", {{"down", true}}}},
               {{"a", {{"opens", true}}}});
}

}  // namespace blueprint_fixtures
