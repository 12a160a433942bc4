#pragma once
// Blueprints as data: one JSON document each ({id, name, map as a list of
// rows, rooms, spots, text}), read within the input bounds. A field of the
// wrong type is one more problem of the blueprint, reported with the map's.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "dungeon/blueprint.h"

namespace dungeon {

// The longest blueprint document, in bytes.
inline constexpr size_t kLargestBlueprintDocument = 1 << 20;

// The definition a JSON value holds, as far as it can be read; every field
// of the wrong type (or unknown) adds a problem. fallbackName names the
// blueprint when the document gives neither name nor id.
BlueprintDefinition readBlueprintDefinition(const nlohmann::ordered_json& document, std::string_view fallbackName,
                                            std::vector<std::string>& problems);

// The parsed blueprint of a JSON text, or a BlueprintError with all its
// problems (a text that is no JSON has that one). where names the
// document when it names no blueprint.
ParsedBlueprint readBlueprint(std::string_view json, std::string_view where);

struct BlueprintFile {
  std::string_view path;  // below data/
  std::string_view json;
};

// Registers the blueprint of every ".json" file; one with problems is
// reported on the console and left out, the others register.
void registerBlueprintFiles(const std::vector<BlueprintFile>& files);
// The same for every file embedded below data/blueprints/.
void registerEmbeddedBlueprints();

}  // namespace dungeon
