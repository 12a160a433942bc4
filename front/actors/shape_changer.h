#pragma once
// A temporary change of shape: the actor becomes a creature of another
// species (a druid's animal form, a werecreature) and later changes back,
// keeping the share of its wounds across both changes.
#include <memory>
#include <optional>
#include <string>

#include "actors/job.h"
#include "core/enums.h"

namespace actors {

class Actor;

struct ShapeChangeOptions {
  bool scaleToHost = false;          // never weaker than the actor's own shape
  std::optional<double> hostHPScale;  // of the own shape's maximum (1 when absent)
  bool secondWind = false;            // the new shape starts unhurt

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("scaleToHost", self.scaleToHost);
    v("hostHPScale", self.hostHPScale);
    v("secondWind", self.secondWind);
  }
};

class ShapeChanger {
 public:
  static constexpr const char* saveClass = "ShapeChanger";

  // Keeps the actor's hit-point ratio, racial abilities and skills and a
  // phantom copy of its own shape (with its own id).
  ShapeChanger(std::shared_ptr<Actor> actor, MonsterType target, double damageScale, double attributesScale,
               ShapeChangeOptions options = {});
  // An unapplied change, for the save reader, which then reads every field.
  ShapeChanger() = default;

  void change();
  void revert();

  std::shared_ptr<Actor> actor;
  MonsterType target{};
  double damageScale = 1;
  double attributesScale = 1;
  ShapeChangeOptions options;
  double entryHPRatio = 1;
  Abilities keptAbilities;
  SkillMap keptSkills;
  std::shared_ptr<Actor> originalShape;

  // A shape changed during a battle is saved with the spell that changed it.
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("actor", self.actor);
    v("target", self.target);
    v("damageScale", self.damageScale);
    v("attributesScale", self.attributesScale);
    v("options", self.options);
    v("entryHPRatio", self.entryHPRatio);
    v("keptAbilities", self.keptAbilities);
    v("keptSkills", self.keptSkills);
    v("originalShape", self.originalShape);
  }

 private:
  void restoreWounds(double ratio);
  void freeRacialAbilitiesIfJobless();
};

// The battle-list name after a change of shape: the entry's old name at its
// start is replaced by the new name; without it, the new name alone.
std::string battleNameAfterChange(const std::string& entry, const std::string& oldName, const std::string& newName);

}  // namespace actors
