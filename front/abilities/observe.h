#pragma once
// Observe: the wanderer studies a species of the foes, hears what it is
// weak to, resists and could teach, and from then on may learn the racial
// abilities it sees that species use.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "abilities/technique.h"

namespace abilities {

inline constexpr std::array<AbilityId, 14> OBSERVABLE_ABILITIES = {
    AbilityId::SubDivide, AbilityId::BreatheFire, AbilityId::Combine,  AbilityId::Hide,
    AbilityId::Confusion, AbilityId::Berzerk,     AbilityId::Haste,    AbilityId::Web,
    AbilityId::FireBolt,  AbilityId::Lightning,   AbilityId::RockFall, AbilityId::Surge,
    AbilityId::Heal,      AbilityId::Regeneration};
struct ObserveLearning {
  double chance = 0.4;
  double chancePerRank = 0.15;
};
inline constexpr ObserveLearning OBSERVE_LEARNING{};
inline constexpr std::array<Element, 7> OBSERVE_ELEMENTS = {Element::Fire, Element::Water,  Element::Earth, Element::Sky,
                                                           Element::Holy, Element::Unholy, Element::Ice};

bool isObservable(AbilityId id);

class AbilityObserve : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityObserve";
  AbilityObserve();
  MonsterType studying = MonsterType::Unspecified;
  std::string studyingName;
  std::optional<std::string> chosenObservation;  // never read
  // The battle of the current use; never saved.
  combat::Encounter* stage = nullptr;

  // The AI never observes.
  bool shouldNotBeUsed(combat::Encounter* battle) override {
    (void)battle;
    return true;
  }
  // The one stage: the species of the living foes.
  std::shared_ptr<menus::Menu> getMenuAtStage(int32_t stage, combat::Encounter* battle) override;
  // Pays, then studies the chosen species.
  void finalize(const menus::MenuItem& selection) override;
  void study(MonsterType race, const std::string& raceName, combat::Encounter* battle);
  // The lines a look at these actors gives: weaknesses, resistances and
  // what could be learned from them.
  static std::vector<std::string> glance(const ActorList& actors);
  double learningChance() const;
  bool canLearnFrom(const actors::Actor& user, const magic::AbilityMold& ability);
  void onAbilityUsed(combat::Encounter* battle, const combat::EncounterEventArgs& args) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityObserve>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("studying", self.studying);
    v("studyingName", self.studyingName);
    v("chosenObservation", self.chosenObservation);
  }

 private:
  // Whether a species is studied; a studied type the game has no template
  // for (a damaged save) ends the study quietly.
  bool studies();
  std::shared_ptr<AbilityObserve> ownObserve() const;
};

}  // namespace abilities
