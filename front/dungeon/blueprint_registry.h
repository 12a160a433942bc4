#pragma once
// The blueprints the game knows, by id, in the order they were first
// registered.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/blueprint.h"

namespace dungeon {

class Dungeon;

// Registers a parsed blueprint under its id; a later one with the same id
// replaces it.
std::shared_ptr<const ParsedBlueprint> registerBlueprint(ParsedBlueprint blueprint);
// Parses and registers a definition; a definition with problems throws its
// BlueprintError and registers nothing.
std::shared_ptr<const ParsedBlueprint> defineBlueprint(const BlueprintDefinition& definition);
std::shared_ptr<const ParsedBlueprint> blueprintById(std::string_view id);
// The blueprint a floor was drawn from; null for a generated floor.
std::shared_ptr<const ParsedBlueprint> blueprintOf(const Dungeon& floor);
std::vector<std::shared_ptr<const ParsedBlueprint>> allBlueprints();

}  // namespace dungeon
