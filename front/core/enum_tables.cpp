// The member tables behind name and number lookups, in declaration order.
#include "core/enum_names.h"

#include <iterator>

namespace {

constexpr EnumMember kEffectFamily[] = {
  {"None", 0}, {"Damage", 2}, {"AreaEffect", 4}, {"Buff", 8}, {"Debuff", 16}, {"Healing", 32}, {"RaiseDead", 64}, {"Reattach", 128}, {"Size", 256},
};
constexpr EnumMember kAbilityType[] = {
  {"None", 0}, {"Active", 1}, {"Passive", 2},
};
constexpr EnumMember kAbilityActivation[] = {
  {"None", 0}, {"AfterAttack", 1}, {"OnAttack", 2}, {"OnHit", 3}, {"OnStruck", 4}, {"OnMove", 5}, {"OnCast", 6}, {"AfterCast", 7}, {"BeforeAttack", 8}, {"OnAction", 9}, {"BeforeCompletionCheck", 10},
};
constexpr EnumMember kAbilityClass[] = {
  {"None", 0}, {"Magic", 1}, {"Technique", 2},
};
constexpr EnumMember kUsableIn[] = {
  {"None", 0}, {"All", 1}, {"CombatOnly", 2}, {"OutsideCombatOnly", 3},
};
constexpr EnumMember kAbilityId[] = {
  {"None", 0}, {"Flurry", 1}, {"DoubleAttack", 2}, {"Grow", 3}, {"Shrink", 4}, {"Lightning", 5}, {"Heal", 6}, {"Harm", 7}, {"ReAttach", 8}, {"CriticalHit", 9}, {"SneakAttack", 10}, {"Hide", 11}, {"DrawCard", 12}, {"ReadFortune", 13}, {"SubDivide", 14}, {"Observe", 15}, {"MultiShot", 16}, {"TrueShot", 17}, {"Reincarnate", 18}, {"Polymorph", 19}, {"Charm", 20}, {"SummonBones", 21}, {"IceBlast", 22}, {"BanishUndead", 23}, {"SenseSecrets", 24}, {"FireBolt", 25}, {"SummonAnimal", 26}, {"Regeneration", 27}, {"Grapple", 28}, {"HeadButt", 29}, {"Bash", 30}, {"GrappleDisarm", 31}, {"Disarm", 32}, {"Whirlwind", 33}, {"Leap", 34}, {"Rage", 35}, {"MonkFocus", 36}, {"Combo", 37}, {"ThrowEnemy", 38}, {"BreakLimb", 39}, {"Protect", 40}, {"Smite", 41}, {"BardSleep", 42}, {"BardCharm", 43}, {"BattleSong", 44}, {"BardRegen", 45}, {"Confusion", 46}, {"Sleep", 47}, {"Berzerk", 48}, {"Haste", 49}, {"Web", 50}, {"RockFall", 51}, {"Surge", 52}, {"BreatheFire", 53}, {"Combine", 54}, {"Curse", 55}, {"AnimalForm", 56}, {"ShapeChange", 57}, {"ShapeChangePassive", 58}, {"AnalyzeMixture", 59}, {"PracticedHand", 60}, {"Catalysis", 61}, {"InvertMixture", 62}, {"VolatileFlask", 63}, {"Distill", 64}, {"LocateSecret", 65},
};
constexpr EnumMember kBattleActionType[] = {
  {"None", 0}, {"Wait", 1}, {"Attack", 2}, {"Defend", 3}, {"Use", 4}, {"Flee", 5}, {"Get", 6}, {"Throw", 7}, {"Stand", 8}, {"DesperateAttack", 9}, {"Cast", 10}, {"Tech", 11},
};
constexpr EnumMember kBattleActionSubType[] = {
  {"None", 0}, {"Heal", 1}, {"Buff", 2}, {"Debuff", 3}, {"Damage", 4}, {"Raise", 5},
};
constexpr EnumMember kBodyPosition[] = {
  {"Standing", 0}, {"Sitting", 1}, {"Prone", 2}, {"Flying", 3},
};
constexpr EnumMember kGender[] = {
  {"Neutral", 0}, {"Male", 1}, {"Female", 2},
};
constexpr EnumMember kVoiceSet[] = {
  {"Voice1", 1}, {"Voice2", 2},
};
constexpr EnumMember kWeaponPick[] = {
  {"Any", 0}, {"Best", 1}, {"Worst", 2}, {"NoBody", 3},
};
constexpr EnumMember kCreatureType[] = {
  {"Unspecified", 0}, {"Humanoid", 1}, {"Animal", 2}, {"Dragon", 3}, {"Slime", 4}, {"Insect", 5}, {"Fungus", 6}, {"Plant", 7}, {"Elemental", 8},
};
constexpr EnumMember kStance[] = {
  {"None", 0}, {"Defensive", 1}, {"Offensive", 2},
};
constexpr EnumMember kOutfitKind[] = {
  {"Full", 0}, {"ArmorOnly", 1}, {"WeaponOnly", 2},
};
constexpr EnumMember kChallengeType[] = {
  {"None", 0}, {"Weak", 1}, {"Normal", 2}, {"Strong", 3}, {"Boss", 4}, {"MajorEncounter", 5},
};
constexpr EnumMember kWorldLocation[] = {
  {"Nowhere", 0}, {"World", 1}, {"Dungeon", 2}, {"Afterlife", 3},
};
constexpr EnumMember kUndeadType[] = {
  {"None", 0}, {"Zombie", 1}, {"Skeleton", 2}, {"Ghost", 3},
};
constexpr EnumMember kPersonality[] = {
  {"None", 0}, {"Random", 1}, {"Aggressive", 2}, {"Defensive", 3}, {"Evil", 4}, {"Bloodthirsty", 5},
};
constexpr EnumMember kBattleRow[] = {
  {"Front", 0}, {"Back", 1},
};
constexpr EnumMember kTargetBy[] = {
  {"Random", 0}, {"BiggestThreat", 1}, {"LeastThreat", 2}, {"MostHP", 3}, {"LeastHP", 4}, {"MostMass", 5}, {"LeastMass", 6}, {"MostInjury", 7}, {"LeastInjury", 8},
};
constexpr EnumMember kKnockState[] = {
  {"None", 0}, {"Standing", 1}, {"KnockedOver", 2}, {"KnockedAirborne", 3}, {"Thrown", 4},
};
constexpr EnumMember kHardnessType[] = {
  {"None", 0}, {"Static", 1}, {"BasedOnSkin", 2},
};
constexpr EnumMember kMonth[] = {
  {"FrostCrow", 0}, {"EarthMist", 1}, {"SilverDew", 2}, {"IronStone", 3}, {"WhisperSpirit", 4},
};
constexpr EnumMember kHitResult[] = {
  {"Miss", 0}, {"Hit", 1}, {"Absorbed", 2}, {"Deflected", 3}, {"Dodged", 4}, {"Blocked", 5},
};
constexpr EnumMember kActivationType[] = {
  {"None", 0}, {"Frequency", 1}, {"OnHit", 2}, {"OnAttack", 3}, {"OnTarget", 4}, {"OnCast", 5}, {"Constant", 6},
};
constexpr EnumMember kWeaponCondition[] = {
  {"None", 0}, {"ZombieRot", 1}, {"Poison", 2}, {"Petrify", 3}, {"ShapeChange", 4},
};
constexpr EnumMember kDamageCause[] = {
  {"None", 0}, {"Attacker", 1}, {"Spell", 2}, {"Item", 3},
};
constexpr EnumMember kDeathBy[] = {
  {"None", 0}, {"Condition", 1}, {"Battle", 2}, {"Spell", 3},
};
constexpr EnumMember kAdjacentCell[] = {
  {"Block", 0}, {"Hall", 1}, {"Room", 2}, {"Door", 3},
};
constexpr EnumMember kDungeonBranchType[] = {
  {"Main", 0}, {"GoblinStronghold", 1}, {"OldMineWorks", 2}, {"AlyssandriaOssuary", 3}, {"WallsOfNature", 4}, {"OgmoksMound", 5}, {"Neverkeep", 6}, {"GatesOfAlyssandria", 7},
};
constexpr EnumMember kRandomItemType[] = {
  {"None", 0}, {"Weapon", 1}, {"Armor", 2}, {"Potion", 3}, {"Scroll", 4}, {"Ammunition", 5},
};
constexpr EnumMember kEncounterType[] = {
  {"None", 0}, {"Lair", 1}, {"Quest", 2}, {"MajorEncounter", 3}, {"Rescue", 4}, {"TownBattle", 5}, {"FinalBattle", 6},
};
constexpr EnumMember kLocationType[] = {
  {"None", 0}, {"StairDown", 1}, {"Random", 2}, {"StairUp", 3}, {"AnyRoom", 4},
};
constexpr EnumMember kSpecialEncounter[] = {
  {"None", 0}, {"MirrorEncounter", 1}, {"FinalBattle", 2},
};
constexpr EnumMember kOneCharAnswer[] = {
  {"None", 0}, {"Yes", 1}, {"No", 2}, {"Male", 3}, {"Female", 4},
};
constexpr EnumMember kOneCharKind[] = {
  {"None", 0}, {"YesNo", 1}, {"MaleFemale", 2},
};
constexpr EnumMember kDialogResult[] = {
  {"None", 0}, {"Cancelled", 1},
};
constexpr EnumMember kShopMode[] = {
  {"None", 0}, {"Buy", 1}, {"Sell", 2}, {"Identify", 3},
};
constexpr EnumMember kTownLeaveState[] = {
  {"None", 0}, {"LeavingDown", 1}, {"LeavingUp", 2},
};
constexpr EnumMember kMenuState[] = {
  {"None", 0}, {"InDropMode", 1},
};
constexpr EnumMember kObjectType[] = {
  {"None", 0}, {"Actor", 1}, {"Item", 2}, {"ListActor", 3}, {"ListItem", 4},
};
constexpr EnumMember kNamePartType[] = {
  {"C", 0}, {"V", 1}, {"Beginning", 2}, {"Ending", 3},
};
constexpr EnumMember kNameFamily[] = {
  {"Good", 0}, {"Evil", 1}, {"Place", 2},
};
constexpr EnumMember kItemType[] = {
  {"None", 0}, {"Clothing", 1}, {"Armor", 2}, {"Weapon", 3}, {"Treasure", 4}, {"Expendible", 5}, {"Ammunition", 6}, {"Corpse", 7}, {"BodyPart", 8}, {"SpecialHead", 9}, {"SpecialLimb", 10}, {"ThrowingWeapon", 11}, {"SpecialTreasure", 12}, {"EquippedItems", 13}, {"Bone", 14}, {"Shield", 15}, {"KeyItems", 16},
};
constexpr EnumMember kStackType[] = {
  {"None", 0}, {"HealingPotion", 1}, {"ZombieRotPotion", 2}, {"Arrow", 3}, {"Rock", 4}, {"ScrollIdentify", 5}, {"ScrollHeal", 6}, {"ScrollHarm", 7}, {"ScrollLightning", 8}, {"ScrollGrow", 9}, {"ScrollShrink", 10}, {"ScrollReattach", 11}, {"ScrollLocateSecret", 12}, {"ScrollReincarnate", 13}, {"ScrollIceBlast", 14}, {"ScrollCharm", 15}, {"ScrollFireBolt", 16}, {"ScrollPolymorph", 17}, {"ScrollRegeneration", 18}, {"ScrollSummonSkeleton", 19}, {"ScrollSummonAnimal", 20}, {"ScrollBanishUndead", 21}, {"CurePoisonPotion", 22}, {"CurePetrifyPotion", 23}, {"MagicPotion", 24}, {"ScrollBerzerk", 25}, {"ScrollBlizzard", 26}, {"ScrollConfusion", 27}, {"ScrollCurse", 28}, {"ScrollDistract", 29}, {"ScrollEmpower", 30}, {"ScrollEnfeeble", 31}, {"ScrollEnlighten", 32}, {"ScrollFocus", 33}, {"ScrollHaste", 34}, {"ScrollMystify", 35}, {"ScrollParalyze", 36}, {"ScrollPetrify", 37}, {"ScrollRayOfDestruction", 38}, {"ScrollRockFall", 39}, {"ScrollSilence", 40}, {"ScrollSleep", 41}, {"ScrollSurge", 42}, {"ScrollUnholyLight", 43}, {"ScrollWeb", 44}, {"ScrollSlow", 45}, {"AcidFlask", 46}, {"ChestKey", 47}, {"CureLycanthropyPotion", 48},
};
constexpr EnumMember kWeaponType[] = {
  {"None", 0}, {"Knife", 1}, {"Dagger", 2}, {"Club", 3}, {"Staff", 4}, {"Sword", 5}, {"ShortSword", 6}, {"LargeClub", 7}, {"LongSword", 8}, {"ShortBow", 9}, {"LongBow", 10}, {"Arrow", 11}, {"Rock", 12}, {"Sling", 13}, {"StaffSling", 14}, {"Spear", 15}, {"Whip", 16}, {"ChainWhip", 17}, {"BroadSword", 18}, {"BastardSword", 19}, {"Claymore", 20}, {"Falchion", 21}, {"Scimitar", 22}, {"KnightsSword", 23}, {"Baselard", 24}, {"Xiphos", 25}, {"GreatSword", 26}, {"HandAxe", 27}, {"BattleAxe", 28}, {"Hammer", 29}, {"WarHammer", 30}, {"Maul", 31}, {"Mace", 32}, {"Flail", 33}, {"MorningStar", 34}, {"BallAndChain", 35}, {"GreatAxe", 36}, {"ShortSling", 37}, {"Stiletto", 38}, {"Dart", 39},
};
constexpr EnumMember kArmorType[] = {
  {"None", 0}, {"Tunic", 1}, {"Leggings", 2}, {"Boots", 3}, {"Belt", 4}, {"Gloves", 5}, {"Helmet", 6}, {"Shield", 7}, {"BreastPlate", 8}, {"LoinCloth", 9}, {"Cap", 10}, {"Hat", 11}, {"Sleeves", 12}, {"Brigandine", 13}, {"Buckler", 14},
};
constexpr EnumMember kArmorConstruction[] = {
  {"None", 0}, {"Chain", 1}, {"Scale", 2}, {"Hide", 3},
};
constexpr EnumMember kPerkStat[] = {
  {"None", 0}, {"Sharpness", 1}, {"Density", 2}, {"Accuracy", 3}, {"WeaponSpeed", 4}, {"Hardness", 5}, {"Worth", 6}, {"Durability", 7}, {"Strength", 8}, {"Coordination", 9}, {"Creativity", 10}, {"Fortune", 11}, {"HpMax", 12}, {"MpMax", 13}, {"Intelligence", 14}, {"Fitness", 15}, {"Speed", 16}, {"Swords", 17},
};
constexpr EnumMember kPerkType[] = {
  {"None", 0}, {"PlayerStat", 1}, {"WeaponStat", 2}, {"Skill", 3}, {"HP", 4}, {"MP", 5},
};
constexpr EnumMember kPerkNameType[] = {
  {"None", 0}, {"PrefixPossessive", 1}, {"PrefixDescriptive", 2}, {"Suffix", 3},
};
constexpr EnumMember kSpecialItemId[] = {
  {"None", 0}, {"GoblinCard", 1},
};
constexpr EnumMember kJobFamily[] = {
  {"None", 0}, {"Melee", 2}, {"Magic", 4}, {"Attacking", 8}, {"Defending", 16}, {"Rare", 32},
};
constexpr EnumMember kStatType[] = {
  {"None", 0}, {"Strength", 1}, {"Intelligence", 2}, {"Coordination", 3}, {"Creativity", 4}, {"Fitness", 5}, {"Speed", 6}, {"Morality", 7}, {"HpMaximum", 8}, {"MpMaximum", 9}, {"Fortune", 10},
};
constexpr EnumMember kJobType[] = {
  {"None", 0}, {"All", 1}, {"Fighter", 2}, {"Mage", 3}, {"Healer", 4}, {"Shaman", 5}, {"Thief", 6}, {"FortuneTeller", 7}, {"Wanderer", 8}, {"Ranger", 9}, {"Necromancer", 10}, {"Adventurer", 11}, {"Druid", 12}, {"Trickster", 13}, {"Brawler", 14}, {"Bard", 15}, {"Monk", 16}, {"Barbarian", 17}, {"Assassin", 18}, {"Alchemist", 19}, {"Paladin", 20},
};
constexpr EnumMember kSkillType[] = {
  {"None", 0}, {"Simple", 1}, {"DaggersAndKnives", 2}, {"Swords", 3}, {"Axes", 4}, {"ClubsAndHammers", 5}, {"Staves", 6}, {"LargeSwords", 7}, {"LargeAxes", 8}, {"LargeClubsAndHammers", 9}, {"Slings", 10}, {"Archery", 11}, {"Crossbows", 12}, {"MartialArts", 13}, {"DoubleAttack", 14}, {"PickLocks", 15}, {"DetectSecrets", 16}, {"Throw", 17}, {"Dodge", 18}, {"Alteration", 19}, {"Evocation", 20}, {"Rejuvenation", 21}, {"Desecration", 22}, {"LightArmor", 23}, {"Bucklers", 24}, {"Shields", 25}, {"LargeShields", 26}, {"LeatherArmor", 27}, {"ChainArmor", 28}, {"ScaleArmor", 29}, {"PlateArmor", 30}, {"Flurry", 31}, {"Grow", 32}, {"Shrink", 33}, {"Heal", 34}, {"Harm", 35}, {"Reattach", 36}, {"Lightning", 37}, {"CriticalHit", 38}, {"Hide", 39}, {"SneakAttack", 40}, {"Clairvoyance", 41}, {"Spears", 42}, {"Observe", 43}, {"MultiShot", 44}, {"TrueShot", 45}, {"SummonBones", 46}, {"IceBlast", 47}, {"BanishUndead", 48}, {"Whips", 49}, {"Flails", 50}, {"SenseSecrets", 51}, {"FireBolt", 52}, {"SummonAnimal", 53}, {"Regeneration", 54}, {"Charm", 55}, {"Polymorph", 56}, {"Sleep", 57}, {"Paralyze", 58}, {"Lullaby", 59}, {"Silence", 60}, {"Petrify", 61}, {"Confusion", 62}, {"Curse", 63}, {"Berzerk", 64}, {"Slow", 65}, {"Web", 66}, {"Enfeeble", 67}, {"Mystify", 68}, {"Distract", 69}, {"Passify", 70}, {"Reflect", 71}, {"Haste", 72}, {"Empower", 73}, {"Enlighten", 74}, {"Inspire", 75}, {"MagicFocus", 76}, {"MonkFocus", 77}, {"ShortSwords", 78}, {"HideArmor", 79}, {"Grapple", 80}, {"HeadButt", 81}, {"Bash", 82}, {"Disarm", 83}, {"GrabWeapon", 84}, {"Whirlwind", 85}, {"Leap", 86}, {"Rage", 87}, {"MacesAndFlails", 88}, {"Unarmed", 89}, {"Combo", 90}, {"ThrowEnemy", 91}, {"Break", 92}, {"IronSkin", 93}, {"Protect", 94}, {"Smite", 95}, {"Assassinate", 96}, {"BardSleep", 97}, {"BardCharm", 98}, {"BattleSong", 99}, {"BardRegen", 100}, {"Instruments", 101}, {"DualWield", 102}, {"Blizzard", 103}, {"RayOfDestruction", 104}, {"UnholyLight", 105}, {"RockFall", 106}, {"Surge", 107}, {"AnimalForm", 108}, {"Alchemy", 109},
};
constexpr EnumMember kMajorArcana[] = {
  {"None", 0}, {"TheFool", 1}, {"TheMagician", 2}, {"TheHighPriestess", 3}, {"TheEmpress", 4}, {"TheEmperor", 5}, {"TheHierophant", 6}, {"TheLovers", 7}, {"TheChariot", 8}, {"TheStrength", 9}, {"TheHermit", 10}, {"TheWheelOfFortune", 11}, {"TheJustice", 12}, {"TheHangedMan", 13}, {"TheDeath", 14}, {"TheTemperance", 15}, {"TheDevil", 16}, {"TheTower", 17}, {"TheStar", 18}, {"TheMoon", 19}, {"TheSun", 20}, {"TheJudgement", 21}, {"TheWorld", 22},
};
constexpr EnumMember kMinorArcana[] = {
  {"None", 0}, {"Ace", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}, {"Six", 6}, {"Seven", 7}, {"Eight", 8}, {"Nine", 9}, {"Ten", 10}, {"Page", 11}, {"Knight", 12}, {"Queen", 13}, {"King", 14},
};
constexpr EnumMember kTarotSuit[] = {
  {"None", 0}, {"Wands", 1}, {"Cups", 2}, {"Swords", 3}, {"Coins", 4},
};
constexpr EnumMember kMagicType[] = {
  {"Nothing", 0}, {"Grow", 1}, {"Shrink", 2}, {"Lightning", 3}, {"Heal", 4}, {"Harm", 5}, {"Reattach", 6}, {"Identify", 7}, {"LocateSecret", 8}, {"Reincarnate", 9}, {"Polymorph", 10}, {"Charm", 11}, {"IceBlast", 12}, {"BanishUndead", 13}, {"FireBolt", 14}, {"SummonAnimal", 15}, {"Regeneration", 16}, {"SummonSkeleton", 17}, {"Sleep", 18}, {"Courage", 19}, {"Sooth", 20}, {"Paralyze", 21}, {"Silence", 22}, {"Petrify", 23}, {"Confusion", 24}, {"Curse", 25}, {"Berzerk", 26}, {"Slow", 27}, {"Web", 28}, {"Enfeeble", 29}, {"Mystify", 30}, {"Distract", 31}, {"Passify", 32}, {"Reflect", 33}, {"Haste", 34}, {"Empower", 35}, {"Enlighten", 36}, {"Inspire", 37}, {"Focus", 38}, {"Blizzard", 39}, {"RayOfDestruction", 40}, {"UnholyLight", 41}, {"RockFall", 42}, {"Surge", 43},
};
constexpr EnumMember kSpellEffectType[] = {
  {"None", 0}, {"Strength", 1}, {"Mass", 2}, {"Size", 3}, {"Coordination", 4}, {"Intelligence", 5}, {"Creativity", 6}, {"Fitness", 7}, {"Speed", 8}, {"Morality", 9}, {"Poison", 10}, {"Confusion", 11}, {"Disease", 12}, {"Bezerk", 13}, {"Sleep", 14}, {"Paralyze", 15}, {"ZombieRot", 16}, {"Hidden", 17}, {"Multiplied", 18}, {"Polymorphed", 19}, {"Charmed", 20}, {"Regeneration", 21}, {"Sooth", 22}, {"Silence", 23}, {"Petrify", 24}, {"Curse", 25}, {"Berzerk", 26}, {"Slow", 27}, {"Web", 28}, {"Enfeeble", 29}, {"Mystify", 30}, {"Distract", 31}, {"Pacify", 32}, {"Reflect", 33}, {"Haste", 34}, {"Empower", 35}, {"Enlighten", 36}, {"Inspire", 37}, {"Focus", 38}, {"MonkFocus", 39}, {"Grapple", 40}, {"Rage", 41}, {"Protect", 42}, {"BattleSong", 43}, {"Combine", 44}, {"CountDown", 45}, {"Primed", 46}, {"Stasis", 47}, {"ShapeChange", 48}, {"Lycanthropy", 49},
};
constexpr EnumMember kDisposition[] = {
  {"Unknown", 0}, {"Beneficial", 1}, {"Harmful", 2}, {"Neutral", 3},
};
constexpr EnumMember kSpellSchool[] = {
  {"General", 0}, {"Alteration", 1}, {"Evoking", 2}, {"Rejuvination", 3}, {"Desecration", 4}, {"Nature", 5}, {"Transmutation", 6}, {"Illusion", 7}, {"Necromancy", 8}, {"Elemental", 9},
};
constexpr EnumMember kElement[] = {
  {"None", 0}, {"Fire", 1}, {"Earth", 2}, {"Sky", 3}, {"Water", 4}, {"Life", 5}, {"Death", 6}, {"Holy", 7}, {"Unholy", 8}, {"Ice", 9},
};
constexpr EnumMember kWorksOn[] = {
  {"None", 0}, {"All", 1}, {"Actors", 2}, {"Items", 3},
};
constexpr EnumMember kMakeUp[] = {
  {"None", 0}, {"Metal", 1}, {"Fabric", 2}, {"Mineral", 3}, {"Glass", 4}, {"Organic", 5}, {"Wood", 6}, {"Bone", 7}, {"Scale", 8}, {"Leather", 9},
};
constexpr EnumMember kMaterialType[] = {
  {"None", 0}, {"Iron", 1}, {"Copper", 2}, {"Bronze", 3}, {"Silver", 4}, {"Rosewood", 5}, {"Leather", 6}, {"Carnelian", 7}, {"Basalt", 8}, {"Ryolite", 9}, {"Granite", 10}, {"Quartz", 11}, {"Obsidian", 12}, {"Thread", 13}, {"Sapphire", 14}, {"Ruby", 15}, {"Ironwood", 16}, {"Ash", 17}, {"Blackwood", 18}, {"Larch", 19}, {"Teak", 20}, {"Steel", 21}, {"BlackforgeSteel", 22}, {"Mithril", 23}, {"Orsolite", 24}, {"Alabaster", 25},
};
constexpr EnumMember kMenuType[] = {
  {"None", 0}, {"Main", 1}, {"Equipment", 2}, {"Inventory", 3}, {"Battle", 4}, {"EquipmentSelect", 5}, {"BattleEnemy", 6}, {"PickUp", 7}, {"Drop", 8}, {"Examine", 9}, {"Throw", 10}, {"ThrowTarget", 11}, {"BattlePickUp", 12}, {"BattleEquip", 13}, {"BattleEquipItem", 14}, {"Flee", 15}, {"BattleMagic", 16}, {"BattleCast", 17}, {"Options", 18}, {"Tech", 19}, {"TechUse", 20}, {"CharacterCreationMain", 21}, {"CharacterCreationChooseRace", 22}, {"CharacterCreationChooseJob", 23}, {"ItemUse", 24}, {"KeyItems", 25}, {"SpellMenuStage", 26}, {"CharactersWithMagic", 27}, {"ChooseMagicSchool", 28}, {"MagicOutsideCombat", 29}, {"ChooseMagicTarget", 30}, {"CastMagic", 31}, {"CharacterStatus", 32}, {"CharacterDetails", 33}, {"CharacterDetailsMain", 34}, {"CharacterJobList", 35}, {"CharacterJobMain", 36}, {"CharacterAbilitiesList", 37}, {"CharacterAbilitiesSelect", 38}, {"QuestList", 39}, {"BrowseHighScores", 40}, {"DungeonCreationMenu", 41}, {"CharacterSkillSelect", 42}, {"CharacterSkillSpend", 43}, {"ViewScore", 44}, {"SelectSecondJob", 45}, {"AmmoSelect", 46}, {"AmmoSelectOneShot", 47}, {"AbilityMenuStage", 48}, {"ShopMain", 49}, {"ShopBuy", 50}, {"ShopSell", 51}, {"ShopSteal", 52}, {"ChooseBranch", 53}, {"ContextMenu", 54}, {"ChooseItemToIdentify", 55}, {"CompareCharacter", 57}, {"CharacterCreationChooseVoice", 58}, {"ChestForce", 59}, {"OublietteBoon", 61}, {"OublietteClimb", 62}, {"LoadList", 64}, {"NewGame", 65}, {"Gestures", 66},
};
constexpr EnumMember kGameMode[] = {
  {"Campaign", 0}, {"Oubliette", 1}, {"Velmound", 2},
};
constexpr EnumMember kMonsterType[] = {
  {"Unspecified", 0}, {"Human", 1}, {"Goblin", 2}, {"Dragon", 3}, {"Wolf", 4}, {"Orc", 5}, {"Ogre", 6}, {"DireWolf", 7}, {"RockGuardian", 8}, {"Slime", 9}, {"Slime2", 10}, {"Elf", 11}, {"HalfElf", 12}, {"GiantRat", 13}, {"Kobold", 14}, {"Gnome", 15}, {"Dwarf", 16}, {"Gnoll", 17}, {"Worg", 18}, {"Bat", 19}, {"Giant", 20}, {"Bear", 21}, {"Snake", 22}, {"Spider", 23}, {"Troll", 24}, {"DireRat", 25}, {"DireBear", 26}, {"DireBat", 27}, {"HalfOrc", 28}, {"HalfGiant", 29}, {"Faerie", 30}, {"Changeling", 31}, {"Spriggan", 32}, {"Halfling", 33}, {"Imp", 34}, {"Bugbear", 35}, {"Cockatrice", 36}, {"Dryad", 37}, {"Ettin", 38}, {"ShriekerMushroom", 39}, {"TentacleMushroom", 40}, {"TermianBat", 41}, {"CorpseWebSpider", 42}, {"SeekerSnake", 43}, {"LesserAirElemental", 44}, {"AirElemental", 45}, {"GreaterAirElemental", 46}, {"LesserFireElemental", 47}, {"FireElemental", 48}, {"GreaterFireElemental", 49}, {"LesserWaterElemental", 50}, {"WaterElemental", 51}, {"GreaterWaterElemental", 52}, {"LesserEarthElemental", 53}, {"EarthElemental", 54}, {"GreaterEarthElemental", 55}, {"Harpy", 56}, {"Hobgoblin", 57}, {"Lizardfolk", 58}, {"AirMephit", 59}, {"Minotaur", 60}, {"Nymph", 61}, {"Aasimar", 62}, {"Tiefling", 63}, {"Satyr", 64}, {"Stirge", 65}, {"Primative", 66}, {"Alyssa", 67}, {"Ratkin", 68}, {"Wererat", 69}, {"Hermit", 70},
};
constexpr EnumMember kGroupType[] = {
  {"None", 0}, {"Friendly", 1}, {"Evil", 2}, {"EvilHumanoid", 3}, {"IsolatedHumanoid", 4}, {"AnimalK9", 5}, {"EvilAnimal", 6}, {"MythicBeast", 7}, {"MythicSynthetic", 8}, {"Insect", 9}, {"Fungus", 10}, {"Elemental", 11},
};
constexpr EnumMember kBodyType[] = {
  {"Unspecified", 0}, {"Humanoid", 1}, {"Dragon", 2}, {"AnimalFourLegs", 3}, {"Slime", 4}, {"Avian", 5}, {"Arachnid", 6}, {"Serpent", 7}, {"AnimalFourLegsClaws", 8}, {"HumanoidFlying", 9}, {"FlightlessAvaian", 10}, {"Humanoid2Heads", 11}, {"Mushroom", 12}, {"MushroomWithArms", 13}, {"Elemental", 14}, {"HumanoidWithHorns", 15}, {"HumanoidWithTail", 16}, {"HumanoidWinged", 17},
};
constexpr EnumMember kClassification[] = {
  {"None", 0}, {"Slime", 1}, {"Humanoid", 2}, {"Dragon", 3}, {"Construct", 4}, {"Animal", 5}, {"Insect", 6}, {"Fungus", 7}, {"Elemental", 8},
};
constexpr EnumMember kNameType[] = {
  {"None", 0}, {"HumanGood", 1}, {"HumanEvil", 2}, {"Goblin", 3}, {"Orc", 4}, {"Ogre", 5}, {"AnimalK9", 6}, {"Dragon", 7}, {"WeaponSlash", 8}, {"WeaponPierce", 9}, {"WeaponCrush", 10}, {"WeaponRanged", 11},
};
constexpr EnumMember kBodyPartType[] = {
  {"None", 0}, {"Limb", 1}, {"Torso", 2}, {"Digit", 3}, {"Organ", 4}, {"Bone", 5}, {"Head", 6},
};
constexpr EnumMember kWearType[] = {
  {"None", 0}, {"Torso", 1}, {"Head", 2}, {"Hands", 3}, {"Fingers", 4}, {"Legs", 5}, {"Feet", 6}, {"Toes", 7}, {"Tail", 8}, {"Waist", 9}, {"Arms", 10},
};
constexpr EnumMember kBodyLocation[] = {
  {"Random", 0}, {"Head", 2}, {"Torso", 4}, {"Left", 8}, {"Right", 16}, {"LowerLeft", 32}, {"LowerRight", 64}, {"Upper", 128}, {"Mid", 256}, {"Lower", 512}, {"None", 1024},
};
constexpr EnumMember kPieceType[] = {
  {"None", 0}, {"Half", 1}, {"Guard", 2}, {"Pommel", 3}, {"Blade", 4}, {"Point", 5}, {"Cap", 6}, {"Head", 7}, {"Stich", 8}, {"Decoration", 9}, {"Defense", 10}, {"Shaft", 11}, {"Balance", 12},
};
constexpr EnumMember kCheatId[] = {
  {"None", 0}, {"Drunkard", 1},
};
constexpr EnumMember kQuestType[] = {
  {"None", 0}, {"Rescue", 1}, {"Kill", 2}, {"Retrieve", 3}, {"MissingPerson", 4}, {"Plot", 5},
};
constexpr EnumMember kDirection[] = {
  {"North", 0}, {"South", 1}, {"East", 2}, {"West", 3},
};
constexpr EnumMember kShopType[] = {
  {"None", 0}, {"General", 1}, {"Weapon", 2}, {"Armor", 3}, {"Potion", 4}, {"Scroll", 5},
};
constexpr EnumMember kTownEntered[] = {
  {"None", 0}, {"FromAbove", 1}, {"FromBelow", 2}, {"Left", 3},
};
constexpr EnumMember kUnlockType[] = {
  {"None", 0}, {"Job", 1}, {"Race", 2},
};
constexpr EnumMember kAttackType[] = {
  {"None", 0}, {"Slash", 1}, {"Pierce", 2}, {"Crush", 3},
};
constexpr EnumMember kBodyWeaponType[] = {
  {"None", 0}, {"Bite", 1}, {"Punch", 2}, {"Spit", 3}, {"TailWhip", 4}, {"Claw", 5}, {"InsectFangs", 6}, {"ReptileFangs", 7}, {"TeethFangs", 8}, {"Kick", 9},
};

}  // namespace

template <> const EnumTable& EnumTraits<EffectFamily>::table() {
  static const EnumTable t{"EffectFamily", true, true, kEffectFamily, std::size(kEffectFamily)};
  return t;
}
template <> const EnumTable& EnumTraits<AbilityType>::table() {
  static const EnumTable t{"AbilityType", true, false, kAbilityType, std::size(kAbilityType)};
  return t;
}
template <> const EnumTable& EnumTraits<AbilityActivation>::table() {
  static const EnumTable t{"AbilityActivation", true, false, kAbilityActivation, std::size(kAbilityActivation)};
  return t;
}
template <> const EnumTable& EnumTraits<AbilityClass>::table() {
  static const EnumTable t{"AbilityClass", true, false, kAbilityClass, std::size(kAbilityClass)};
  return t;
}
template <> const EnumTable& EnumTraits<UsableIn>::table() {
  static const EnumTable t{"UsableIn", true, false, kUsableIn, std::size(kUsableIn)};
  return t;
}
template <> const EnumTable& EnumTraits<AbilityId>::table() {
  static const EnumTable t{"AbilityId", true, false, kAbilityId, std::size(kAbilityId)};
  return t;
}
template <> const EnumTable& EnumTraits<BattleActionType>::table() {
  static const EnumTable t{"BattleActionType", true, false, kBattleActionType, std::size(kBattleActionType)};
  return t;
}
template <> const EnumTable& EnumTraits<BattleActionSubType>::table() {
  static const EnumTable t{"BattleActionSubType", true, false, kBattleActionSubType, std::size(kBattleActionSubType)};
  return t;
}
template <> const EnumTable& EnumTraits<BodyPosition>::table() {
  static const EnumTable t{"BodyPosition", true, false, kBodyPosition, std::size(kBodyPosition)};
  return t;
}
template <> const EnumTable& EnumTraits<Gender>::table() {
  static const EnumTable t{"Gender", true, false, kGender, std::size(kGender)};
  return t;
}
template <> const EnumTable& EnumTraits<VoiceSet>::table() {
  static const EnumTable t{"VoiceSet", true, false, kVoiceSet, std::size(kVoiceSet)};
  return t;
}
template <> const EnumTable& EnumTraits<WeaponPick>::table() {
  static const EnumTable t{"WeaponPick", false, false, kWeaponPick, std::size(kWeaponPick)};
  return t;
}
template <> const EnumTable& EnumTraits<CreatureType>::table() {
  static const EnumTable t{"CreatureType", true, false, kCreatureType, std::size(kCreatureType)};
  return t;
}
template <> const EnumTable& EnumTraits<Stance>::table() {
  static const EnumTable t{"Stance", true, false, kStance, std::size(kStance)};
  return t;
}
template <> const EnumTable& EnumTraits<OutfitKind>::table() {
  static const EnumTable t{"OutfitKind", false, false, kOutfitKind, std::size(kOutfitKind)};
  return t;
}
template <> const EnumTable& EnumTraits<ChallengeType>::table() {
  static const EnumTable t{"ChallengeType", true, false, kChallengeType, std::size(kChallengeType)};
  return t;
}
template <> const EnumTable& EnumTraits<WorldLocation>::table() {
  static const EnumTable t{"WorldLocation", true, false, kWorldLocation, std::size(kWorldLocation)};
  return t;
}
template <> const EnumTable& EnumTraits<UndeadType>::table() {
  static const EnumTable t{"UndeadType", true, false, kUndeadType, std::size(kUndeadType)};
  return t;
}
template <> const EnumTable& EnumTraits<Personality>::table() {
  static const EnumTable t{"Personality", true, false, kPersonality, std::size(kPersonality)};
  return t;
}
template <> const EnumTable& EnumTraits<BattleRow>::table() {
  static const EnumTable t{"BattleRow", true, false, kBattleRow, std::size(kBattleRow)};
  return t;
}
template <> const EnumTable& EnumTraits<TargetBy>::table() {
  static const EnumTable t{"TargetBy", false, false, kTargetBy, std::size(kTargetBy)};
  return t;
}
template <> const EnumTable& EnumTraits<KnockState>::table() {
  static const EnumTable t{"KnockState", false, false, kKnockState, std::size(kKnockState)};
  return t;
}
template <> const EnumTable& EnumTraits<HardnessType>::table() {
  static const EnumTable t{"HardnessType", true, false, kHardnessType, std::size(kHardnessType)};
  return t;
}
template <> const EnumTable& EnumTraits<Month>::table() {
  static const EnumTable t{"Month", true, false, kMonth, std::size(kMonth)};
  return t;
}
template <> const EnumTable& EnumTraits<HitResult>::table() {
  static const EnumTable t{"HitResult", false, false, kHitResult, std::size(kHitResult)};
  return t;
}
template <> const EnumTable& EnumTraits<ActivationType>::table() {
  static const EnumTable t{"ActivationType", true, false, kActivationType, std::size(kActivationType)};
  return t;
}
template <> const EnumTable& EnumTraits<WeaponCondition>::table() {
  static const EnumTable t{"WeaponCondition", true, false, kWeaponCondition, std::size(kWeaponCondition)};
  return t;
}
template <> const EnumTable& EnumTraits<DamageCause>::table() {
  static const EnumTable t{"DamageCause", true, false, kDamageCause, std::size(kDamageCause)};
  return t;
}
template <> const EnumTable& EnumTraits<DeathBy>::table() {
  static const EnumTable t{"DeathBy", true, false, kDeathBy, std::size(kDeathBy)};
  return t;
}
template <> const EnumTable& EnumTraits<AdjacentCell>::table() {
  static const EnumTable t{"AdjacentCell", false, false, kAdjacentCell, std::size(kAdjacentCell)};
  return t;
}
template <> const EnumTable& EnumTraits<DungeonBranchType>::table() {
  static const EnumTable t{"DungeonBranchType", true, false, kDungeonBranchType, std::size(kDungeonBranchType)};
  return t;
}
template <> const EnumTable& EnumTraits<RandomItemType>::table() {
  static const EnumTable t{"RandomItemType", false, false, kRandomItemType, std::size(kRandomItemType)};
  return t;
}
template <> const EnumTable& EnumTraits<EncounterType>::table() {
  static const EnumTable t{"EncounterType", true, false, kEncounterType, std::size(kEncounterType)};
  return t;
}
template <> const EnumTable& EnumTraits<LocationType>::table() {
  static const EnumTable t{"LocationType", true, false, kLocationType, std::size(kLocationType)};
  return t;
}
template <> const EnumTable& EnumTraits<SpecialEncounter>::table() {
  static const EnumTable t{"SpecialEncounter", true, false, kSpecialEncounter, std::size(kSpecialEncounter)};
  return t;
}
template <> const EnumTable& EnumTraits<OneCharAnswer>::table() {
  static const EnumTable t{"OneCharAnswer", false, false, kOneCharAnswer, std::size(kOneCharAnswer)};
  return t;
}
template <> const EnumTable& EnumTraits<OneCharKind>::table() {
  static const EnumTable t{"OneCharKind", false, false, kOneCharKind, std::size(kOneCharKind)};
  return t;
}
template <> const EnumTable& EnumTraits<DialogResult>::table() {
  static const EnumTable t{"DialogResult", false, false, kDialogResult, std::size(kDialogResult)};
  return t;
}
template <> const EnumTable& EnumTraits<ShopMode>::table() {
  static const EnumTable t{"ShopMode", false, false, kShopMode, std::size(kShopMode)};
  return t;
}
template <> const EnumTable& EnumTraits<TownLeaveState>::table() {
  static const EnumTable t{"TownLeaveState", false, false, kTownLeaveState, std::size(kTownLeaveState)};
  return t;
}
template <> const EnumTable& EnumTraits<MenuState>::table() {
  static const EnumTable t{"MenuState", false, false, kMenuState, std::size(kMenuState)};
  return t;
}
template <> const EnumTable& EnumTraits<ObjectType>::table() {
  static const EnumTable t{"ObjectType", false, false, kObjectType, std::size(kObjectType)};
  return t;
}
template <> const EnumTable& EnumTraits<NamePartType>::table() {
  static const EnumTable t{"NamePartType", false, false, kNamePartType, std::size(kNamePartType)};
  return t;
}
template <> const EnumTable& EnumTraits<NameFamily>::table() {
  static const EnumTable t{"NameFamily", false, false, kNameFamily, std::size(kNameFamily)};
  return t;
}
template <> const EnumTable& EnumTraits<ItemType>::table() {
  static const EnumTable t{"ItemType", true, false, kItemType, std::size(kItemType)};
  return t;
}
template <> const EnumTable& EnumTraits<StackType>::table() {
  static const EnumTable t{"StackType", true, false, kStackType, std::size(kStackType)};
  return t;
}
template <> const EnumTable& EnumTraits<WeaponType>::table() {
  static const EnumTable t{"WeaponType", true, false, kWeaponType, std::size(kWeaponType)};
  return t;
}
template <> const EnumTable& EnumTraits<ArmorType>::table() {
  static const EnumTable t{"ArmorType", true, false, kArmorType, std::size(kArmorType)};
  return t;
}
template <> const EnumTable& EnumTraits<ArmorConstruction>::table() {
  static const EnumTable t{"ArmorConstruction", false, false, kArmorConstruction, std::size(kArmorConstruction)};
  return t;
}
template <> const EnumTable& EnumTraits<PerkStat>::table() {
  static const EnumTable t{"PerkStat", true, false, kPerkStat, std::size(kPerkStat)};
  return t;
}
template <> const EnumTable& EnumTraits<PerkType>::table() {
  static const EnumTable t{"PerkType", false, false, kPerkType, std::size(kPerkType)};
  return t;
}
template <> const EnumTable& EnumTraits<PerkNameType>::table() {
  static const EnumTable t{"PerkNameType", true, false, kPerkNameType, std::size(kPerkNameType)};
  return t;
}
template <> const EnumTable& EnumTraits<SpecialItemId>::table() {
  static const EnumTable t{"SpecialItemId", true, false, kSpecialItemId, std::size(kSpecialItemId)};
  return t;
}
template <> const EnumTable& EnumTraits<JobFamily>::table() {
  static const EnumTable t{"JobFamily", true, true, kJobFamily, std::size(kJobFamily)};
  return t;
}
template <> const EnumTable& EnumTraits<StatType>::table() {
  static const EnumTable t{"StatType", true, false, kStatType, std::size(kStatType)};
  return t;
}
template <> const EnumTable& EnumTraits<JobType>::table() {
  static const EnumTable t{"JobType", true, false, kJobType, std::size(kJobType)};
  return t;
}
template <> const EnumTable& EnumTraits<SkillType>::table() {
  static const EnumTable t{"SkillType", true, false, kSkillType, std::size(kSkillType)};
  return t;
}
template <> const EnumTable& EnumTraits<MajorArcana>::table() {
  static const EnumTable t{"MajorArcana", true, false, kMajorArcana, std::size(kMajorArcana)};
  return t;
}
template <> const EnumTable& EnumTraits<MinorArcana>::table() {
  static const EnumTable t{"MinorArcana", true, false, kMinorArcana, std::size(kMinorArcana)};
  return t;
}
template <> const EnumTable& EnumTraits<TarotSuit>::table() {
  static const EnumTable t{"TarotSuit", true, false, kTarotSuit, std::size(kTarotSuit)};
  return t;
}
template <> const EnumTable& EnumTraits<MagicType>::table() {
  static const EnumTable t{"MagicType", true, false, kMagicType, std::size(kMagicType)};
  return t;
}
template <> const EnumTable& EnumTraits<SpellEffectType>::table() {
  static const EnumTable t{"SpellEffectType", true, false, kSpellEffectType, std::size(kSpellEffectType)};
  return t;
}
template <> const EnumTable& EnumTraits<Disposition>::table() {
  static const EnumTable t{"Disposition", true, false, kDisposition, std::size(kDisposition)};
  return t;
}
template <> const EnumTable& EnumTraits<SpellSchool>::table() {
  static const EnumTable t{"SpellSchool", true, false, kSpellSchool, std::size(kSpellSchool)};
  return t;
}
template <> const EnumTable& EnumTraits<Element>::table() {
  static const EnumTable t{"Element", true, false, kElement, std::size(kElement)};
  return t;
}
template <> const EnumTable& EnumTraits<WorksOn>::table() {
  static const EnumTable t{"WorksOn", true, false, kWorksOn, std::size(kWorksOn)};
  return t;
}
template <> const EnumTable& EnumTraits<MakeUp>::table() {
  static const EnumTable t{"MakeUp", true, false, kMakeUp, std::size(kMakeUp)};
  return t;
}
template <> const EnumTable& EnumTraits<MaterialType>::table() {
  static const EnumTable t{"MaterialType", true, false, kMaterialType, std::size(kMaterialType)};
  return t;
}
template <> const EnumTable& EnumTraits<MenuType>::table() {
  static const EnumTable t{"MenuType", false, false, kMenuType, std::size(kMenuType)};
  return t;
}
template <> const EnumTable& EnumTraits<GameMode>::table() {
  static const EnumTable t{"GameMode", true, false, kGameMode, std::size(kGameMode)};
  return t;
}
template <> const EnumTable& EnumTraits<MonsterType>::table() {
  static const EnumTable t{"MonsterType", true, false, kMonsterType, std::size(kMonsterType)};
  return t;
}
template <> const EnumTable& EnumTraits<GroupType>::table() {
  static const EnumTable t{"GroupType", true, false, kGroupType, std::size(kGroupType)};
  return t;
}
template <> const EnumTable& EnumTraits<BodyType>::table() {
  static const EnumTable t{"BodyType", true, false, kBodyType, std::size(kBodyType)};
  return t;
}
template <> const EnumTable& EnumTraits<Classification>::table() {
  static const EnumTable t{"Classification", true, false, kClassification, std::size(kClassification)};
  return t;
}
template <> const EnumTable& EnumTraits<NameType>::table() {
  static const EnumTable t{"NameType", true, false, kNameType, std::size(kNameType)};
  return t;
}
template <> const EnumTable& EnumTraits<BodyPartType>::table() {
  static const EnumTable t{"BodyPartType", true, false, kBodyPartType, std::size(kBodyPartType)};
  return t;
}
template <> const EnumTable& EnumTraits<WearType>::table() {
  static const EnumTable t{"WearType", true, false, kWearType, std::size(kWearType)};
  return t;
}
template <> const EnumTable& EnumTraits<BodyLocation>::table() {
  static const EnumTable t{"BodyLocation", true, true, kBodyLocation, std::size(kBodyLocation)};
  return t;
}
template <> const EnumTable& EnumTraits<PieceType>::table() {
  static const EnumTable t{"PieceType", true, false, kPieceType, std::size(kPieceType)};
  return t;
}
template <> const EnumTable& EnumTraits<CheatId>::table() {
  static const EnumTable t{"CheatId", true, false, kCheatId, std::size(kCheatId)};
  return t;
}
template <> const EnumTable& EnumTraits<QuestType>::table() {
  static const EnumTable t{"QuestType", true, false, kQuestType, std::size(kQuestType)};
  return t;
}
template <> const EnumTable& EnumTraits<Direction>::table() {
  static const EnumTable t{"Direction", true, false, kDirection, std::size(kDirection)};
  return t;
}
template <> const EnumTable& EnumTraits<ShopType>::table() {
  static const EnumTable t{"ShopType", true, false, kShopType, std::size(kShopType)};
  return t;
}
template <> const EnumTable& EnumTraits<TownEntered>::table() {
  static const EnumTable t{"TownEntered", true, false, kTownEntered, std::size(kTownEntered)};
  return t;
}
template <> const EnumTable& EnumTraits<UnlockType>::table() {
  static const EnumTable t{"UnlockType", true, false, kUnlockType, std::size(kUnlockType)};
  return t;
}
template <> const EnumTable& EnumTraits<AttackType>::table() {
  static const EnumTable t{"AttackType", true, false, kAttackType, std::size(kAttackType)};
  return t;
}
template <> const EnumTable& EnumTraits<BodyWeaponType>::table() {
  static const EnumTable t{"BodyWeaponType", true, false, kBodyWeaponType, std::size(kBodyWeaponType)};
  return t;
}

const std::vector<const EnumTable*>& allEnums() {
  static const std::vector<const EnumTable*> all{
      &EnumTraits<EffectFamily>::table(),
      &EnumTraits<AbilityType>::table(),
      &EnumTraits<AbilityActivation>::table(),
      &EnumTraits<AbilityClass>::table(),
      &EnumTraits<UsableIn>::table(),
      &EnumTraits<AbilityId>::table(),
      &EnumTraits<BattleActionType>::table(),
      &EnumTraits<BattleActionSubType>::table(),
      &EnumTraits<BodyPosition>::table(),
      &EnumTraits<Gender>::table(),
      &EnumTraits<VoiceSet>::table(),
      &EnumTraits<WeaponPick>::table(),
      &EnumTraits<CreatureType>::table(),
      &EnumTraits<Stance>::table(),
      &EnumTraits<OutfitKind>::table(),
      &EnumTraits<ChallengeType>::table(),
      &EnumTraits<WorldLocation>::table(),
      &EnumTraits<UndeadType>::table(),
      &EnumTraits<Personality>::table(),
      &EnumTraits<BattleRow>::table(),
      &EnumTraits<TargetBy>::table(),
      &EnumTraits<KnockState>::table(),
      &EnumTraits<HardnessType>::table(),
      &EnumTraits<Month>::table(),
      &EnumTraits<HitResult>::table(),
      &EnumTraits<ActivationType>::table(),
      &EnumTraits<WeaponCondition>::table(),
      &EnumTraits<DamageCause>::table(),
      &EnumTraits<DeathBy>::table(),
      &EnumTraits<AdjacentCell>::table(),
      &EnumTraits<DungeonBranchType>::table(),
      &EnumTraits<RandomItemType>::table(),
      &EnumTraits<EncounterType>::table(),
      &EnumTraits<LocationType>::table(),
      &EnumTraits<SpecialEncounter>::table(),
      &EnumTraits<OneCharAnswer>::table(),
      &EnumTraits<OneCharKind>::table(),
      &EnumTraits<DialogResult>::table(),
      &EnumTraits<ShopMode>::table(),
      &EnumTraits<TownLeaveState>::table(),
      &EnumTraits<MenuState>::table(),
      &EnumTraits<ObjectType>::table(),
      &EnumTraits<NamePartType>::table(),
      &EnumTraits<NameFamily>::table(),
      &EnumTraits<ItemType>::table(),
      &EnumTraits<StackType>::table(),
      &EnumTraits<WeaponType>::table(),
      &EnumTraits<ArmorType>::table(),
      &EnumTraits<ArmorConstruction>::table(),
      &EnumTraits<PerkStat>::table(),
      &EnumTraits<PerkType>::table(),
      &EnumTraits<PerkNameType>::table(),
      &EnumTraits<SpecialItemId>::table(),
      &EnumTraits<JobFamily>::table(),
      &EnumTraits<StatType>::table(),
      &EnumTraits<JobType>::table(),
      &EnumTraits<SkillType>::table(),
      &EnumTraits<MajorArcana>::table(),
      &EnumTraits<MinorArcana>::table(),
      &EnumTraits<TarotSuit>::table(),
      &EnumTraits<MagicType>::table(),
      &EnumTraits<SpellEffectType>::table(),
      &EnumTraits<Disposition>::table(),
      &EnumTraits<SpellSchool>::table(),
      &EnumTraits<Element>::table(),
      &EnumTraits<WorksOn>::table(),
      &EnumTraits<MakeUp>::table(),
      &EnumTraits<MaterialType>::table(),
      &EnumTraits<MenuType>::table(),
      &EnumTraits<GameMode>::table(),
      &EnumTraits<MonsterType>::table(),
      &EnumTraits<GroupType>::table(),
      &EnumTraits<BodyType>::table(),
      &EnumTraits<Classification>::table(),
      &EnumTraits<NameType>::table(),
      &EnumTraits<BodyPartType>::table(),
      &EnumTraits<WearType>::table(),
      &EnumTraits<BodyLocation>::table(),
      &EnumTraits<PieceType>::table(),
      &EnumTraits<CheatId>::table(),
      &EnumTraits<QuestType>::table(),
      &EnumTraits<Direction>::table(),
      &EnumTraits<ShopType>::table(),
      &EnumTraits<TownEntered>::table(),
      &EnumTraits<UnlockType>::table(),
      &EnumTraits<AttackType>::table(),
      &EnumTraits<BodyWeaponType>::table(),
  };
  return all;
}
