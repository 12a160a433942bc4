/*
 * Makes random names by joining drawn pieces. A first name is four parts, each drawn from the
 * rules of its part type; a family name is one word from each of two lists. Nothing is remembered
 * between names, so the same name can come up again. The result depends on the order of draws.
 */
#include "content/names.h"

#include "core/random.h"

namespace core {

namespace {

struct WordLists {
  std::vector<std::string> first;
  std::vector<std::string> second;
};

// Types without lists of their own, including the None that getLastName passes, share the default
// lists.
const WordLists& listsFor(NameType type) {
  static const WordLists kDefault{
      {"Strong", "Red", "Crag", "Lift", "Break", "Crush", "Stomp", "Black", "Blood", "Trench"},
      {"Mountain", "Blade", "Sword", "Rock", "Stone", "Steel", "Wound"}};
  static const WordLists kHumanGood{
      {"Bright", "Silver", "White", "Just", "Brave", "Kind", "Gold", "Shiny"},
      {"Knight", "Champion", "Hero", "Justice", "Defender", "Protector", "Helper", "Friend"}};
  static const WordLists kAnimalK9{
      {"Black", "Silver", "Fury", "Sharp", "Wolf", "Prowl", "Grey", "Red"},
      {"Paw", "Tail", "Snarl", "Growl", "Teeth", "Tooth", "Paws", "Bark", "Howl"}};
  switch (type) {
    case NameType::HumanGood: return kHumanGood;
    case NameType::AnimalK9: return kAnimalK9;
    default: return kDefault;
  }
}

// The draw comes before the empty check, so each part asks for one number. The upper bound is
// exclusive: 21 consonants give an index from 0 to 20.
std::string partOf(const NameRuleSet& set, NamePartType type) {
  auto rules = set.rulesOf(type);
  int32_t i = randomInt(0, static_cast<int32_t>(rules.size()));
  // A part type without rules contributes nothing (the pattern never asks
  // for one).
  if (rules.empty()) return {};
  return rules[static_cast<size_t>(i)]->body;
}

}  // namespace

// The pointers lead into this set's own vector and hold until it is changed or destroyed.
std::vector<const NameRule*> NameRuleSet::rulesOf(NamePartType type) const {
  std::vector<const NameRule*> out;
  for (const auto& r : rules)
    if (r.type == type) out.push_back(&r);
  return out;
}

const NameRuleSet& NameGenerator::rules() {
  static const NameRuleSet kRules = [] {
    NameRuleSet set;
    set.family = NameFamily::Good;
    for (char c : std::string_view("bcdfghjklmnpqrstvwxyz")) set.rules.push_back({std::string(1, c), NamePartType::C});
    for (char c : std::string_view("aeiou")) set.rules.push_back({std::string(1, c), NamePartType::V});
    for (const char* e : {"ton", "man", "la", "elle", "er", "sh", "at", "ar", "ch", "th", "na", "or", "ter", "ron",
                          "mon", "og", "on", "ag", "el"})
      set.rules.push_back({e, NamePartType::Ending});
    return set;
  }();
  return kRules;
}

// For example, "k", "a", "r" and "ton" become "Karton".
std::string NameGenerator::getName() {
  const NameRuleSet& set = rules();
  std::string name;
  for (NamePartType part : {NamePartType::C, NamePartType::V, NamePartType::C, NamePartType::Ending})
    name += partOf(set, part);
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

std::string NameGenerator::getLastName() { return getLastNameOfType(NameType::None); }

// "Red" and "Blade" give "RedBlade".
std::string NameGenerator::getLastNameOfType(NameType type) {
  const WordLists& lists = listsFor(type);
  std::string first = pick(lists.first).value_or("");
  std::string second = pick(lists.second).value_or("");
  return first + second;
}

// Both names are drawn before any setter runs, first name first, so code in the actor can't change
// the draws. The named mark is set last, when both names are in place.
void NameGenerator::nameActor(NameableActor& actor, NameType type) {
  std::string first = getName();
  std::string last = getLastNameOfType(type);
  actor.setFirstName(std::move(first));
  actor.setLastName(std::move(last));
  actor.setNamed(true);
}

}  // namespace core
