#pragma once
// The quest generator's one record: the seed of the current generation and
// its seeded source, which the rewards keep drawing from.
#include <memory>
#include <vector>

#include "core/enums.h"
#include "dungeon/seeded_random.h"

namespace dungeon {

struct QuestGenerator {
  double questSeed = 0;
  int32_t startingSeedLocation = 0;  // draws skipped after seeding
  std::shared_ptr<SeededRandom> random;
};
QuestGenerator& questGenerator();

// The candidates not avoided; when every one was, those whose last place
// in the avoid list is lowest.
std::vector<MonsterType> avoiding(const std::vector<MonsterType>& candidates, const std::vector<MonsterType>& avoid);

}  // namespace dungeon
