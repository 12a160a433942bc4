#include "seeded_work.h"

#include <cstdio>
#include <functional>

#include "battle_work.h"
#include "soundscape_work.h"
#include "timing.h"

#include "audio/sound_engine.h"
#include "audio/soundscape.h"
#include "content/game_database.h"
#include "content/monster_document.h"
#include "core/embedded.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "game/feature_sound.h"
#include "game/floor_soundscape.h"
#include "magic/damage_spell.h"
#include "magic/utility_spells.h"
#include "text/table_loader.h"
#include "text/text.h"

namespace bench {
namespace {

template <typename... Args>
std::string format(const char* pattern, Args... args) {
  char line[512];
  std::snprintf(line, sizeof line, pattern, args...);
  return line;
}

// Runs the work in steps, each called through a function object as the
// page's event loop calls the game. The page's engine moves a function to
// its optimising tier only for the calls after, never within a call that
// is already running, so one long loop in a single call would be timed at
// its baseline tier throughout: the game never works that way.
[[gnu::noinline]] void inSteps(int steps, const std::function<void()>& step) {
  for (int i = 0; i < steps; ++i) step();
}

// The mean time of one call, after one call to warm up; -1 when a call did
// not do its work, so that no figure of a refused cast is reported.
template <typename Work>
double meanMs(Battle& b, Work work, int runs) {
  bool done = work(b);
  auto start = now();
  for (int i = 0; i < runs; ++i) done = work(b) && done;
  double ms = msSince(start) / runs;
  return done ? ms : -1;
}

}  // namespace

std::string drawsWork() {
  const int steps = 1000, perStep = 10000, n = steps * perStep;
  double sum = 0;
  auto start = now();
  core::withSeed(42, [&] {
    inSteps(steps, [&] {
      for (int i = 0; i < perStep; ++i) sum += core::nextRandom();
    });
  });
  double ms = msSince(start);
  return format("{\"draws\": %d, \"ms\": %.3f, \"checksum\": %.6f}", n, ms, sum);
}

std::string textWork() {
  auto start = now();
  const text::Language& en = text::english();  // the start-up read
  double firstLoadMs = msSince(start);
  double bestLoadMs = firstLoadMs;
  for (int i = 0; i < 5; ++i) {
    auto again = now();
    text::Language copy = text::loadEnglishTable();
    double ms = msSince(again);
    if (ms < bestLoadMs) bestLoadMs = ms;
  }

  const text::Params params[] = {
      {{"error", "network"}},
      {{"name", "Ann"}},
      {{"count", 3}, {"number", "three"}, {"name", "rat"}},
      {{"floor", 3}},
      {{"name", "Grak"}, {"race", "orc"}},
  };
  const char* keys[] = {"speech.status.synthFailed", "velmound.queensRingWorn", "oubliette.wardens.courtKind",
                        "velmound.fellTitle", "magic.changedInto"};
  const int steps = 1000, perStep = 1000, n = steps * perStep;
  size_t chars = 0;
  int next = 0;
  start = now();
  inSteps(steps, [&] {
    for (int i = 0; i < perStep; ++i, next = (next + 1) % 5) chars += text::text(keys[next], params[next]).size();
  });
  double lookupMs = msSince(start);

  return format(
      "{\"families\": %u, \"firstLoadMs\": %.3f, \"loadMs\": %.3f, \"lookups\": %d, \"lookupMs\": %.3f, "
      "\"lookupsPerSecond\": %.0f, \"nsPerLookup\": %.1f, \"chars\": %lu}",
      static_cast<unsigned>(en.table.size()), firstLoadMs, bestLoadMs, n, lookupMs, n / (lookupMs / 1000),
      lookupMs * 1e6 / n, static_cast<unsigned long>(chars));
}

std::string databaseWork() {
  auto start = now();
  auto first = db::loadGameDatabase(embeddedFile);
  double databaseMs = msSince(start);
  auto templates = db::parseMonsterTemplates(*embeddedFile("monsters/monsters.json"));
  double firstMs = msSince(start);

  const int runs = 20;
  size_t rows = 0;
  start = now();
  for (int i = 0; i < runs; ++i) {
    rows += db::loadGameDatabase(embeddedFile).SkillDistro.size();
    rows += db::parseMonsterTemplates(*embeddedFile("monsters/monsters.json")).size();
  }
  double averageMs = msSince(start) / runs;
  return format(
      "{\"firstLoadMs\": %.3f, \"firstDatabaseMs\": %.3f, \"averageLoadMs\": %.3f, \"templates\": %lu, \"rows\": %lu}",
      firstMs, databaseMs, averageMs, static_cast<unsigned long>(templates.size()),
      static_cast<unsigned long>(rows + first.JobRaces.size()));
}

std::string battleWork() {
  double blizzardMs = 0, lightningMs = 0, healMs = 0, whirlwindMs = 0, readingMs = 0, hooksMs = 0;
  core::withSeed(3, [&] {
    Battle six(6);
    blizzardMs = meanMs(six, castOnGroup<magic::MagicBlizzard>, 2000);
    lightningMs = meanMs(six, castOnGroup<magic::MagicLightning>, 500);
    healMs = meanMs(six, healSelf, 2000);
  });
  core::withSeed(5, [&] {
    Battle eight(8);
    arm(*eight.hero);
    whirlwindMs = meanMs(eight, sweep, 500);
  });
  core::withSeed(5, [&] {
    Battle two(2);
    giveSkill(*two.hero, SkillType::Clairvoyance, 5);
    // Bosses, whom no card claims outright, so every reading runs to its fifth card.
    for (const auto& f : two.foes) f->challenge = ChallengeType::Boss;
    readingMs = meanMs(two, reading, 500);
  });
  core::withSeed(7, [&] {
    Battle six(5);
    givePassives(six);
    six.restore();
    constexpr int kBlows = 5000;
    blowHooks(six);
    auto start = now();
    for (int i = 0; i < kBlows; ++i) blowHooks(six);
    hooksMs = msSince(start) / kBlows;
  });
  core::resetGlobals();
  return format(
      "{\"blizzardMs\": %.5f, \"lightningMs\": %.5f, \"healMs\": %.5f, \"whirlwindMs\": %.5f, \"readingMs\": %.5f, "
      "\"passiveHooksMs\": %.6f}",
      blizzardMs, lightningMs, healMs, whirlwindMs, readingMs, hooksMs);
}

// Ten voices over an open floor of 25 x 25 tiles, one room per tenth of it,
// each of whose features sounds: measuring them by walking steps from a
// cell, and a step's update when the party has not moved.
std::string soundscapeWork() {
  auto floor = openSoundingFloor();
  audio::SoundEngine engine(audio::soundBank(), [] { return 0.5; });
  engine.unlock();
  audio::Soundscape scape(engine, [] { return 0.5; });
  game::FloorSoundscape face(floor);
  scape.enter(face);
  constexpr int kMeasures = 2000, kUpdates = 20000;
  auto start = now();
  for (int i = 0; i < kMeasures; ++i) scape.measure(face, {i % 25, 12});
  double measureMs = msSince(start) / kMeasures;
  scape.update(face, {12, 12}, 0);
  start = now();
  for (int i = 0; i < kUpdates; ++i) scape.update(face, {12, 12}, 1.0 / 60);
  double updateMs = msSince(start) / kUpdates;
  size_t voices = scape.voices().size();
  scape.stop();
  game::setFeatureSoundHook(nullptr);
  return format("{\"measureMs\": %.5f, \"updateMs\": %.6f, \"voices\": %lu}", measureMs, updateMs,
                static_cast<unsigned long>(voices));
}

std::optional<std::string> seededWork(std::string_view name) {
  if (name == "draws") return drawsWork();
  if (name == "text") return textWork();
  if (name == "database") return databaseWork();
  if (name == "battle") return battleWork();
  if (name == "soundscape") return soundscapeWork();
  return std::nullopt;
}

}  // namespace bench
