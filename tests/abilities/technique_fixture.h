#pragma once
// A battle for techniques: bare heroes and foes given jobs, skills and
// weapons, the hero's turn under way, a recorder of the blows struck, and
// draws that all give one value so that every turn cost is exact.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "actors/job.h"
#include "actors/race.h"
#include "actors/skill.h"
#include "combat/combat_fixture.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "support/test_item_maker.h"

// Every draw gives the value until the guard goes.
class SameDraws {
 public:
  explicit SameDraws(double value) : value_(value), previous_(core::detail::installedGenerator()) {
    generator_ = [this] { return value_; };
    core::detail::installGenerator(&generator_);
  }
  ~SameDraws() { core::detail::installGenerator(previous_); }
  SameDraws(const SameDraws&) = delete;
  SameDraws& operator=(const SameDraws&) = delete;

 private:
  double value_;
  core::Generator generator_;
  core::Generator* previous_;
};

class TechniqueTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    // Weapon names read the open menu, which the game fills; in these
    // battles none is open.
    items::itemDeps().activeMenu.set([] { return std::shared_ptr<menus::Menu>(); });
  }
  static void giveSkill(const std::shared_ptr<actors::Actor>& a, SkillType type, int32_t level) {
    auto s = std::make_shared<actors::Skill>();
    s->type = type;
    s->level = level;
    a->race->skills.set(type, s);
  }
  static void giveJob(const std::shared_ptr<actors::Actor>& a, JobType type) {
    auto j = std::make_shared<actors::Job>();
    j->type = type;
    a->job = {j};
  }
  template <typename T>
  static std::shared_ptr<T> on(const std::shared_ptr<actors::Actor>& a) {
    auto t = std::make_shared<T>();
    t->host = a;
    return t;
  }
  static items::ItemPtr sword() {
    return TestItemMaker::weaponOf(WeaponType::ShortSword, 1, MonsterType::Human, MaterialType::Iron,
                                   PieceType::Blade, 6, 0.5);
  }
  static items::ItemPtr bow() {
    auto b = TestItemMaker::weaponOf(WeaponType::ShortBow, 1, MonsterType::Human, MaterialType::Ash,
                                     PieceType::Shaft, 8, 0.75);
    b->usesAmmo = true;
    b->ammoType = StackType::Arrow;
    return b;
  }
  // A battle begun, with the turn of `turnOf` under way and every blow
  // (before it is struck) counted by its defender.
  std::unique_ptr<combat::Encounter> turn(const combat::ActorList& heroes, const combat::ActorList& foes,
                                          const std::shared_ptr<actors::Actor>& turnOf) {
    auto e = battle(heroes, foes);
    e->initialize();
    for (const auto& c : e->turnBasedQueue.combatants)
      if (c->fighter == turnOf) e->turnBasedQueue.currentCombatant = c;
    e->beforeAttackHandlers.push_back(
        [this](combat::Encounter&, const combat::EncounterEventArgs& a) { struck.push_back(a.target); });
    return e;
  }
  int32_t delayOf(combat::Encounter& e) const { return e.currentCombatant()->delay; }
  static magic::AbilityAttributes aim(combat::Encounter& e, const std::shared_ptr<actors::Actor>& actor,
                                      const std::shared_ptr<actors::Actor>& target) {
    magic::AbilityAttributes a;
    a.encounter = &e;
    a.actingActor = actor;
    a.target = target;
    a.location = BodyLocation::None;
    return a;
  }
  size_t blowsAt(const std::shared_ptr<actors::Actor>& a) const {
    return static_cast<size_t>(std::count(struck.begin(), struck.end(), a));
  }
  bool said(const std::string& line) const { return std::find(spoken.begin(), spoken.end(), line) != spoken.end(); }

  std::vector<std::shared_ptr<actors::Actor>> struck;
};
