// The template document reader on broken documents: each fault gives its
// error text, never a crash or a silent zero.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/json_fields.h"
#include "content/monster_document.h"
#include "core/embedded.h"

namespace {

using nlohmann::ordered_json;

// The embedded document cut to one template (the Cockatrice, whose beak
// carries an effect), changed by edit.
std::string documentWith(const std::function<void(ordered_json&)>& edit) {
  // Starting from the embedded document keeps everything outside the edit as it is, so the error
  // can be traced to the edit alone.
  ordered_json doc = ordered_json::parse(*embeddedFile("monsters/monsters.json"));
  ordered_json one;
  // The templates are searched by name and the last match is kept. With no match, one stays null
  // and the edit would work on a null value.
  for (auto& t : doc["templates"])
    if (t["monsterTypeName"] == "Cockatrice") one = t;
  edit(one);
  // The inner pair starts with a string, so nlohmann reads it as key and value and builds a
  // record. array() is spelled out to make sure the template sits in a list.
  return ordered_json{{"templates", ordered_json::array({one})}}.dump();
}

// Turns the outcome into text so that one comparison covers both ways it can end. Only DataError
// is caught: any other exception escapes and fails the test, so a fault has to be reported by the
// reader itself.
std::string errorOf(const std::string& text) {
  try {
    db::parseMonsterTemplates(text);
  } catch (const db::DataError& e) {
    return e.what();
  }
  return "no error";
}

// The control for the fault cases: if the untouched template did not read, their errors would
// prove nothing about the edits.
TEST(MonsterDocument, TheUnchangedTemplateReads) {
  auto rows = db::parseMonsterTemplates(documentWith([](ordered_json&) {}));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].monsterType, MonsterType::Cockatrice);
}

TEST(MonsterDocument, FaultsGiveTheirErrorTexts) {
  struct Case {
    // Shown when a case fails, since the error texts alone may not tell which edit was made.
    const char* what;
    std::function<void(ordered_json&)> edit;
    const char* error;
  };
  // Each message names the place as well as the field, down to a nested record such as template
  // 1.massRange or bodyWeapons[0]. 1e10 passes as a whole number although it is written with an
  // exponent, and fails only on its range, while 1.5 is refused for its fraction.
  const Case cases[] = {
      {"unknown condition class",
       [](ordered_json& t) { t["bodyWeapons"][0]["bodyItem"]["body"][0]["effect"]["condition"] = "ConditionBurn"; },
       "monsters.json: unknown condition class ConditionBurn"},
      {"unknown class in attack effects",
       [](ordered_json& t) { t["attackEffects"] = ordered_json::array({{{"condition", "Fire"}, {"procChance", 0}}}); },
       "monsters.json: unknown condition class Fire"},
      {"missing field", [](ordered_json& t) { t.erase("hpMaxRange"); },
       "monsters.json: template 1: field hpMaxRange is missing"},
      {"missing bound", [](ordered_json& t) { t["massRange"].erase("y"); },
       "monsters.json: template 1.massRange: field y is missing"},
      {"wrong type", [](ordered_json& t) { t["canFly"] = "yes"; },
       "monsters.json: template 1: field canFly must be true or false"},
      {"text for a number", [](ordered_json& t) { t["baseDangerLevel"] = "10"; },
       "monsters.json: template 1: field baseDangerLevel must be a number"},
      {"not a member", [](ordered_json& t) { t["bodyType"] = 99; },
       "monsters.json: template 1: field bodyType is 99, not a member of BodyType"},
      {"list of non-members", [](ordered_json& t) { t["allies"] = ordered_json::array({6, 40}); },
       "monsters.json: template 1: field allies must list members of GroupType"},
      {"list member beyond any integer", [](ordered_json& t) { t["allies"] = ordered_json::array({1e10}); },
       "monsters.json: template 1: field allies must list members of GroupType"},
      {"whole number beyond its range", [](ordered_json& t) { t["bonusLevelsAtCreation"] = 1e10; },
       "monsters.json: template 1: field bonusLevelsAtCreation is 10000000000, out of range"},
      {"weapon field", [](ordered_json& t) { t["bodyWeapons"][0].erase("timeUsed"); },
       "monsters.json: template 1.bodyWeapons[0]: field timeUsed is missing"},
      {"sound event", [](ordered_json& t) { t["sounds"]["attack"]["cue"] = 3; },
       "monsters.json: template 1.sounds.attack: field cue must be a text or null"},
      {"alternation without a second cue", [](ordered_json& t) { t["sounds"]["struck"]["alternate"] = true; },
       "monsters.json: template 1.sounds.struck: field alternateCue must name a cue when alternate is set"},
      {"fractional whole range", [](ordered_json& t) { t["damageRange"]["lower"] = 1.5; },
       "monsters.json: template 1.damageRange: field lower must be a whole number"},
  };
  // Every edit gets a freshly parsed template, so faults do not add up from case to case.
  for (const auto& c : cases) EXPECT_EQ(errorOf(documentWith(c.edit)), c.error) << c.what;
  // These faults lie outside any template, so their messages carry no template number. "[]" is
  // valid JSON and is refused only for its shape.
  EXPECT_EQ(errorOf("{\"templates\": 3}"), "monsters.json: field templates must be a list");
  EXPECT_EQ(errorOf("[]"), "monsters.json: must be a record");
  EXPECT_EQ(errorOf("{\"templates\": ["), "monsters.json: not valid JSON");
  // Written as raw text because a parsed record holds a key only once, so documentWith could not
  // produce the repetition.
  EXPECT_EQ(errorOf(R"({"templates": [{"canFly": true, "canFly": false}]})"),
            R"(monsters.json: the key "canFly" appears twice in templates[0])");
}

TEST(MonsterDocument, AMissingDelayTakesTheDefaultAndRangesStayAsWritten) {
  auto rows = db::parseMonsterTemplates(documentWith([](ordered_json& t) {
    t["sounds"]["attack"].erase("delay");          // no delay given: 250
    t["damageRange"] = {{"lower", 9}, {"upper", 3}};  // the wrong way round: kept as given
    t["massRange"] = {{"x", 80}, {"y", 20}};
    t["goldRange"] = nullptr;
    t["floorRange"] = nullptr;
  }));
  const auto& r = rows[0];
  // The template's own delay is 600, so 250 can only come from the default.
  EXPECT_EQ(r.sounds.attack.delay, 250);
  // 9 to 3 is neither swapped nor refused. Drawing from such a range has to cope with the order.
  EXPECT_EQ(r.damageRange, core::IntRange(9, 3));
  EXPECT_EQ(r.massRange, db::PairRange(80, 20));
  // An explicit null reads as no range at all, not as 0 to 0.
  EXPECT_FALSE(r.goldRange);
  EXPECT_FALSE(r.floorRange);
  // A document without templates is valid and gives no rows.
  EXPECT_TRUE(db::parseMonsterTemplates("{\"templates\": []}").empty());
}

}  // namespace
