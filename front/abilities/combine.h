#pragma once
// Combine: a side's living members melt into one entity that fights for
// a few turns and then splits back, each member returning with the
// entity's share of health, or dying with it. The health above the death
// threshold is what carries over both ways.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "abilities/technique.h"
#include "combat/combatant.h"

namespace abilities {

inline constexpr int32_t COMBINE_TURNS = 5;
inline constexpr double COMBINE_FURY_HEALTH = 0.5;

// The share of the hit points above the death threshold, in [0, 1]; 0
// when the actor has none above it.
double healthAboveThreshold(const actors::Actor& actor);
// Sets the actor's hit points, and those of every usable part, to that
// share above the threshold.
void setHealthAboveThreshold(actors::Actor& actor, double fraction);

class AbilityCombine : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityCombine";
  AbilityCombine();

  struct Side {
    bool friendly = false;
    std::vector<std::shared_ptr<combat::Combatant>>* entries = nullptr;
    ActorList members;  // living, not turned
  };
  static Side sideOf(combat::Encounter& battle, const actors::Actor& actor);

  std::string entityName;
  bool fury = false;
  ActorPtr entity;
  ActorList entityMadeFrom;
  std::vector<std::shared_ptr<combat::Combatant>> combatantsRemoved;

  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  // Splits the entity back into its members.
  void remove() override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityCombine>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("entityName", self.entityName);
    v("fury", self.fury);
    v("entity", self.entity);
    v("entityMadeFrom", self.entityMadeFrom);
    v("combatantsRemoved", self.combatantsRemoved);
  }

 private:
  ActorPtr makeEntity(const ActorPtr& from, const ActorList& members) const;
};

}  // namespace abilities
