#pragma once
// The actor module set up as in actor tests, the magic module wired as
// the game wires it, and the magic module's seams filled with small
// stand-ins that record what they were asked: the loss of a part makes it
// useless (and kills through a fatal part), killing marks the actor dead
// and killed.
#include <memory>
#include <string>
#include <vector>

#include "actors/actor_fixture.h"
#include "actors/monster_template.h"
#include "magic/condition_mold.h"
#include "magic/magic_deps.h"
#include "magic/magic_wiring.h"
#include "magic/seams.h"
#include "magic/spell_tracker.h"

class MagicTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    magic::wireMagicDeps();
    magic::wireConditionMakers();
    magic::Seams& s = magic::seams();
    s.mayTakeDamage.set([this](const actors::Actor& a) { return !unharmed || &a != unharmed.get(); });
    s.removeFromDamage.set([this](actors::Actor& a, const std::shared_ptr<actors::Part>& p, bool severed) {
      p->useless = true;
      p->severed = severed;
      if (p->fatal) a.dead = true;
      lost.push_back(p);
    });
    s.kill.set([this](const std::shared_ptr<actors::Actor>& a) {
      a->dead = a->killed = true;
      killed.push_back(a);
    });
    s.recordConditionDeath.set([this](actors::Actor& a, const std::shared_ptr<magic::ConditionMold>& c) {
      deaths.push_back({&a, c});
    });
    s.inventoryAdd.set([](const std::shared_ptr<items::Inventory>&, const std::shared_ptr<items::Item>&) {});
    s.delayCondition.set([this](combat::Encounter*, const std::shared_ptr<magic::ConditionMold>& c) {
      delayed.push_back(c);
    });
  }

  magic::SpellTracker& tracker() { return magic::spellTracker(); }

  // An effect of one type and amount on the targets.
  static std::shared_ptr<magic::SpellEffect> effectOf(SpellEffectType type, double amount, double duration,
                                                      std::vector<std::shared_ptr<actors::Actor>> targets) {
    auto e = std::make_shared<magic::SpellEffect>();
    e->id = magic::nextSpellId();
    e->name = "Test Effect";
    e->effects.set(type, amount);
    e->duration = duration;
    e->targets = std::move(targets);
    return e;
  }
  // Puts the condition on the actor under the effect and tracks it.
  template <typename C>
  std::shared_ptr<C> track(std::shared_ptr<C> c, const std::shared_ptr<actors::Actor>& on,
                           std::shared_ptr<magic::SpellEffect> e) {
    c->target = on;
    c->effect = std::move(e);
    tracker().trackCondition(c);
    return c;
  }

  std::shared_ptr<actors::Actor> unharmed;  // mayTakeDamage answers no for it
  std::vector<std::shared_ptr<actors::Part>> lost;
  std::vector<std::shared_ptr<actors::Actor>> killed;
  struct Death {
    actors::Actor* actor;
    std::shared_ptr<magic::ConditionMold> condition;
  };
  std::vector<Death> deaths;
  std::vector<std::shared_ptr<magic::ConditionMold>> delayed;
};
