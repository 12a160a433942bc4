#pragma once
// The game's vocabulary of kinds, identifiers and states. Every member keeps
// its number for ever: saves store the numbers, database rows use them as
// identifiers and some member names are text keys, so names are spelled as
// they have always been (misspellings included) and gaps stay gaps.
// Names and numbers convert both ways through core/enum_names.h.
#include <cstdint>
#include <type_traits>

// bit flags, saved
enum class EffectFamily : int32_t {
  None = 0,
  Damage = 2,
  AreaEffect = 4,
  Buff = 8,
  Debuff = 16,
  Healing = 32,
  RaiseDead = 64,
  Reattach = 128,
  Size = 256,
};

// saved
enum class AbilityType : int32_t {
  None = 0,
  Active = 1,
  Passive = 2,
};

// saved
enum class AbilityActivation : int32_t {
  None = 0,
  AfterAttack = 1,
  OnAttack = 2,
  OnHit = 3,
  OnStruck = 4,
  OnMove = 5,
  OnCast = 6,
  AfterCast = 7,
  BeforeAttack = 8,
  OnAction = 9,
  BeforeCompletionCheck = 10,
};

// saved
enum class AbilityClass : int32_t {
  None = 0,
  Magic = 1,
  Technique = 2,
};

// saved
enum class UsableIn : int32_t {
  None = 0,
  All = 1,
  CombatOnly = 2,
  OutsideCombatOnly = 3,
};

// saved
enum class AbilityId : int32_t {
  None = 0,
  Flurry = 1,
  DoubleAttack = 2,
  Grow = 3,
  Shrink = 4,
  Lightning = 5,
  Heal = 6,
  Harm = 7,
  ReAttach = 8,
  CriticalHit = 9,
  SneakAttack = 10,
  Hide = 11,
  DrawCard = 12,
  ReadFortune = 13,
  SubDivide = 14,
  Observe = 15,
  MultiShot = 16,
  TrueShot = 17,
  Reincarnate = 18,
  Polymorph = 19,
  Charm = 20,
  SummonBones = 21,
  IceBlast = 22,
  BanishUndead = 23,
  SenseSecrets = 24,
  FireBolt = 25,
  SummonAnimal = 26,
  Regeneration = 27,
  Grapple = 28,
  HeadButt = 29,
  Bash = 30,
  GrappleDisarm = 31,
  Disarm = 32,
  Whirlwind = 33,
  Leap = 34,
  Rage = 35,
  MonkFocus = 36,
  Combo = 37,
  ThrowEnemy = 38,
  BreakLimb = 39,
  Protect = 40,
  Smite = 41,
  BardSleep = 42,
  BardCharm = 43,
  BattleSong = 44,
  BardRegen = 45,
  Confusion = 46,
  Sleep = 47,
  Berzerk = 48,
  Haste = 49,
  Web = 50,
  RockFall = 51,
  Surge = 52,
  BreatheFire = 53,
  Combine = 54,
  Curse = 55,
  AnimalForm = 56,
  ShapeChange = 57,
  ShapeChangePassive = 58,
  AnalyzeMixture = 59,
  PracticedHand = 60,
  Catalysis = 61,
  InvertMixture = 62,
  VolatileFlask = 63,
  Distill = 64,
  LocateSecret = 65,
};

// saved
enum class BattleActionType : int32_t {
  None = 0,
  Wait = 1,
  Attack = 2,
  Defend = 3,
  Use = 4,
  Flee = 5,
  Get = 6,
  Throw = 7,
  Stand = 8,
  DesperateAttack = 9,
  Cast = 10,
  Tech = 11,
};

// saved
enum class BattleActionSubType : int32_t {
  None = 0,
  Heal = 1,
  Buff = 2,
  Debuff = 3,
  Damage = 4,
  Raise = 5,
};

// saved
enum class BodyPosition : int32_t {
  Standing = 0,
  Sitting = 1,
  Prone = 2,
  Flying = 3,
};

// saved
enum class Gender : int32_t {
  Neutral = 0,
  Male = 1,
  Female = 2,
};

// saved
enum class VoiceSet : int32_t {
  Voice1 = 1,
  Voice2 = 2,
};

// transient
enum class WeaponPick : int32_t {
  Any = 0,
  Best = 1,
  Worst = 2,
  NoBody = 3,
};

// saved
enum class CreatureType : int32_t {
  Unspecified = 0,
  Humanoid = 1,
  Animal = 2,
  Dragon = 3,
  Slime = 4,
  Insect = 5,
  Fungus = 6,
  Plant = 7,
  Elemental = 8,
};

// saved
enum class Stance : int32_t {
  None = 0,
  Defensive = 1,
  Offensive = 2,
};

// transient
enum class OutfitKind : int32_t {
  Full = 0,
  ArmorOnly = 1,
  WeaponOnly = 2,
};

// saved
enum class ChallengeType : int32_t {
  None = 0,
  Weak = 1,
  Normal = 2,
  Strong = 3,
  Boss = 4,
  MajorEncounter = 5,
};

// saved
enum class WorldLocation : int32_t {
  Nowhere = 0,
  World = 1,
  Dungeon = 2,
  Afterlife = 3,
};

// saved
enum class UndeadType : int32_t {
  None = 0,
  Zombie = 1,
  Skeleton = 2,
  Ghost = 3,
};

// saved
enum class Personality : int32_t {
  None = 0,
  Random = 1,
  Aggressive = 2,
  Defensive = 3,
  Evil = 4,
  Bloodthirsty = 5,
};

// saved
enum class BattleRow : int32_t {
  Front = 0,
  Back = 1,
};

// transient
enum class TargetBy : int32_t {
  Random = 0,
  BiggestThreat = 1,
  LeastThreat = 2,
  MostHP = 3,
  LeastHP = 4,
  MostMass = 5,
  LeastMass = 6,
  MostInjury = 7,
  LeastInjury = 8,
};

// transient
enum class KnockState : int32_t {
  None = 0,
  Standing = 1,
  KnockedOver = 2,
  KnockedAirborne = 3,
  Thrown = 4,
};

// saved
enum class HardnessType : int32_t {
  None = 0,
  Static = 1,
  BasedOnSkin = 2,
};

// saved
enum class Month : int32_t {
  FrostCrow = 0,
  EarthMist = 1,
  SilverDew = 2,
  IronStone = 3,
  WhisperSpirit = 4,
};

// transient
enum class HitResult : int32_t {
  Miss = 0,
  Hit = 1,
  Absorbed = 2,
  Deflected = 3,
  Dodged = 4,
  Blocked = 5,
};

// saved
enum class ActivationType : int32_t {
  None = 0,
  Frequency = 1,
  OnHit = 2,
  OnAttack = 3,
  OnTarget = 4,
  OnCast = 5,
  Constant = 6,
};

// saved
enum class WeaponCondition : int32_t {
  None = 0,
  ZombieRot = 1,
  Poison = 2,
  Petrify = 3,
  ShapeChange = 4,
};

// saved
enum class DamageCause : int32_t {
  None = 0,
  Attacker = 1,
  Spell = 2,
  Item = 3,
};

// saved
enum class DeathBy : int32_t {
  None = 0,
  Condition = 1,
  Battle = 2,
  Spell = 3,
};

// transient
enum class AdjacentCell : int32_t {
  Block = 0,
  Hall = 1,
  Room = 2,
  Door = 3,
};

// saved
enum class DungeonBranchType : int32_t {
  Main = 0,
  GoblinStronghold = 1,
  OldMineWorks = 2,
  AlyssandriaOssuary = 3,
  WallsOfNature = 4,
  OgmoksMound = 5,
  Neverkeep = 6,
  GatesOfAlyssandria = 7,
};

// transient
enum class RandomItemType : int32_t {
  None = 0,
  Weapon = 1,
  Armor = 2,
  Potion = 3,
  Scroll = 4,
  Ammunition = 5,
};

// saved
enum class EncounterType : int32_t {
  None = 0,
  Lair = 1,
  Quest = 2,
  MajorEncounter = 3,
  Rescue = 4,
  TownBattle = 5,
  FinalBattle = 6,
};

// saved
enum class LocationType : int32_t {
  None = 0,
  StairDown = 1,
  Random = 2,
  StairUp = 3,
  AnyRoom = 4,
};

// saved
enum class SpecialEncounter : int32_t {
  None = 0,
  MirrorEncounter = 1,
  FinalBattle = 2,
};

// transient
enum class OneCharAnswer : int32_t {
  None = 0,
  Yes = 1,
  No = 2,
  Male = 3,
  Female = 4,
};

// transient
enum class OneCharKind : int32_t {
  None = 0,
  YesNo = 1,
  MaleFemale = 2,
};

// transient
enum class DialogResult : int32_t {
  None = 0,
  Cancelled = 1,
};

// transient
enum class ShopMode : int32_t {
  None = 0,
  Buy = 1,
  Sell = 2,
  Identify = 3,
};

// transient
enum class TownLeaveState : int32_t {
  None = 0,
  LeavingDown = 1,
  LeavingUp = 2,
};

// transient
enum class MenuState : int32_t {
  None = 0,
  InDropMode = 1,
};

// transient
enum class ObjectType : int32_t {
  None = 0,
  Actor = 1,
  Item = 2,
  ListActor = 3,
  ListItem = 4,
};

// transient
enum class NamePartType : int32_t {
  C = 0,
  V = 1,
  Beginning = 2,
  Ending = 3,
};

// transient
enum class NameFamily : int32_t {
  Good = 0,
  Evil = 1,
  Place = 2,
};

// saved
enum class ItemType : int32_t {
  None = 0,
  Clothing = 1,
  Armor = 2,
  Weapon = 3,
  Treasure = 4,
  Expendible = 5,
  Ammunition = 6,
  Corpse = 7,
  BodyPart = 8,
  SpecialHead = 9,
  SpecialLimb = 10,
  ThrowingWeapon = 11,
  SpecialTreasure = 12,
  EquippedItems = 13,
  Bone = 14,
  Shield = 15,
  KeyItems = 16,
};

// saved
enum class StackType : int32_t {
  None = 0,
  HealingPotion = 1,
  ZombieRotPotion = 2,
  Arrow = 3,
  Rock = 4,
  ScrollIdentify = 5,
  ScrollHeal = 6,
  ScrollHarm = 7,
  ScrollLightning = 8,
  ScrollGrow = 9,
  ScrollShrink = 10,
  ScrollReattach = 11,
  ScrollLocateSecret = 12,
  ScrollReincarnate = 13,
  ScrollIceBlast = 14,
  ScrollCharm = 15,
  ScrollFireBolt = 16,
  ScrollPolymorph = 17,
  ScrollRegeneration = 18,
  ScrollSummonSkeleton = 19,
  ScrollSummonAnimal = 20,
  ScrollBanishUndead = 21,
  CurePoisonPotion = 22,
  CurePetrifyPotion = 23,
  MagicPotion = 24,
  ScrollBerzerk = 25,
  ScrollBlizzard = 26,
  ScrollConfusion = 27,
  ScrollCurse = 28,
  ScrollDistract = 29,
  ScrollEmpower = 30,
  ScrollEnfeeble = 31,
  ScrollEnlighten = 32,
  ScrollFocus = 33,
  ScrollHaste = 34,
  ScrollMystify = 35,
  ScrollParalyze = 36,
  ScrollPetrify = 37,
  ScrollRayOfDestruction = 38,
  ScrollRockFall = 39,
  ScrollSilence = 40,
  ScrollSleep = 41,
  ScrollSurge = 42,
  ScrollUnholyLight = 43,
  ScrollWeb = 44,
  ScrollSlow = 45,
  AcidFlask = 46,
  ChestKey = 47,
  CureLycanthropyPotion = 48,
};

// saved
enum class WeaponType : int32_t {
  None = 0,
  Knife = 1,
  Dagger = 2,
  Club = 3,
  Staff = 4,
  Sword = 5,
  ShortSword = 6,
  LargeClub = 7,
  LongSword = 8,
  ShortBow = 9,
  LongBow = 10,
  Arrow = 11,
  Rock = 12,
  Sling = 13,
  StaffSling = 14,
  Spear = 15,
  Whip = 16,
  ChainWhip = 17,
  BroadSword = 18,
  BastardSword = 19,
  Claymore = 20,
  Falchion = 21,
  Scimitar = 22,
  KnightsSword = 23,
  Baselard = 24,
  Xiphos = 25,
  GreatSword = 26,
  HandAxe = 27,
  BattleAxe = 28,
  Hammer = 29,
  WarHammer = 30,
  Maul = 31,
  Mace = 32,
  Flail = 33,
  MorningStar = 34,
  BallAndChain = 35,
  GreatAxe = 36,
  ShortSling = 37,
  Stiletto = 38,
  Dart = 39,
};

// saved
enum class ArmorType : int32_t {
  None = 0,
  Tunic = 1,
  Leggings = 2,
  Boots = 3,
  Belt = 4,
  Gloves = 5,
  Helmet = 6,
  Shield = 7,
  BreastPlate = 8,
  LoinCloth = 9,
  Cap = 10,
  Hat = 11,
  Sleeves = 12,
  Brigandine = 13,
  Buckler = 14,
};

// transient
enum class ArmorConstruction : int32_t {
  None = 0,
  Chain = 1,
  Scale = 2,
  Hide = 3,
};

// saved
enum class PerkStat : int32_t {
  None = 0,
  Sharpness = 1,
  Density = 2,
  Accuracy = 3,
  WeaponSpeed = 4,
  Hardness = 5,
  Worth = 6,
  Durability = 7,
  Strength = 8,
  Coordination = 9,
  Creativity = 10,
  Fortune = 11,
  HpMax = 12,
  MpMax = 13,
  Intelligence = 14,
  Fitness = 15,
  Speed = 16,
  Swords = 17,
};

// transient
enum class PerkType : int32_t {
  None = 0,
  PlayerStat = 1,
  WeaponStat = 2,
  Skill = 3,
  HP = 4,
  MP = 5,
};

// saved
enum class PerkNameType : int32_t {
  None = 0,
  PrefixPossessive = 1,
  PrefixDescriptive = 2,
  Suffix = 3,
};

// saved
enum class SpecialItemId : int32_t {
  None = 0,
  GoblinCard = 1,
};

// bit flags, saved
enum class JobFamily : int32_t {
  None = 0,
  Melee = 2,
  Magic = 4,
  Attacking = 8,
  Defending = 16,
  Rare = 32,
};

// saved
enum class StatType : int32_t {
  None = 0,
  Strength = 1,
  Intelligence = 2,
  Coordination = 3,
  Creativity = 4,
  Fitness = 5,
  Speed = 6,
  Morality = 7,
  HpMaximum = 8,
  MpMaximum = 9,
  Fortune = 10,
};

// saved
enum class JobType : int32_t {
  None = 0,
  All = 1,
  Fighter = 2,
  Mage = 3,
  Healer = 4,
  Shaman = 5,
  Thief = 6,
  FortuneTeller = 7,
  Wanderer = 8,
  Ranger = 9,
  Necromancer = 10,
  Adventurer = 11,
  Druid = 12,
  Trickster = 13,
  Brawler = 14,
  Bard = 15,
  Monk = 16,
  Barbarian = 17,
  Assassin = 18,
  Alchemist = 19,
  Paladin = 20,
};

// saved
enum class SkillType : int32_t {
  None = 0,
  Simple = 1,
  DaggersAndKnives = 2,
  Swords = 3,
  Axes = 4,
  ClubsAndHammers = 5,
  Staves = 6,
  LargeSwords = 7,
  LargeAxes = 8,
  LargeClubsAndHammers = 9,
  Slings = 10,
  Archery = 11,
  Crossbows = 12,
  MartialArts = 13,
  DoubleAttack = 14,
  PickLocks = 15,
  DetectSecrets = 16,
  Throw = 17,
  Dodge = 18,
  Alteration = 19,
  Evocation = 20,
  Rejuvenation = 21,
  Desecration = 22,
  LightArmor = 23,
  Bucklers = 24,
  Shields = 25,
  LargeShields = 26,
  LeatherArmor = 27,
  ChainArmor = 28,
  ScaleArmor = 29,
  PlateArmor = 30,
  Flurry = 31,
  Grow = 32,
  Shrink = 33,
  Heal = 34,
  Harm = 35,
  Reattach = 36,
  Lightning = 37,
  CriticalHit = 38,
  Hide = 39,
  SneakAttack = 40,
  Clairvoyance = 41,
  Spears = 42,
  Observe = 43,
  MultiShot = 44,
  TrueShot = 45,
  SummonBones = 46,
  IceBlast = 47,
  BanishUndead = 48,
  Whips = 49,
  Flails = 50,
  SenseSecrets = 51,
  FireBolt = 52,
  SummonAnimal = 53,
  Regeneration = 54,
  Charm = 55,
  Polymorph = 56,
  Sleep = 57,
  Paralyze = 58,
  Lullaby = 59,
  Silence = 60,
  Petrify = 61,
  Confusion = 62,
  Curse = 63,
  Berzerk = 64,
  Slow = 65,
  Web = 66,
  Enfeeble = 67,
  Mystify = 68,
  Distract = 69,
  Passify = 70,
  Reflect = 71,
  Haste = 72,
  Empower = 73,
  Enlighten = 74,
  Inspire = 75,
  MagicFocus = 76,
  MonkFocus = 77,
  ShortSwords = 78,
  HideArmor = 79,
  Grapple = 80,
  HeadButt = 81,
  Bash = 82,
  Disarm = 83,
  GrabWeapon = 84,
  Whirlwind = 85,
  Leap = 86,
  Rage = 87,
  MacesAndFlails = 88,
  Unarmed = 89,
  Combo = 90,
  ThrowEnemy = 91,
  Break = 92,
  IronSkin = 93,
  Protect = 94,
  Smite = 95,
  Assassinate = 96,
  BardSleep = 97,
  BardCharm = 98,
  BattleSong = 99,
  BardRegen = 100,
  Instruments = 101,
  DualWield = 102,
  Blizzard = 103,
  RayOfDestruction = 104,
  UnholyLight = 105,
  RockFall = 106,
  Surge = 107,
  AnimalForm = 108,
  Alchemy = 109,
};

// saved
enum class MajorArcana : int32_t {
  None = 0,
  TheFool = 1,
  TheMagician = 2,
  TheHighPriestess = 3,
  TheEmpress = 4,
  TheEmperor = 5,
  TheHierophant = 6,
  TheLovers = 7,
  TheChariot = 8,
  TheStrength = 9,
  TheHermit = 10,
  TheWheelOfFortune = 11,
  TheJustice = 12,
  TheHangedMan = 13,
  TheDeath = 14,
  TheTemperance = 15,
  TheDevil = 16,
  TheTower = 17,
  TheStar = 18,
  TheMoon = 19,
  TheSun = 20,
  TheJudgement = 21,
  TheWorld = 22,
};

// saved
enum class MinorArcana : int32_t {
  None = 0,
  Ace = 1,
  Two = 2,
  Three = 3,
  Four = 4,
  Five = 5,
  Six = 6,
  Seven = 7,
  Eight = 8,
  Nine = 9,
  Ten = 10,
  Page = 11,
  Knight = 12,
  Queen = 13,
  King = 14,
};

// saved
enum class TarotSuit : int32_t {
  None = 0,
  Wands = 1,
  Cups = 2,
  Swords = 3,
  Coins = 4,
};

// saved
enum class MagicType : int32_t {
  Nothing = 0,
  Grow = 1,
  Shrink = 2,
  Lightning = 3,
  Heal = 4,
  Harm = 5,
  Reattach = 6,
  Identify = 7,
  LocateSecret = 8,
  Reincarnate = 9,
  Polymorph = 10,
  Charm = 11,
  IceBlast = 12,
  BanishUndead = 13,
  FireBolt = 14,
  SummonAnimal = 15,
  Regeneration = 16,
  SummonSkeleton = 17,
  Sleep = 18,
  Courage = 19,
  Sooth = 20,
  Paralyze = 21,
  Silence = 22,
  Petrify = 23,
  Confusion = 24,
  Curse = 25,
  Berzerk = 26,
  Slow = 27,
  Web = 28,
  Enfeeble = 29,
  Mystify = 30,
  Distract = 31,
  Passify = 32,
  Reflect = 33,
  Haste = 34,
  Empower = 35,
  Enlighten = 36,
  Inspire = 37,
  Focus = 38,
  Blizzard = 39,
  RayOfDestruction = 40,
  UnholyLight = 41,
  RockFall = 42,
  Surge = 43,
};

// saved
enum class SpellEffectType : int32_t {
  None = 0,
  Strength = 1,
  Mass = 2,
  Size = 3,
  Coordination = 4,
  Intelligence = 5,
  Creativity = 6,
  Fitness = 7,
  Speed = 8,
  Morality = 9,
  Poison = 10,
  Confusion = 11,
  Disease = 12,
  Bezerk = 13,
  Sleep = 14,
  Paralyze = 15,
  ZombieRot = 16,
  Hidden = 17,
  Multiplied = 18,
  Polymorphed = 19,
  Charmed = 20,
  Regeneration = 21,
  Sooth = 22,
  Silence = 23,
  Petrify = 24,
  Curse = 25,
  Berzerk = 26,
  Slow = 27,
  Web = 28,
  Enfeeble = 29,
  Mystify = 30,
  Distract = 31,
  Pacify = 32,
  Reflect = 33,
  Haste = 34,
  Empower = 35,
  Enlighten = 36,
  Inspire = 37,
  Focus = 38,
  MonkFocus = 39,
  Grapple = 40,
  Rage = 41,
  Protect = 42,
  BattleSong = 43,
  Combine = 44,
  CountDown = 45,
  Primed = 46,
  Stasis = 47,
  ShapeChange = 48,
  Lycanthropy = 49,
};

// saved
enum class Disposition : int32_t {
  Unknown = 0,
  Beneficial = 1,
  Harmful = 2,
  Neutral = 3,
};

// saved
enum class SpellSchool : int32_t {
  General = 0,
  Alteration = 1,
  Evoking = 2,
  Rejuvination = 3,
  Desecration = 4,
  Nature = 5,
  Transmutation = 6,
  Illusion = 7,
  Necromancy = 8,
  Elemental = 9,
};

// saved
enum class Element : int32_t {
  None = 0,
  Fire = 1,
  Earth = 2,
  Sky = 3,
  Water = 4,
  Life = 5,
  Death = 6,
  Holy = 7,
  Unholy = 8,
  Ice = 9,
};

// saved
enum class WorksOn : int32_t {
  None = 0,
  All = 1,
  Actors = 2,
  Items = 3,
};

// saved
enum class MakeUp : int32_t {
  None = 0,
  Metal = 1,
  Fabric = 2,
  Mineral = 3,
  Glass = 4,
  Organic = 5,
  Wood = 6,
  Bone = 7,
  Scale = 8,
  Leather = 9,
};

// saved
enum class MaterialType : int32_t {
  None = 0,
  Iron = 1,
  Copper = 2,
  Bronze = 3,
  Silver = 4,
  Rosewood = 5,
  Leather = 6,
  Carnelian = 7,
  Basalt = 8,
  Ryolite = 9,
  Granite = 10,
  Quartz = 11,
  Obsidian = 12,
  Thread = 13,
  Sapphire = 14,
  Ruby = 15,
  Ironwood = 16,
  Ash = 17,
  Blackwood = 18,
  Larch = 19,
  Teak = 20,
  Steel = 21,
  BlackforgeSteel = 22,
  Mithril = 23,
  Orsolite = 24,
  Alabaster = 25,
};

// transient
enum class MenuType : int32_t {
  None = 0,
  Main = 1,
  Equipment = 2,
  Inventory = 3,
  Battle = 4,
  EquipmentSelect = 5,
  BattleEnemy = 6,
  PickUp = 7,
  Drop = 8,
  Examine = 9,
  Throw = 10,
  ThrowTarget = 11,
  BattlePickUp = 12,
  BattleEquip = 13,
  BattleEquipItem = 14,
  Flee = 15,
  BattleMagic = 16,
  BattleCast = 17,
  Options = 18,
  Tech = 19,
  TechUse = 20,
  CharacterCreationMain = 21,
  CharacterCreationChooseRace = 22,
  CharacterCreationChooseJob = 23,
  ItemUse = 24,
  KeyItems = 25,
  SpellMenuStage = 26,
  CharactersWithMagic = 27,
  ChooseMagicSchool = 28,
  MagicOutsideCombat = 29,
  ChooseMagicTarget = 30,
  CastMagic = 31,
  CharacterStatus = 32,
  CharacterDetails = 33,
  CharacterDetailsMain = 34,
  CharacterJobList = 35,
  CharacterJobMain = 36,
  CharacterAbilitiesList = 37,
  CharacterAbilitiesSelect = 38,
  QuestList = 39,
  BrowseHighScores = 40,
  DungeonCreationMenu = 41,
  CharacterSkillSelect = 42,
  CharacterSkillSpend = 43,
  ViewScore = 44,
  SelectSecondJob = 45,
  AmmoSelect = 46,
  AmmoSelectOneShot = 47,
  AbilityMenuStage = 48,
  ShopMain = 49,
  ShopBuy = 50,
  ShopSell = 51,
  ShopSteal = 52,
  ChooseBranch = 53,
  ContextMenu = 54,
  ChooseItemToIdentify = 55,
  CompareCharacter = 57,
  CharacterCreationChooseVoice = 58,
  ChestForce = 59,
  OublietteBoon = 61,
  OublietteClimb = 62,
  LoadList = 64,
  NewGame = 65,
  Gestures = 66,
};

// saved
enum class GameMode : int32_t {
  Campaign = 0,
  Oubliette = 1,
  Velmound = 2,
};

// saved
enum class MonsterType : int32_t {
  Unspecified = 0,
  Human = 1,
  Goblin = 2,
  Dragon = 3,
  Wolf = 4,
  Orc = 5,
  Ogre = 6,
  DireWolf = 7,
  RockGuardian = 8,
  Slime = 9,
  Slime2 = 10,
  Elf = 11,
  HalfElf = 12,
  GiantRat = 13,
  Kobold = 14,
  Gnome = 15,
  Dwarf = 16,
  Gnoll = 17,
  Worg = 18,
  Bat = 19,
  Giant = 20,
  Bear = 21,
  Snake = 22,
  Spider = 23,
  Troll = 24,
  DireRat = 25,
  DireBear = 26,
  DireBat = 27,
  HalfOrc = 28,
  HalfGiant = 29,
  Faerie = 30,
  Changeling = 31,
  Spriggan = 32,
  Halfling = 33,
  Imp = 34,
  Bugbear = 35,
  Cockatrice = 36,
  Dryad = 37,
  Ettin = 38,
  ShriekerMushroom = 39,
  TentacleMushroom = 40,
  TermianBat = 41,
  CorpseWebSpider = 42,
  SeekerSnake = 43,
  LesserAirElemental = 44,
  AirElemental = 45,
  GreaterAirElemental = 46,
  LesserFireElemental = 47,
  FireElemental = 48,
  GreaterFireElemental = 49,
  LesserWaterElemental = 50,
  WaterElemental = 51,
  GreaterWaterElemental = 52,
  LesserEarthElemental = 53,
  EarthElemental = 54,
  GreaterEarthElemental = 55,
  Harpy = 56,
  Hobgoblin = 57,
  Lizardfolk = 58,
  AirMephit = 59,
  Minotaur = 60,
  Nymph = 61,
  Aasimar = 62,
  Tiefling = 63,
  Satyr = 64,
  Stirge = 65,
  Primative = 66,
  Alyssa = 67,
  Ratkin = 68,
  Wererat = 69,
  Hermit = 70,
};

// saved
enum class GroupType : int32_t {
  None = 0,
  Friendly = 1,
  Evil = 2,
  EvilHumanoid = 3,
  IsolatedHumanoid = 4,
  AnimalK9 = 5,
  EvilAnimal = 6,
  MythicBeast = 7,
  MythicSynthetic = 8,
  Insect = 9,
  Fungus = 10,
  Elemental = 11,
};

// saved
enum class BodyType : int32_t {
  Unspecified = 0,
  Humanoid = 1,
  Dragon = 2,
  AnimalFourLegs = 3,
  Slime = 4,
  Avian = 5,
  Arachnid = 6,
  Serpent = 7,
  AnimalFourLegsClaws = 8,
  HumanoidFlying = 9,
  FlightlessAvaian = 10,
  Humanoid2Heads = 11,
  Mushroom = 12,
  MushroomWithArms = 13,
  Elemental = 14,
  HumanoidWithHorns = 15,
  HumanoidWithTail = 16,
  HumanoidWinged = 17,
};

// saved
enum class Classification : int32_t {
  None = 0,
  Slime = 1,
  Humanoid = 2,
  Dragon = 3,
  Construct = 4,
  Animal = 5,
  Insect = 6,
  Fungus = 7,
  Elemental = 8,
};

// saved
enum class NameType : int32_t {
  None = 0,
  HumanGood = 1,
  HumanEvil = 2,
  Goblin = 3,
  Orc = 4,
  Ogre = 5,
  AnimalK9 = 6,
  Dragon = 7,
  WeaponSlash = 8,
  WeaponPierce = 9,
  WeaponCrush = 10,
  WeaponRanged = 11,
};

// saved
enum class BodyPartType : int32_t {
  None = 0,
  Limb = 1,
  Torso = 2,
  Digit = 3,
  Organ = 4,
  Bone = 5,
  Head = 6,
};

// saved
enum class WearType : int32_t {
  None = 0,
  Torso = 1,
  Head = 2,
  Hands = 3,
  Fingers = 4,
  Legs = 5,
  Feet = 6,
  Toes = 7,
  Tail = 8,
  Waist = 9,
  Arms = 10,
};

// bit flags, saved
enum class BodyLocation : int32_t {
  Random = 0,
  Head = 2,
  Torso = 4,
  Left = 8,
  Right = 16,
  LowerLeft = 32,
  LowerRight = 64,
  Upper = 128,
  Mid = 256,
  Lower = 512,
  None = 1024,
};

// saved
enum class PieceType : int32_t {
  None = 0,
  Half = 1,
  Guard = 2,
  Pommel = 3,
  Blade = 4,
  Point = 5,
  Cap = 6,
  Head = 7,
  Stich = 8,
  Decoration = 9,
  Defense = 10,
  Shaft = 11,
  Balance = 12,
};

// saved
enum class CheatId : int32_t {
  None = 0,
  Drunkard = 1,
};

// saved
enum class QuestType : int32_t {
  None = 0,
  Rescue = 1,
  Kill = 2,
  Retrieve = 3,
  MissingPerson = 4,
  Plot = 5,
};

// saved
enum class Direction : int32_t {
  North = 0,
  South = 1,
  East = 2,
  West = 3,
};

// saved
enum class ShopType : int32_t {
  None = 0,
  General = 1,
  Weapon = 2,
  Armor = 3,
  Potion = 4,
  Scroll = 5,
};

// saved
enum class TownEntered : int32_t {
  None = 0,
  FromAbove = 1,
  FromBelow = 2,
  Left = 3,
};

// saved
enum class UnlockType : int32_t {
  None = 0,
  Job = 1,
  Race = 2,
};

// saved
enum class AttackType : int32_t {
  None = 0,
  Slash = 1,
  Pierce = 2,
  Crush = 3,
};

// saved
enum class BodyWeaponType : int32_t {
  None = 0,
  Bite = 1,
  Punch = 2,
  Spit = 3,
  TailWhip = 4,
  Claw = 5,
  InsectFangs = 6,
  ReptileFangs = 7,
  TeethFangs = 8,
  Kick = 9,
};

// The bit-flag enumerations combine with | and & and are tested with checkFlag.
template <typename E> struct IsFlagEnum { static constexpr bool value = false; };
template <> struct IsFlagEnum<EffectFamily> { static constexpr bool value = true; };
template <> struct IsFlagEnum<JobFamily> { static constexpr bool value = true; };
template <> struct IsFlagEnum<BodyLocation> { static constexpr bool value = true; };

template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr E operator&(E a, E b) {
  return static_cast<E>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}

// Whether value holds every bit of flags. A test for the None member is
// always false (also for BodyLocation, whose None is 1024, not 0).
template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr bool checkFlag(E value, E flags) {
  if (flags == E::None) return false;
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flags)) == static_cast<int32_t>(flags);
}
