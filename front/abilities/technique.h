#pragma once
// The base of every technique: an ability of a job or a species that is
// not a spell. Active techniques are paid with ability points once their
// own refusals are past and add their own turn cost to the combatant whose
// turn it is; passive ones answer the battle's events or the steps of
// exploring. A use runs on a fresh copy, so what one use sets stays with it.
#include <memory>
#include <string>
#include <vector>

#include "magic/ability_mold.h"
#include "text/params.h"

namespace abilities {

using ActorPtr = std::shared_ptr<actors::Actor>;
using ActorList = std::vector<ActorPtr>;

// The base attack's turn cost, in delay units before speed.
inline constexpr double BASE_ATTACK_DELAY_PENALTY = 100;

class Technique : public magic::AbilityMold {
 public:
  Technique();

  // Speaks a line of the string table.
  static void speak(const std::string& key, const text::Params& params = {});
  // The host, or null once it is gone.
  ActorPtr self() const { return host.lock(); }
  // The host's name, or nothing without one.
  std::string hostName() const;
  // Adds computeDelay (speed, base) to the combatant whose turn it is.
  static void addTurnCost(combat::Encounter* battle, double base);
  static ActorList living(const ActorList& actors);
  // The host's living friends and foes in the battle (empty outside one).
  ActorList livingFriends(combat::Encounter* battle) const;
  ActorList livingEnemies(combat::Encounter* battle) const;
  // The standard failures for this technique and its host.
  bool standardFailures(combat::Encounter* battle) const;
  // The AI's gate: the standard failures.
  bool shouldNotBeUsed(combat::Encounter* battle) override { return standardFailures(battle); }
  // A targeted use whose target is missing or has died since it was
  // chosen: refused with the shared line, nothing paid.
  bool refuseGoneTarget(const ActorPtr& target);

  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<Technique>(*this); }
};

// Sets the settings every active technique of a job shares.
void activeTechnique(magic::AbilityMold& a, const char* name, AbilityId id, JobType job, Disposition disposition,
                     EffectFamily family);

}  // namespace abilities
