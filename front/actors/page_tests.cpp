/*
 * Registers a testing action that turns a JSON record into one actor and lets the game speak about
 * it. The registered callback runs makeAndSpeak inside a guard; that reads the record, sets up the
 * actor module, builds the actor under a seed, applies the name and then triggers the spoken
 * texts.
 */
#include "actors/page_tests.h"

#include <stdexcept>
#include <string>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "core/bounded_json.h"
#include "core/enum_names.h"
#include "core/random.h"
#include "page/callbacks.h"
#include "page/testing.h"
#include "speech/speech_manager.h"

namespace actors {

namespace {

// A missing key gives the fallback, but a key that is present must name a member, so a misspelt
// type throws instead of quietly becoming a human.
template <typename E>
E member(const nlohmann::ordered_json& record, const char* key, E absent) {
  if (!record.contains(key)) return absent;
  if (!record[key].is_string()) throw std::runtime_error(std::string("makeActor: ") + key + " must be a member name");
  auto m = enumFromName<E>(record[key].get<std::string>());
  if (!m) throw std::runtime_error(std::string("makeActor: no ") + key + " " + record[key].get<std::string>());
  return *m;
}

void makeAndSpeak(const std::string& argument) {
  nlohmann::ordered_json record = core::parseBoundedJson(argument);
  if (!record.is_object()) throw std::runtime_error("makeActor: the argument must be a record");
  MonsterType type = member(record, "type", MonsterType::Human);
  JobType job = member(record, "job", JobType::None);
  bool hero = record.value("hero", false);
  double seed = record.value("seed", 1.0);
  // The game sets the actor module up when it starts; until there is a
  // game, the action does it (both calls may be repeated).
  loadActorTables();
  wireActorDeps();
  // Body and job are made inside one seeded call, so the seed covers whatever either of them
  // draws.
  std::shared_ptr<Actor> actor = core::withSeed(seed, [&] {
    auto a = newBareActor(*monsterTemplate(type), hero);
    if (job != JobType::None) {
      a->job[0] = makeJob(job, true, a);
      a->job[0]->loadJobAbilities(a);
    }
    return a;
  });
  // A name that is not a string is ignored, unlike a bad type or job.
  if (record.contains("name") && record["name"].is_string()) {
    actor->named = true;
    actor->firstName_ = record["name"].get<std::string>();
  }
  actor->setIsPlayerCharacter(hero);
  speech::speechManager().speak(actor->describe());
  actor->describeStats();
  actor->vitalStatus();
  actor->describeExperience();
}

}  // namespace

void exposeToPageTests() {
  page::setTestingAction("makeActor", [](const std::string& argument) {
    page::runGuarded([&] { makeAndSpeak(argument); });
  });
}

}  // namespace actors
