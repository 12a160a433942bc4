// The saved classes declare their fields by their stored names: the names
// are part of the save format, spellings and underscores included, and
// values worked out from others are never stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/fortune_teller.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/ai.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/material.h"
#include "items/piece.h"
#include "magic/ability_mold.h"
#include "support/sim_page.h"

namespace {

// A visitor for a class's fields function, which calls it once per field with the stored name and
// the member. It keeps the names in call order and ignores the values, so it accepts a member of
// whatever type.
struct Names {
  std::vector<std::string> names;
  template <typename T>
  void operator()(const char* name, T&) {
    names.push_back(name);
  }
};

// Lists the stored names of T in the order T declares them. T must be default-constructible,
// because fields visits a real instance.
template <typename T>
std::vector<std::string> fieldsOf() {
  Names n;
  T instance;
  T::fields(n, instance);
  return n.names;
}

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

using SavedFields = SimPageTest;

// A renamed field would leave its value in existing saves unread, so the odd spellings are checked
// letter by letter. Correcting one in a class makes this test fail.
TEST_F(SavedFields, StoredNamesAreKeptAsTheyAreAndDerivedValuesAreNotStored) {
  struct Case {
    std::vector<std::string> fields;
    std::vector<std::string> stored;
    // Names that must not appear among the fields, most of them close to a stored one, such as
    // "mass" beside "mass_".
    std::vector<std::string> derived;
  };
  // One row per saved class. The lists are samples, not the full set of fields, so a new field
  // needs no change here unless its name is in the derived list. "class" is a C++ keyword, which
  // shows that a stored name need not equal its member's name.
  const Case cases[] = {
      {fieldsOf<actors::Actor>(),
       {"balanceTreshold", "firstName_", "strength_", "currentStrength", "fortune", "mass_", "currentMass_", "size_",
        "battleRow_", "isPlayerCharacter_", "record", "inv", "deathDetails"},
       {"name", "mass", "size", "firstName", "strength", "battleRow", "healthRatio"}},
      {fieldsOf<actors::Part>(), {"struckBY", "m", "massRatio", "hasBodyWeapon"}, {"displayName", "condition"}},
      {fieldsOf<actors::Skill>(), {"aquireCost", "initialLevel", "monsterSkill"}, {"spokenName", "description"}},
      {fieldsOf<actors::Race>(), {"monsterType_", "bonusSrength", "host"}, {"monsterType"}},
      {fieldsOf<actors::EventSound>(), {"cue_", "alternateCue", "firstCue", "lastPlayed"}, {"cue"}},
      {fieldsOf<actors::JobFortuneTeller>(), {"type", "awards", "trained", "deck"}, {"spokenName"}},
      {fieldsOf<magic::AbilityMold>(), {"class", "abilityID", "usedBy", "watchesAbilityUse"}, {"encounter"}},
      {fieldsOf<combat::AI>(), {"targetNPC", "personality", "hpWeight"}, {}},
      {fieldsOf<items::Item>(),
       {"id", "name_", "identifiedName", "identified_", "baseDamage_", "baseAccuracy_", "baseWorth_", "worth_", "body",
        "equippedBy", "parameters", "effectAdjectives", "expendible", "useSound"},
       {"name", "baseDamage", "baseAccuracy", "baseWorth", "worth", "identified", "keyItem", "nameOnly"}},
      {fieldsOf<items::Piece>(), {"m", "mass_", "perks", "identifiedName"}, {"mass"}},
      {fieldsOf<items::Material>(), {"makeUp", "usedInLeatherAndHides", "authoredOnly"}, {}},
      {fieldsOf<items::Inventory>(), {"items"}, {}},
      {fieldsOf<actors::Player>(),
       {"hero", "gold_", "totalGoldHandled", "floor_", "upstairCells", "postionBeforePort", "damageByFloor", "velmound"},
       {"gold", "floor", "players", "currentDungeon", "leader"}},
  };
  for (const Case& c : cases) {
    for (const auto& s : c.stored) EXPECT_TRUE(has(c.fields, s)) << s;
    for (const auto& d : c.derived) EXPECT_FALSE(has(c.fields, d)) << d;
    // Sorting brings equal names together, which is what adjacent_find needs to see a repeat. It
    // works on a copy, so the declared order in the row stays as it was.
    std::vector<std::string> sorted = c.fields;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a field is listed twice";
  }
  // Position counts here: the id has to be the first field visited.
  EXPECT_EQ(fieldsOf<actors::Actor>().front(), "id");
  // Unlike the rows above, this is the complete list in order, so adding or moving a sound fails
  // the test.
  EXPECT_EQ(fieldsOf<actors::EventSounds>(),
            (std::vector<std::string>{"struck", "broadcast", "attack", "encountered", "killed", "idle"}));
}

}  // namespace
