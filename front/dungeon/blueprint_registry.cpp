/*
 * Keeps parsed blueprints in one process-wide map keyed by id, which registerBlueprint fills and a
 * global reset empties. Entries are shared pointers to const, so a blueprint that a caller still
 * holds outlives both its replacement and a reset. Lookups hand out copies of those pointers, or
 * null for an unknown id.
 */
#include "dungeon/blueprint_registry.h"

#include <utility>

#include "core/global_reset.h"
#include "core/ordered_map.h"
#include "dungeon/blueprint_parser.h"
#include "dungeon/dungeon.h"

namespace dungeon {
namespace {

// Built on first use, so static initialisers in other files can register without meeting an
// unconstructed map.
core::OrderedMap<std::string, std::shared_ptr<const ParsedBlueprint>>& registry() {
  static core::OrderedMap<std::string, std::shared_ptr<const ParsedBlueprint>> blueprints;
  return blueprints;
}

const core::ResetHook kReset([] { registry().clear(); });

}  // namespace

std::shared_ptr<const ParsedBlueprint> registerBlueprint(ParsedBlueprint blueprint) {
  auto shared = std::make_shared<const ParsedBlueprint>(std::move(blueprint));
  // The id comes from the shared object because the argument has already been moved from.
  registry().set(shared->id, shared);
  return shared;
}

std::shared_ptr<const ParsedBlueprint> defineBlueprint(const BlueprintDefinition& definition) {
  return registerBlueprint(parseBlueprint(definition));
}

std::shared_ptr<const ParsedBlueprint> blueprintById(std::string_view id) {
  const auto* found = registry().get(std::string(id));
  return found ? *found : nullptr;
}

std::shared_ptr<const ParsedBlueprint> blueprintOf(const Dungeon& floor) {
  if (floor.blueprint.empty()) return nullptr;
  return blueprintById(floor.blueprint);
}

std::vector<std::shared_ptr<const ParsedBlueprint>> allBlueprints() {
  std::vector<std::shared_ptr<const ParsedBlueprint>> out;
  for (const auto& [id, blueprint] : registry()) out.push_back(blueprint);
  return out;
}

}  // namespace dungeon
