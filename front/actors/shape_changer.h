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
};

class ShapeChanger {
 public:
  static constexpr const char* saveClass = "ShapeChanger";

  // Keeps the actor's hit-point ratio, racial abilities and skills and a
  // phantom copy of its own shape (with its own id).
  ShapeChanger(std::shared_ptr<Actor> actor, MonsterType target, double damageScale, double attributesScale,
               ShapeChangeOptions options = {});

  void change();
  void revert();

  std::shared_ptr<Actor> actor;
  MonsterType target;
  double damageScale;
  double attributesScale;
  ShapeChangeOptions options;
  double entryHPRatio = 1;
  Abilities keptAbilities;
  SkillMap keptSkills;
  std::shared_ptr<Actor> originalShape;

 private:
  void restoreWounds(double ratio);
  void freeRacialAbilitiesIfJobless();
};

// The battle-list name after a change of shape: the entry's old name at its
// start is replaced by the new name; without it, the new name alone.
std::string battleNameAfterChange(const std::string& entry, const std::string& oldName, const std::string& newName);

}  // namespace actors
