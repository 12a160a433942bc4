// The one list of saved classes against the tree and against the names a
// save may carry: every saveClass declared in front/ is declared once and
// registered, the registry holds nothing else, and every name a save of
// the game may carry is registered unless its class is not built yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actors/ability_classes.h"
#include "game/save_classes.h"
#include "game/saved_class_list.h"
#include "saves/save_graph.h"
#include "saves/save_registry.h"
#include "support/sim_page.h"

namespace {

// Every name a save of the game may carry, module by module.
const std::vector<std::string> kSaveNames = {
  "Actor", "ActorResistances", "BodyWeapon", "Bones", "Combatant", "DamageContainer", "DeathCondition",
  "EventSound", "EventSounds", "Grave", "History", "Inventory", "Job", "JobFortuneTeller",
  "JobFortuneTellerCard", "Part", "Piece", "Player", "Point", "Race", "ShapeChanger", "Skill",
  "TurnAttributes", "ArmorAttributes", "AttackAttributes", "CraftDetails", "Craftsman", "CraftsmanLite",
  "DamageAttributes", "EquipResult", "Item", "ItemAcidFlask", "ItemActivationAttributes", "ItemChestKey",
  "ItemCurePotion", "ItemHealingPotion", "ItemMagicPotion", "ItemMaker", "ItemPerk", "ItemScroll",
  "ItemSpecialGoblinCard", "MagicAttackAttributes", "Material", "UsageParameters", "WeaponAttributes",
  "DirectionToLocation", "MagicBanishUndead", "MagicBerzerk", "MagicBlizzard", "MagicCharm", "MagicConfusion",
  "MagicCurse", "MagicDistract", "MagicEmpower", "MagicEnfeeble", "MagicEnlighten", "MagicFireBolt",
  "MagicFocus", "MagicGrow", "MagicHarm", "MagicHaste", "MagicHeal", "MagicIceBlast", "MagicIdentify",
  "MagicLightning", "MagicLocateSecret", "MagicMold", "MagicMystify", "MagicParalyze", "MagicPetrify",
  "MagicPolymorph", "MagicRayOfDestruction", "MagicReattach", "MagicRegeneration", "MagicReincarnate",
  "MagicRockFall", "MagicShrink", "MagicSilence", "MagicSleep", "MagicSlow", "MagicSummonAnimal",
  "MagicSummonSkeleton", "MagicSurge", "MagicUnholyLight", "MagicWeb", "PolymorphedCharacter",
  "AbilityAnalyzeMixture", "AbilityAsh", "AbilityAttributes", "AbilityBardCharm", "AbilityBardRegen",
  "AbilityBardSleep", "AbilityBash", "AbilityBattleSong", "AbilityBonusAttack", "AbilityBreakLimb",
  "AbilityBreatheFire", "AbilityCatalysis", "AbilityCombine", "AbilityCountDown", "AbilityCriticalHit",
  "AbilityDistill", "AbilityDivide", "AbilityDoubleAttack", "AbilityDrawCard", "AbilityGrapple",
  "AbilityGrappleDisarm", "AbilityHeadButt", "AbilityHide", "AbilityInvertMixture", "AbilityLeap",
  "AbilityLich", "AbilityLocateSecret", "AbilityMold", "AbilityMonkFocus", "AbilityMultiShot",
  "AbilityObserve", "AbilityPracticedHand", "AbilityProtect", "AbilityRage", "AbilityReadFortune",
  "AbilityRestore", "AbilitySenseSecret", "AbilityShapeChange", "AbilityShapeChangePassive", "AbilitySmite",
  "AbilitySneakAttack", "AbilityTakeDown", "AbilityTrueShot", "AbilityVolatileFlask", "AbilityWhirlwind",
  "ConditionBerzerk", "ConditionCombine", "ConditionConfusion", "ConditionCurse", "ConditionEventArgs",
  "ConditionGrapple", "ConditionHidden", "ConditionLycanthropy", "ConditionMold", "ConditionMultiplied",
  "ConditionParalysis", "ConditionPetrify", "ConditionPoison", "ConditionRegeneration", "ConditionSilence",
  "ConditionSleep", "ConditionSpeedChange", "ConditionWeb", "ConditionZombieRot", "GenericCondition",
  "CastAttributes", "CastResult", "SpellEffect", "SpellEffectCompareResult", "SpellTracker",
  "SpellTrackerEventArgs", "Cell", "Dungeon", "DungeonBranch", "DungeonBranchDescription", "DungeonPopulation",
  "DungeonSpot", "GetEncounterAttributes", "HighScore", "HighScoreList", "MajorEncounter", "Node",
  "PathFinder", "Quest", "QuestAttributes", "Room", "SeededRandom", "Shop", "TownInfo", "Unlockable",
  "UnlockedList", "WalkMap", "WorldData", "WorldPopulation", "AI", "Action", "BranchEncounter", "CombatEngine",
  "CombatQueue", "Credits", "Encounter", "EncounterAttributes", "EncounterEventArgs", "EncounterSpecific",
  "ChimeraRecipe", "OublietteRun", "StratumDescription", "AbilityKeepersFall", "AbilityKingsWill",
  "AbilityKingsWillAtTheEnd", "VelmoundBranchDescription", "VelmoundRun", "ItemOrsoliteLump", "ItemQueensRing",
  "ItemStoneTablet", "MagicMendTheBoss", "MonsterTemplate", "GameDate", "FloatRange", "IntRange",
};

// Names whose classes are not built yet. A class that lands is registered
// and taken off here; none of these may be registered meanwhile.
// Declared in the tree but not savable yet; each stays pending too.
const std::set<std::string> kDeclaredNotYetSaved = {};

// This list is held from both sides: each name must also stand in kSaveNames, so a misspelt entry
// fails, and none may be registered, so a class registered without taking its line off here fails
// too. The ability tables may name a class from this list before it can be made.
const std::set<std::string> kPending = {
    "AbilityAttributes",
    "AbilityKeepersFall",
    "AbilityKingsWill", "AbilityKingsWillAtTheEnd",
    "AttackAttributes", "BranchEncounter", "CastResult",
    "ChimeraRecipe", "CombatEngine", "CombatQueue", "ConditionEventArgs", "Craftsman", "Credits",
    "EncounterAttributes",
    "EncounterEventArgs", "ItemMaker", "ItemOrsoliteLump",
    "ItemQueensRing", "ItemStoneTablet", "MagicAttackAttributes", "MagicMendTheBoss",
    "OublietteRun", "SpellEffectCompareResult", "SpellTrackerEventArgs", "StratumDescription",
    "TurnAttributes", "VelmoundBranchDescription", "VelmoundRun",
};

// Registered classes beyond those names, each with why a save holds it.
const std::map<std::string, std::string> kFurther = {
    {"RaisedFromParty", "a foe raised from a fallen hero remembers the hero it was, for the party to take back"},
    {"Remains", "a corpse left on a floor keeps what rebuilds its creature when the party returns"},
    {"DungeonCache", "the items a new campaign spreads over its floors wait in it until each floor is stocked"},
};

// Reads the source text under front/ instead of asking the registry, so a declaration is found
// even when nothing registers its class. Each match adds one entry to the list of its name, so a
// name declared twice in a single file gives that file twice and is caught just like a name
// declared in two files.
std::map<std::string, std::vector<std::string>> declaredNames() {
  // The pattern itself contains a bracket followed by a quote, which would end a plain raw string,
  // hence the "re" delimiter. Whitespace, line breaks included, may stand around the equals sign.
  // The text is not parsed, so a match inside a comment counts as a declaration as well.
  const std::regex declaration(R"re(saveClass\s*=\s*"([^"]+)")re");
  std::map<std::string, std::vector<std::string>> found;
  // AV_SOURCE_DIR has to come from the build. The search stays inside front/, which keeps the
  // Impostor below, with its second "Actor", out of the result.
  const std::filesystem::path front = std::filesystem::path(AV_SOURCE_DIR) / "front";
  for (const auto& file : std::filesystem::recursive_directory_iterator(front)) {
    const std::string ext = file.path().extension().string();
    if (!file.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string body = text.str();
    // The iterator keeps positions inside the searched string, so the text has to live in body for
    // the whole loop; iterating over text.str() directly would leave it pointing into a destroyed
    // temporary.
    for (std::sregex_iterator m(body.begin(), body.end(), declaration), end; m != end; ++m)
      found[(*m)[1].str()].push_back(std::filesystem::relative(file.path(), front).string());
  }
  return found;
}

// As a set the names can be looked up directly, but their order and any repeats are lost; the test
// that registers twice therefore compares the registry's own answer instead.
std::set<std::string> registered() {
  const auto names = saves::registeredSaveClasses();
  return {names.begin(), names.end()};
}

class SaveClasses : public SimPageTest {};

// Another class under a name the game's list already uses.
struct Impostor {
  // The name has to equal that of a class the game registers, and the type has to differ; with a
  // free name the registration below would have nothing to clash with.
  static constexpr const char* saveClass = "Actor";
  int32_t x = 0;
  // S is deduced, so the one function can visit a const object as well as one that is being
  // filled.
  template <typename V, typename S>
  static void fields(V& v, S& s) {
    v("x", s.x);
  }
};

TEST_F(SaveClasses, EveryDeclaredNameIsDeclaredOnceAndTheRegistryHoldsExactlyThose) {
  // Each test in this suite registers the classes itself, so it can run alone or in any order.
  // Repeating the call is harmless, as a test below checks.
  game::registerSaveClasses();
  const auto declared = declaredNames();
  // With nothing found, the loop over the declarations and the one over names would pass without
  // checking a thing, so the test stops here.
  ASSERT_FALSE(declared.empty());
  std::set<std::string> names;
  for (const auto& [name, files] : declared) {
    EXPECT_EQ(files.size(), 1u) << name << " is declared in " << ::testing::PrintToString(files);
    // An exempt name is left out of names, so it need not be registered; if it is registered all
    // the same, the second comparison below reports it.
    if (!kDeclaredNotYetSaved.count(name)) names.insert(name);
  }
  const std::set<std::string> have = registered();
  // The two loops compare the sets in both directions and name each class that differs, which a
  // single comparison of the sets would leave to be picked out of two long lists.
  for (const std::string& name : names) EXPECT_TRUE(have.count(name)) << name << " is declared but not registered";
  for (const std::string& name : have) EXPECT_TRUE(names.count(name)) << name << " is registered but not declared";
  // An exemption holds only for a class that is also pending. While the exempt set is empty this
  // loop does nothing.
  for (const std::string& name : kDeclaredNotYetSaved) EXPECT_TRUE(kPending.count(name)) << name;
}

TEST_F(SaveClasses, EverySaveNameIsRegisteredButThePendingOnesAndNothingElseIs) {
  game::registerSaveClasses();
  const std::set<std::string> have = registered();
  const std::set<std::string> all(kSaveNames.begin(), kSaveNames.end());
  // The set drops repeats, so a name entered twice in kSaveNames in place of another makes the
  // count fall short. Whoever adds or removes a name has to change this number with it.
  EXPECT_EQ(all.size(), 206u);
  for (const std::string& name : kPending) {
    EXPECT_TRUE(all.count(name)) << name << " is pending but no save carries it";
    EXPECT_FALSE(have.count(name)) << name << " is registered: take it off the pending list";
  }
  for (const std::string& name : all)
    if (!kPending.count(name)) {
      EXPECT_TRUE(have.count(name)) << name << " is neither registered nor pending";
    }
  // A registered class that kSaveNames lacks has to be entered in kFurther, together with its
  // reason, so the registry cannot grow unnoticed.
  for (const std::string& name : have)
    if (!all.count(name)) {
      EXPECT_TRUE(kFurther.count(name)) << name << " is registered but no save names it";
    }
}

TEST_F(SaveClasses, RegisteringTwiceChangesNothingAndAClashingNameStopsTheStart) {
  game::registerSaveClasses();
  // Kept as the registry returns it, so the comparison after the second registration would also
  // notice a changed order or a repeated entry.
  const auto first = saves::registeredSaveClasses();
  game::registerSaveClasses();
  EXPECT_EQ(saves::registeredSaveClasses(), first);

  // Caught by hand because the message is compared too. FAIL leaves the test at once, so the
  // lookup at the end runs only after the clash was refused.
  try {
    game::registerUniqueSaveClass<Impostor>();
    FAIL() << "a second class under a taken name was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Two different classes are exported as \"Actor\"; save-game names must be unique.");
  }
  // The refused class must not have replaced the first one: the name still leads to the game's own
  // Actor.
  EXPECT_EQ(saves::saveClassNamed("Actor")->type, typeid(actors::Actor));
}

// A fresh instance of each class written, read back and written again
// gives the same text.
struct RoundTrip {
  // Runs once for each class that forEachSavedClass hands over. T needs a default constructor, and
  // the pack merely takes the further types that come with a class; the body does not use them.
  template <typename T, typename... Bases>
  void add() {
    // All classes pass through the same few lines, so a failure needs the class name beside it to
    // be of use.
    SCOPED_TRACE(T::saveClass);
    auto original = std::make_shared<T>();
    const std::string text = saves::encodeGraph(original).dump();
    // Decodes from parsed text, as a load would, not from the value still in memory. The
    // ordered_json type keeps the keys in the order of the text, where plain json would sort them.
    auto back = saves::decodeGraph<std::shared_ptr<T>>(nlohmann::ordered_json::parse(text));
    // An assertion inside add leaves only this call, so the classes after a failing one are still
    // tried.
    ASSERT_TRUE(back);
    // Comparing the two texts needs no equality operator on T.
    EXPECT_EQ(saves::encodeGraph(back).dump(), text);
  }
};

TEST_F(SaveClasses, AFreshInstanceOfEachRoundTrips) {
  game::registerSaveClasses();
  RoundTrip trip;
  game::forEachSavedClass(trip);
}

TEST_F(SaveClasses, AbilityAndConditionClassesComeFromTheListByNameAndBase) {
  const auto abilities = game::abilityClassNames();
  const auto conditions = game::conditionClassNames();
  // The bases match the rule too: "Mold" starts with a capital.
  EXPECT_EQ(std::count(abilities.begin(), abilities.end(), "MagicMold"), 1);
  // A count of exactly one shows both that the name is there and that it is not listed twice.
  EXPECT_EQ(std::count(abilities.begin(), abilities.end(), "AbilityMold"), 1);
  EXPECT_EQ(std::count(conditions.begin(), conditions.end(), "ConditionMold"), 1);
  // kSaveNames holds 19 names that begin with "Condition"; without the pending ConditionEventArgs
  // that leaves 18. GenericCondition is not among them, and the cases below expect it to be
  // refused.
  EXPECT_EQ(conditions.size(), 18u);
  // The cast checks the type that was made; a test for non-null would pass for any condition.
  EXPECT_TRUE(std::dynamic_pointer_cast<magic::ConditionPoison>(game::newConditionOfClass("ConditionPoison")));
  // Every class the ability tables name is made by name, or not built yet.
  for (const auto* table : {&actors::abilityClassForId(), &actors::racialAbilityClassForId()})
    for (const auto& [id, entry] : *table)
      EXPECT_TRUE(std::count(abilities.begin(), abilities.end(), entry.cls) || kPending.count(entry.cls))
          << entry.cls;
  struct Case {
    std::string name;
    bool ability;
    std::string error;
  };
  // Besides two invented names, the cases ask for real classes of the wrong kind: a condition
  // asked for as an ability, and GenericCondition and Actor, which are saved classes but cannot be
  // made as conditions. All are refused with the same wording as an unknown name.
  for (const Case& c : std::vector<Case>{{"MagicNothing", true, "Unknown ability class MagicNothing"},
                                         {"ConditionPoison", true, "Unknown ability class ConditionPoison"},
                                         {"ConditionNothing", false, "Unknown condition class ConditionNothing"},
                                         {"GenericCondition", false, "Unknown condition class GenericCondition"},
                                         {"Actor", false, "Unknown condition class Actor"}}) {
    try {
      if (c.ability)
        game::newAbilityOfClass(c.name);
      else
        game::newConditionOfClass(c.name);
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << " was made";
    } catch (const std::invalid_argument& e) {
      // The expected error is a std::string, so this compares the characters and not two
      // addresses.
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

}  // namespace
