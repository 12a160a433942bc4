#pragma once
// Random names: first names from one rule set (consonant, vowel, consonant,
// ending), family names from word lists chosen by name type, and the titles
// of named weapons, made as first names are.
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"

namespace core {

struct NameRule {
  std::string body;
  NamePartType type{};
};

struct NameRuleSet {
  NameFamily family{};
  std::vector<NameRule> rules;
  // The rules of one part type, in set order.
  std::vector<const NameRule*> rulesOf(NamePartType type) const;
};

// What the generator names: the actor code implements this.
class NameableActor {
 public:
  virtual ~NameableActor() = default;
  virtual void setFirstName(std::string name) = 0;
  virtual void setLastName(std::string name) = 0;
  virtual void setNamed(bool named) = 0;
};

class NameGenerator {
 public:
  // The one rule set (family Good): 21 consonants, 5 vowels, 19 endings.
  static const NameRuleSet& rules();
  // Consonant, vowel, consonant, ending, one randomInt draw each, first
  // letter upper-cased.
  static std::string getName();
  static std::string getWeaponName() { return getName(); }
  // A word of each list, one pick each, joined without a space.
  static std::string getLastName();
  static std::string getLastNameOfType(NameType type);
  // First name, then family name of the type; marks the actor named.
  static void nameActor(NameableActor& actor, NameType type);
};

}  // namespace core
