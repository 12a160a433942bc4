/*
 * Registers two page actions, one that puts a new hero into a condition and one that lets time run
 * over it. Afflicting wires the actor and magic entries, builds the hero, applies a condition
 * template and hands the result to the shared spell tracker, which advancing then moves on. The
 * hero sits in one static slot, so a later affliction takes its place.
 */
#include "magic/page_tests.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "content/game_database.h"
#include "core/bounded_json.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "items/material.h"
#include "magic/magic_deps.h"
#include "magic/magic_wiring.h"
#include "magic/petrify.h"
#include "magic/poison.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"
#include "page/callbacks.h"
#include "page/testing.h"

namespace magic {

namespace {

// Holds the latest hero between page calls; the reset hook below empties it.
std::shared_ptr<actors::Actor>& afflicted() {
  static std::shared_ptr<actors::Actor> a;
  return a;
}
const core::ResetHook kReset([] { afflicted().reset(); });

// An entry nobody has filled answers nothing and does nothing.
template <typename R, typename... Args>
void inert(core::LateBound<R(Args...)>& entry) {
  if (!entry.wired()) entry.set([](Args...) { return R(); });
}

void wireWithoutParty() {
  actors::loadActorTables();
  actors::wireActorDeps();
  wireMagicDeps();
  wireConditionMakers();
  actors::wireDeathItemsToNothing();
  MagicDeps& m = magicDeps();
  if (!m.allMaterials.wired())
    m.allMaterials.set([] {
      std::vector<std::shared_ptr<items::Material>> all;
      for (const auto& row : db::gameDatabase().MaterialMaster) all.push_back(items::materialFromRow(row));
      return all;
    });
  inert(m.makeStatue), inert(m.getPlayerLocationInventory);
  inert(seams().inventoryAdd);
}

void afflict(const std::string& argument) {
  nlohmann::ordered_json record = core::parseBoundedJson(argument);
  if (!record.is_object()) throw std::runtime_error("afflictHero: the argument must be a record");
  std::string kind = record.value("condition", std::string("poison"));
  if (kind != "poison" && kind != "petrify") throw std::runtime_error("afflictHero: no condition " + kind);
  // Wiring waits until the argument has been checked, so a bad record throws before anything is
  // wired or built.
  wireWithoutParty();
  double seed = record.value("seed", 1.0);
  // The building and the affliction both run under the seed, so their seeded draws repeat for the
  // same record.
  core::withSeed(seed, [&] {
    auto hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
    hero->setIsPlayerCharacter(true);
    hero->named = true;
    hero->firstName_ = record.value("name", std::string("Ann"));
    std::string at = record.value("part", std::string(kind == "poison" ? "Left Hand" : "Torso"));
    // Stays null when no part has the asked name; the condition is then applied without a part.
    std::shared_ptr<actors::Part> part;
    for (const auto& p : hero->body)
      if (p->name == at) part = p;
    std::shared_ptr<ConditionMold> tmpl;
    if (kind == "poison") {
      tmpl = std::make_shared<ConditionPoison>();
      // Replaces the constructor's 1000, because applyToPart() takes the duration from the
      // template.
      tmpl->baseDuration = 800;
    } else {
      tmpl = std::make_shared<ConditionPetrify>();
      tmpl->activeTurns = record.value("turns", 4);
    }
    // A null result, as after a resisted affliction, leaves nothing to track.
    if (auto made = tmpl->applyToPart(hero, part, tmpl)) spellTracker().trackCondition(made);
    afflicted() = hero;
  });
}

void advance() {
  SpellTracker& t = spellTracker();
  t.explorationStep();
  // 100 units match the poison's frequency.
  t.update(false, 100);
}

}  // namespace

void exposeToPageTests() {
  page::setTestingAction("afflictHero", [](const std::string& argument) {
    page::runGuarded([&] { afflict(argument); });
  });
  page::setTestingAction("advanceTracker", [](const std::string&) { page::runGuarded([] { advance(); }); });
}

}  // namespace magic
