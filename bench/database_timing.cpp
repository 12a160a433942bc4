// Times reading the game database and the monster templates from their
// embedded files, as the game does once at start; built natively and for
// the page (run under node), so that the report shows both.
#include <chrono>

#include "timing.h"
#include <cstdio>

#include "content/game_database.h"
#include "content/monster_document.h"
#include "core/embedded.h"

using bench::msSince;

int main() {
  auto start = std::chrono::steady_clock::now();
  auto first = db::loadGameDatabase(embeddedFile);
  double databaseMs = msSince(start);
  auto templates = db::parseMonsterTemplates(*embeddedFile("monsters/monsters.json"));
  double firstMs = msSince(start);

  const int runs = 20;
  size_t rows = 0;
  start = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    rows += db::loadGameDatabase(embeddedFile).SkillDistro.size();
    rows += db::parseMonsterTemplates(*embeddedFile("monsters/monsters.json")).size();
  }
  double averageMs = msSince(start) / runs;
  std::printf(
      "{\"firstLoadMs\": %.3f, \"firstDatabaseMs\": %.3f, \"averageLoadMs\": %.3f, \"templates\": %zu, \"rows\": %zu}\n",
      firstMs, databaseMs, averageMs, templates.size(), rows + first.JobRaces.size());
  return 0;
}
