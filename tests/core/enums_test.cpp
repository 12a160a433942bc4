// The enumerations are stored in saves and name database rows: a slipped
// member or number changes the game silently, so their shape is pinned here.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/enum_names.h"

namespace {

// What one enumeration's table must look like. The row's place in the list below counts too, since
// rows are matched by index.
struct Shape {
  const char* name;
  // How many members there are, not the highest number: MenuType has 64 members, yet its Gestures
  // is number 66.
  size_t members;
  bool saved;
  // True for enumerations whose members are bits to be combined: EffectFamily, JobFamily and
  // BodyLocation.
  bool flags;
};

// A new enumeration needs a row at the same position as in allEnums(), and the count of 87 and the
// total at the end raised. A new member needs its row and the total changed.
TEST(Enumerations, EveryEnumerationHasItsMembersInOrderAndKind) {
  const Shape expected[] = {
      {"EffectFamily", 9, true, true},
      {"AbilityType", 3, true, false},
      {"AbilityActivation", 11, true, false},
      {"AbilityClass", 3, true, false},
      {"UsableIn", 4, true, false},
      {"AbilityId", 66, true, false},
      {"BattleActionType", 12, true, false},
      {"BattleActionSubType", 6, true, false},
      {"BodyPosition", 4, true, false},
      {"Gender", 3, true, false},
      {"VoiceSet", 2, true, false},
      {"WeaponPick", 4, false, false},
      {"CreatureType", 9, true, false},
      {"Stance", 3, true, false},
      {"OutfitKind", 3, false, false},
      {"ChallengeType", 6, true, false},
      {"WorldLocation", 4, true, false},
      {"UndeadType", 4, true, false},
      {"Personality", 6, true, false},
      {"BattleRow", 2, true, false},
      {"TargetBy", 9, false, false},
      {"KnockState", 5, false, false},
      {"HardnessType", 3, true, false},
      {"Month", 5, true, false},
      {"HitResult", 6, false, false},
      {"ActivationType", 7, true, false},
      {"WeaponCondition", 5, true, false},
      {"DamageCause", 4, true, false},
      {"DeathBy", 4, true, false},
      {"AdjacentCell", 4, false, false},
      {"DungeonBranchType", 8, true, false},
      {"RandomItemType", 6, false, false},
      {"EncounterType", 7, true, false},
      {"LocationType", 5, true, false},
      {"SpecialEncounter", 3, true, false},
      {"OneCharAnswer", 5, false, false},
      {"OneCharKind", 3, false, false},
      {"DialogResult", 2, false, false},
      {"ShopMode", 4, false, false},
      {"TownLeaveState", 3, false, false},
      {"MenuState", 2, false, false},
      {"ObjectType", 5, false, false},
      {"NamePartType", 4, false, false},
      {"NameFamily", 3, false, false},
      {"ItemType", 17, true, false},
      {"StackType", 49, true, false},
      {"WeaponType", 40, true, false},
      {"ArmorType", 15, true, false},
      {"ArmorConstruction", 4, false, false},
      {"PerkStat", 18, true, false},
      {"PerkType", 6, false, false},
      {"PerkNameType", 4, true, false},
      {"SpecialItemId", 2, true, false},
      {"JobFamily", 6, true, true},
      {"StatType", 11, true, false},
      {"JobType", 21, true, false},
      {"SkillType", 110, true, false},
      {"MajorArcana", 23, true, false},
      {"MinorArcana", 15, true, false},
      {"TarotSuit", 5, true, false},
      {"MagicType", 44, true, false},
      {"SpellEffectType", 50, true, false},
      {"Disposition", 4, true, false},
      {"SpellSchool", 10, true, false},
      {"Element", 10, true, false},
      {"WorksOn", 4, true, false},
      {"MakeUp", 10, true, false},
      {"MaterialType", 26, true, false},
      {"MenuType", 64, false, false},
      {"GameMode", 3, true, false},
      {"MonsterType", 71, true, false},
      {"GroupType", 12, true, false},
      {"BodyType", 18, true, false},
      {"Classification", 9, true, false},
      {"NameType", 12, true, false},
      {"BodyPartType", 7, true, false},
      {"WearType", 11, true, false},
      {"BodyLocation", 11, true, true},
      {"PieceType", 13, true, false},
      {"CheatId", 2, true, false},
      {"QuestType", 6, true, false},
      {"Direction", 4, true, false},
      {"ShopType", 6, true, false},
      {"TownEntered", 4, true, false},
      {"UnlockType", 3, true, false},
      {"AttackType", 4, true, false},
      {"BodyWeaponType", 10, true, false}
  };
  const auto& all = allEnums();
  ASSERT_EQ(all.size(), 87u);
  // Both sizes must agree before the loop runs, because expected is indexed by positions in all
  // and a longer registry would read past its end. ASSERT leaves the test here, where EXPECT would
  // go on.
  ASSERT_EQ(std::size(expected), all.size());
  size_t total = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    // The checks below print only the values that differ, so the trace adds the enumeration they
    // belong to.
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(all[i]->name, expected[i].name);
    EXPECT_EQ(all[i]->count, expected[i].members);
    EXPECT_EQ(all[i]->saved, expected[i].saved);
    EXPECT_EQ(all[i]->flags, expected[i].flags);
    total += all[i]->count;
  }
  // The sum over all tables is pinned separately from the rows, so a changed member count has to
  // be confirmed in two places.
  EXPECT_EQ(total, 1050u);
}

// Each table must map number to name and back without loss. Two members sharing a number would
// leave nameOf with two possible answers, so aliases are not allowed.
TEST(Enumerations, NamesAndNumbersAreOneToOneAndRoundTrip) {
  for (const EnumTable* table : allEnums()) {
    SCOPED_TRACE(std::string(table->name));
    // The sets are made anew for each table, since numbers need only be unique within one
    // enumeration: GameMode's Campaign and Month's FrostCrow are both 0.
    std::set<int32_t> numbers;
    std::set<std::string_view> names;
    for (size_t i = 0; i < table->count; ++i) {
      const EnumMember& m = table->members[i];
      // insert reports false in second when the value was already in the set.
      EXPECT_TRUE(numbers.insert(m.value).second) << "number repeated: " << m.value;
      EXPECT_TRUE(names.insert(m.name).second) << "name repeated: " << m.name;
      EXPECT_EQ(table->nameOf(m.value), m.name);
      EXPECT_EQ(table->valueOf(m.name), m.value);
    }
  }
}

// Spellings are matched exactly as they stand, including ones like "Expendible" and "Stich", so
// tidying up a name fails here. SpellEffectType has both Bezerk (13) and Berzerk (26), which are
// separate members and must not be merged.
TEST(Enumerations, MembersKeepTheirSavedNumbersAndSpellings) {
  struct Case {
    const char* enumeration;
    const char* member;
    int32_t number;
  };
  // Several cases sit one below the member count, such as SkillType's Alchemy, 109 of 110 members,
  // and WeaponType's Dart, 39 of 40. A member inserted earlier that shifts the numbers after it
  // shows up in these.
  const Case cases[] = {
      {"GameMode", "Campaign", 0},          {"GameMode", "Velmound", 2},
      {"MenuType", "LoadList", 64},         {"MenuType", "NewGame", 65},
      {"MenuType", "Gestures", 66},         {"MenuType", "CompareCharacter", 57},
      {"BodyLocation", "Random", 0},        {"BodyLocation", "None", 1024},
      {"Month", "FrostCrow", 0},            {"Month", "WhisperSpirit", 4},
      {"VoiceSet", "Voice1", 1},            {"ItemType", "Expendible", 5},
      {"PieceType", "Stich", 8},            {"SpellSchool", "Rejuvination", 3},
      {"SpellEffectType", "Bezerk", 13},    {"SpellEffectType", "Berzerk", 26},
      {"BodyType", "FlightlessAvaian", 10}, {"MonsterType", "Primative", 66},
      {"MaterialType", "Ryolite", 9},       {"MagicType", "Nothing", 0},
      {"MagicType", "Passify", 32},         {"SpellEffectType", "Pacify", 32},
      {"JobType", "All", 1},                {"JobType", "Paladin", 20},
      {"SkillType", "Alchemy", 109},        {"AbilityId", "LocateSecret", 65},
      {"MonsterType", "Hermit", 70},        {"StackType", "CureLycanthropyPotion", 48},
      {"WeaponType", "Dart", 39},           {"Direction", "North", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enumeration) + "." + c.member);
    const EnumTable* table = nullptr;
    for (const EnumTable* t : allEnums())
      if (t->name == c.enumeration) table = t;
    // A misspelled enumeration name leaves table null, so the test must stop before the next line
    // uses it.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->valueOf(c.member), c.number);
  }
}

// A number from outside can be cast to an enumeration without naming any member. Both enumName and
// enumFromNumber must then give an empty result instead of a neighbouring or default member.
TEST(Enumerations, NumbersThatNameNoMemberHaveNoName) {
  // MenuType's numbers have holes, so a check against the lowest and highest member would not be
  // enough: 63 names nothing, while 64 is LoadList.
  EXPECT_FALSE(enumName(static_cast<MenuType>(56)));
  EXPECT_FALSE(enumName(static_cast<MenuType>(60)));
  EXPECT_FALSE(enumName(static_cast<MenuType>(63)));
  EXPECT_FALSE(enumName(static_cast<VoiceSet>(0)));
  EXPECT_FALSE(enumName(static_cast<GameMode>(-1)));
  // Each bit has a name of its own, but the combination is not a member and so has none.
  EXPECT_FALSE(enumName(BodyLocation::Left | BodyLocation::Mid));
  EXPECT_FALSE(enumFromNumber<MenuType>(63));
  EXPECT_EQ(enumFromNumber<GameMode>(2), GameMode::Velmound);
  EXPECT_FALSE(enumFromName<GameMode>("velmound"));  // names are exact
  EXPECT_EQ(enumFromName<GameMode>("Velmound"), GameMode::Velmound);
  EXPECT_EQ(enumName(GameMode::Velmound), "Velmound");
}

TEST(Enumerations, FlagsCombineAndEveryBitMustBePresent) {
  // The combined numbers are sums of distinct bits: 130 is 128 + 2, and 6 below is 4 + 2.
  EXPECT_EQ(enumNumber(BodyLocation::Head | BodyLocation::Upper), 130);
  EXPECT_EQ(enumNumber(EffectFamily::Damage | EffectFamily::AreaEffect), 6);
  const BodyLocation leftMid = BodyLocation::Left | BodyLocation::Mid;
  EXPECT_TRUE(checkFlag(leftMid, BodyLocation::Left));
  EXPECT_TRUE(checkFlag(leftMid, leftMid));
  // Left alone lacks the Mid bit. A test for any shared bit would wrongly answer true here.
  EXPECT_FALSE(checkFlag(BodyLocation::Left, leftMid));
  // None is a bit of its own, 1024, so a plain bit test would find it in itself. checkFlag must
  // answer false whenever None is asked for.
  EXPECT_FALSE(checkFlag(BodyLocation::None, BodyLocation::None));
  // 2047 has every bit from 1 to 1024 set, None's included, and the answer is still false.
  EXPECT_FALSE(checkFlag(static_cast<BodyLocation>(2047), BodyLocation::None));
  EXPECT_TRUE(checkFlag(BodyLocation::Head, BodyLocation::Random));  // Random is 0, not None
  EXPECT_FALSE(checkFlag(JobFamily::Melee | JobFamily::Rare, JobFamily::None));
  EXPECT_TRUE(checkFlag(JobFamily::Melee | JobFamily::Rare, JobFamily::Rare));
}

}  // namespace
