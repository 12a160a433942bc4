#pragma once
// Checks a hand-drawn map against its legend and turns it into the parsed
// blueprint a floor is built from, collecting every problem it finds.
#include <string>
#include <vector>

#include "dungeon/blueprint.h"

namespace dungeon {

// The widest and tallest map, in characters and rows.
inline constexpr int32_t kLargestMap = 101;
// The widest and tallest room, in tiles.
inline constexpr int32_t kLargestRoom = 5;

// The parsed blueprint, or a BlueprintError holding every problem found up
// to the first check that cannot go on past them. Problems found in the
// definition before (its fields' types) lead the list and do not stop the
// map's checks.
ParsedBlueprint parseBlueprint(const BlueprintDefinition& definition, std::vector<std::string> earlierProblems = {});

}  // namespace dungeon
