// The seventeen body plans: their data, the bodies built from them and the
// refusals of a malformed plans file.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "actor_fixture.h"
#include "actors/body_plans.h"
#include "core/enum_names.h"
#include "core/json_fields.h"

namespace {

using actors::Body;
using actors::bodyOfType;

using BodyPlanTest = ActorTest;

std::shared_ptr<actors::Part> named(const Body& body, const std::string& name) {
  // Gives the first part of that name, or null when there is none. Most callers use the result at
  // once, so a name must match the plan's spelling.
  for (const auto& p : body)
    if (p->name == name) return p;
  return nullptr;
}

TEST_F(BodyPlanTest, EveryPlanHasItsPartsSharesBalanceAndCoordination) {
  // One row for each plan. The shares of hit points add up to 1 except for the dragon, whose parts
  // hold 0.9 of the total.
  struct Row {
    BodyType type;
    size_t parts;
    double hpShares;
    double balance, coordination;  // after updateMaxBalanceAndCoordination
  };
  const Row rows[] = {
      {BodyType::Humanoid, 11, 1, 40, 30},          {BodyType::HumanoidWinged, 13, 1, 60, 30},
      {BodyType::HumanoidFlying, 14, 1, 20, 30},    {BodyType::Humanoid2Heads, 12, 1, 40, 30},
      {BodyType::HumanoidWithHorns, 13, 1, 40, 30}, {BodyType::HumanoidWithTail, 12, 1, 40, 30},
      {BodyType::Dragon, 14, 0.9, 40, 1},           {BodyType::AnimalFourLegs, 11, 1, 80, 1},
      {BodyType::AnimalFourLegsClaws, 11, 1, 80, 1}, {BodyType::Avian, 8, 1, 20, 1},
      {BodyType::FlightlessAvaian, 8, 1, 20, 1},    {BodyType::Serpent, 4, 1, 0, 1},
      {BodyType::Arachnid, 12, 1, 80, 1},           {BodyType::Slime, 1, 1, 0, 1},
      {BodyType::Mushroom, 2, 1, 0, 1},             {BodyType::MushroomWithArms, 8, 1, 0, 1},
      {BodyType::Elemental, 1, 1, 0, 1},
  };
  size_t allParts = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(enumName(row.type).value_or("?")));
    // A mass of 200 and 100 hit points: two different totals, so that a mix-up of the two
    // arguments would show in the sums below.
    Body body = bodyOfType(row.type, "Orc", 200, 100);
    // Stops the row before front() is called on a body that might be empty.
    ASSERT_EQ(body.size(), row.parts);
    allParts += body.size();
    double mass = 0, hp = 0;
    // Holds addresses, not names, so a size of 1 means that the parts share one material object
    // and not equal copies.
    std::set<const items::Material*> materials;
    for (const auto& p : body) {
      mass += p->mass;
      hp += p->maxHP;
      EXPECT_EQ(p->hp, p->maxHP);
      materials.insert(p->m.get());
    }
    EXPECT_NEAR(mass, 200, 1e-9);
    // For the dragon this expects 90 of the 100 hit points.
    EXPECT_NEAR(hp, 100 * row.hpShares, 1e-9);
    // One material for the whole body, named after the race.
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(body.front()->m->hardness, row.type == BodyType::Dragon ? 4 : 1);
    EXPECT_NE(body.front()->m->name.find("Orc"), std::string::npos);

    // Any actor will do as the bearer, since its body is replaced. The limits are worked out from
    // the parts by the update call, which must therefore follow the assignment; it also fills the
    // current balance and coordination up to the new limits.
    auto actor = actors::defaultHuman();
    actor->body = body;
    actor->updateMaxBalanceAndCoordination();
    EXPECT_EQ(actor->balanceMax, row.balance);
    EXPECT_EQ(actor->balance, row.balance);
    EXPECT_EQ(actor->maxCoord, row.coordination);
    EXPECT_EQ(actor->coord, row.coordination);
  }
  EXPECT_EQ(allParts, 155u);
  // Together with the rows above this catches a plan that is added to the data without a row here.
  EXPECT_EQ(actors::bodyPlans().size(), 17u);
}

TEST_F(BodyPlanTest, PartsTakeTheirSharesLinksAndSlots) {
  // The hand has a share of 0.05 in both totals: 0.05 * 80 = 4 mass and 0.05 * 120 = 6 hit points.
  // The head has 0.1, which gives 8 and 12.
  Body h = bodyOfType(BodyType::Humanoid, "Human", 80, 120);
  auto head = named(h, "Head");
  auto hand = named(h, "Left Hand");
  EXPECT_EQ(head->mass, 8);
  EXPECT_DOUBLE_EQ(head->maxHP, 12);
  EXPECT_EQ(hand->mass, 4);
  EXPECT_EQ(hand->maxHP, 6);
  EXPECT_EQ(hand->massRatio, 0.05);
  // Links between parts are weak and run both ways, parent on the hand and connectedTo on the arm.
  // The body's own list is what keeps the parts alive.
  EXPECT_EQ(hand->parent.lock(), named(h, "Left Arm"));
  ASSERT_EQ(named(h, "Left Arm")->connectedTo.size(), 1u);
  EXPECT_EQ(named(h, "Left Arm")->connectedTo[0].lock(), hand);
  // A location is a set of flags, so side and height are joined in one value.
  EXPECT_EQ(hand->location, BodyLocation::Left | BodyLocation::Mid);
  EXPECT_TRUE(named(h, "Torso")->defaultTarget);
  // Feet can wield (the kick) but wear the Feet slot, not the Hands slot.
  auto foot = named(h, "Left Foot");
  EXPECT_TRUE(foot->canWield);
  EXPECT_EQ(foot->wearType, WearType::Feet);
  EXPECT_EQ(foot->bodyWeaponTypes, std::vector<BodyWeaponType>{BodyWeaponType::Kick});
  EXPECT_TRUE(foot->usedForBalance);
  EXPECT_FALSE(foot->usedForCoordination);
  // Every part has an id of its own.
  std::set<int32_t> ids;
  for (const auto& p : h) ids.insert(p->id);
  EXPECT_EQ(ids.size(), h.size());

  // The neck shows that a part may have a hit-point share other than its mass share: 0.1 * 1000 =
  // 100 mass, but 50 hit points, a share of 0.05.
  Body d = bodyOfType(BodyType::Dragon, "Dragon", 1000, 1000);
  auto neck = named(d, "Neck");
  EXPECT_EQ(neck->massRatio, 0.1);
  EXPECT_EQ(neck->mass, 100);
  EXPECT_EQ(neck->maxHP, 50);
  EXPECT_EQ(named(d, "Head")->parent.lock(), neck);

  // A type without a plan is refused with an exception; it does not give an empty body.
  try {
    bodyOfType(BodyType::Unspecified, "Nobody", 1, 1);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "BodyType not found.");
  }
}

// Wraps one plan's parts in a plans document.
std::string plans(const std::string& parts, const std::string& extra = "") {
  // The extra text lands straight after the hardness value, so it has to bring its own leading
  // comma. The parts go in unchanged as the contents of the array.
  return R"({"plans": [{"bodyType": "Slime", "material": "actors.materials.goo", "hardness": 1)" + extra +
         R"(, "parts": [)" + parts + "]}]}";
}

TEST_F(BodyPlanTest, AMalformedPlansFileIsRefusedNamingPlanAndField) {
  const std::string body = R"({"name": "Body", "type": "Torso", "mass": 1, "location": ["Torso"]})";
  // Shows that the wrapper and this part are accepted as they stand, so a refusal below is due to
  // what its case changes.
  ASSERT_EQ(actors::parseBodyPlans(plans(body)).size(), 1u);
  struct Case {
    std::string doc;
    std::string message;
  };
  // Messages count plans from 1 but parts from 0. A part without hp takes its mass share for hit
  // points, and a plan without hpTotal must reach 1; that is why the good part fails once hpTotal
  // is 0.9. The duplicate case cuts the bare plan out of the document by dropping the 11
  // characters of the opening and the 2 of the closing, 13 in all, and puts it in twice.
  const Case cases[] = {
      {plans(R"({"name": "Body", "type": "Torsoo", "mass": 1, "location": ["Torso"]})"),
       "bodyPlans.json: plan 1.parts[0]: field type is \"Torsoo\", not a member of BodyPartType"},
      {plans(R"({"name": "Body", "type": "Torso", "mass": 1, "location": ["Middle"]})"),
       "bodyPlans.json: plan 1.parts[0]: field location is \"Middle\", not a member of BodyLocation"},
      {plans(R"({"name": "Body", "type": "Torso", "mass": 1, "location": ["Torso"], "flags": ["sticky"]})"),
       "bodyPlans.json: plan 1.parts[0]: field flags holds \"sticky\", which is not a part flag"},
      {plans(R"({"name": "Body", "type": "Torso", "mass": 1, "location": ["Torso"], "parent": "Head"})"),
       "bodyPlans.json: plan 1.parts[0]: field parent names \"Head\", which is not another part of the plan"},
      {plans(R"({"name": "Body", "type": "Torso", "mass": 1, "location": ["Torso"], "connectedTo": ["Body"]})"),
       "bodyPlans.json: plan 1.parts[0]: field connectedTo names \"Body\", which is not another part of the plan"},
      {plans(R"({"name": "Body", "type": "Torso", "mass": 0.9, "location": ["Torso"]})"),
       "bodyPlans.json: plan 1: field parts mass shares add up to 0.9, not 1"},
      {plans(R"({"name": "Body", "type": "Torso", "mass": 1, "hp": 0.5, "location": ["Torso"]})"),
       "bodyPlans.json: plan 1: field parts hit-point shares add up to 0.5, not 1"},
      {plans(R"({"name": "Body", "type": "Torso", "mass": 1, "location": ["Torso"], "colour": "green"})"),
       "bodyPlans.json: plan 1.parts[0]: has a field \"colour\" other than those of its kind"},
      {plans(body, R"(, "hpTotal": 0.9)"),
       "bodyPlans.json: plan 1: field parts hit-point shares add up to 1, not 0.9"},
      {R"({"plans": [)" + plans(body).substr(11, plans(body).size() - 13) + "," +
           plans(body).substr(11, plans(body).size() - 13) + "]}",
       "bodyPlans.json: plan 2: field bodyType has a plan already"},
      {"{\"plans\": [", "bodyPlans.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      actors::parseBodyPlans(c.doc);
      // Reached when the parser threw nothing.
      ADD_FAILURE() << "accepted: " << c.doc;
    } catch (const db::DataError& e) {
      // The expected message is a std::string, so this compares the whole text and not two
      // addresses.
      EXPECT_EQ(e.what(), c.message) << c.doc;
    }
  }
}

}  // namespace
