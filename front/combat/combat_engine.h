#pragma once
// Works out one strike without touching the turn queue: reach, the hit
// chance and roll, deflection, dodging, where it lands, armour, knock-down,
// damage with every factor, shields, assassination and lodged shots. The
// battle applies and speaks the outcome.
#include "combat/attack_attributes.h"

namespace combat {

class Encounter;

class CombatEngine {
 public:
  AttackOutcome attack(AttackAttributes& attributes);
  // Whether a blow of that striking mass at the part knocks the defender
  // down (and how), spoken.
  static KnockState calculateMass(double mass, actors::Actor& defender, const actors::Part& part);
};

// Rounds toward zero, 0 for a value that is not finite and within the
// 32-bit range otherwise, so that no bad stat reaches an integer.
int32_t truncToInt(double value);
// The actor's resistance to the element; 1 when it has none recorded or
// the stored value is not finite.
double elementResistanceOf(const actors::Actor& actor, Element element);
// What the actor's gear adds against the element (its opposite's bonus
// less its own); 1 for no element.
double itemElementFactor(const actors::Actor& actor, Element element);
// A divisor that is never 0 or not finite.
double safeDivisor(double value, double floor);

}  // namespace combat
