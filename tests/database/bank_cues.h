/*
 * Holds the sound cue names in one set, so that a test can ask whether a cue named elsewhere
 * exists. The set is built on the first call, and later calls return a reference to the same
 * constant object. As the function is inline, several test sources can include this header and
 * still share that one set.
 */
#pragma once
// The cue names of the sound bank, in bank order, for checking the cues that
// the monster templates name.
#include <set>
#include <string>

// Names match byte for byte, so case, spaces and digits all count: "dooropen" and "dooropen 2" are
// two cues, and "Ping" would not find "ping". A set sorts its items and merges equal ones, so
// iterating it does not follow the order written below, and a name written twice would vanish
// without an error.
inline const std::set<std::string>& bankCueNames() {
  // A static local is initialised once, even with several threads, and lives until the program
  // ends, so callers may keep the reference.
  static const std::set<std::string> kCues = {
    "doorcreak", "wind", "debris", "dooropen", "doorclose", "dooropen 2", "ping", "bodyfall", "highcry",
    "hitslice", "hitthud", "lowcry", "miss", "sword deflect", "swordhitmetal", "swordsheath", "weapon_swing",
    "dragoncry", "dragoninhale", "dragonyell", "dragonexhale", "dogbark1", "dogbark2", "dogbark3", "dogbark4",
    "dogcry1", "dogcry2", "dogcry3", "HumanPainCryMale", "HumanPainGruntMale", "HumanPainGruntMale2",
    "MagicGrow", "MagicShrink", "MagicLightning", "WetHit", "Step", "WalkWall", "Step2", "Step3", "MetalMove",
    "MetalMove02", "Squish", "Squish02", "MagicHeal", "MagicHarm", "SelectionLoud", "StoneGrind", "StoneHit",
    "CardsShuffle", "SwordShing", "MysterySound", "Locked", "ChestOpen", "Coins", "SearchChest", "MudAttack",
    "MudStruck", "FemHurt1", "Choir", "polymorph", "charm1", "EvilRise", "SkeletonDie", "SkeletonHit",
    "SkeletonAttack", "bowstring", "arrowmiss", "arrowhit01", "armorhitplate01", "clawswipe", "clawhit",
    "swordhit01", "swordswipe01", "shortswordswipe01", "daggerswipe01", "clubswipe01", "clubhit01",
    "bigsclubhit01", "bigclubswipe01", "staffswipe01", "spearswipe01", "bighitthud", "Rain", "chaindoorclose",
    "AngryMob", "chaindooropen", "subdivide", "iceshot", "banishundead", "whip", "firebolt", "summon",
    "Regenerate", "RatAttack1", "RatHurt1", "GnollHurt", "SmallMaleHurt", "slingsswing", "whoosh1", "rockhit",
    "LargeMaleHurt", "LargeDogCry", "BigDogBark", "GateOpen", "TownAmbience", "portal", "RatkinHurt",
    "MainMenuSelect", "MenuChange", "MenuSelect", "MenuBack", "MenuCategory", "MenuSelectMinor", "PotionDrop",
    "PotionGet", "PotionUse", "PotionUseHeal", "PotionBreak", "GiantHurt", "BatHurt", "BatAttack",
    "BearAttack", "BearHurt", "SnakeAttack", "SnakeHurt", "SpiderAttack", "SpiderHurt", "TrollHurt",
    "DwarfHurt", "GnomeHurt", "HalflingHurt", "FaerieHurtFemale", "FaerieHurt", "CockatriceAttack",
    "CockatriceHurt", "EarthElementalDie", "EarthElementalAttack", "EarthElementalHurt", "FlameElementalHurt",
    "FlameElementalAttack", "WaterElementalAttack", "WaterElementalHurt", "LightningElementalAttack",
    "LightningElementalHurt", "HarpyAttack", "HarpyHurt", "HobgoblinHurt", "LizardfolkHurt", "MinotaurHurt",
    "SatyrHurt", "MephitHurt", "axeswipe01", "axehit01", "chainswipe01", "BoneBreak", "Mandolin",
    "shieldblockmetal01", "shieldblockwood01", "GhostHurt", "CrystalDeath", "CrystalHit", "CrystalRestore",
    "LichTransform", "GhostlyPass", "Blizzard", "RayOfDestruction", "UnholyLight", "web", "RockDrop", "Surge",
    "FlameBreath", "dartthrow",
  };
  return kCues;
}
