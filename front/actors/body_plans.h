#pragma once
// The seventeen body plans (data/actors/bodyPlans.json): for each body type
// the parts of a body in order, each with its share of the body's mass and
// hit points, where it can be hit, its slot, its flags, balance and
// coordination, its parent and the parts lost with it. A plan's parts share
// one material, named after the race.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/part.h"
#include "core/enums.h"

namespace actors {

struct PartPlan {
  std::string name;
  BodyPartType type = BodyPartType::None;
  double massShare = 0;
  double hpShare = 0;
  BodyLocation location = BodyLocation::Random;
  WearType wearType = WearType::None;
  bool canWield = false, canWear = false, fatal = false, severable = false, rigid = false, wearsParent = false,
       defaultTarget = false;
  double balance = 0;
  double coordination = 0;
  std::string parent;  // empty: none
  std::vector<std::string> connectedTo;
  std::vector<BodyWeaponType> bodyWeaponTypes;
};

struct BodyPlan {
  BodyType bodyType = BodyType::Unspecified;
  std::string materialKey;  // the text that names the body's material, with {race}
  double hardness = 1;
  double hpTotal = 1;  // the hit-point shares add up to this
  std::vector<PartPlan> parts;
};

// Reads a plans document; a malformed one throws db::DataError naming the
// file, the plan and the field (an unknown member or field, a parent or a
// connected part outside the plan, shares that do not add up).
std::vector<BodyPlan> parseBodyPlans(std::string_view json);
// The embedded plans, read on first use.
const std::vector<BodyPlan>& bodyPlans();
// The plan of a body type, or null.
const BodyPlan* findBodyPlan(BodyType type);

// A new body of a plan for a race of that mass and hit-point maximum.
Body buildBody(const BodyPlan& plan, const std::string& race, double mass, double maxHP);
// The same by body type; a type without a plan throws "BodyType not found.".
Body bodyOfType(BodyType type, const std::string& race, double mass, double maxHP);
Body humanoidBody(const std::string& race, double mass, double maxHP);

// Gives every part the one material.
void setBodyMaterial(const std::shared_ptr<items::Material>& material, Body& parts);

}  // namespace actors
