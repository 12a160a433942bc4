/*
 * Walks a fixed run of types at compile time and hands each one to a visitor, with its bases as
 * further template arguments. The walk makes no object of the listed classes and keeps no state,
 * so whatever is learned from it lives in the visitor, which is taken by non-const reference for
 * that reason. Any type with a matching add member template can drive it. C++ offers no portable
 * way to ask a class for its bases, so the rows carry that knowledge by hand and must be kept in
 * step with the class definitions.
 */
#pragma once
// Every class a save may hold, in one list, in the order the modules come:
// actors, items, spells, abilities, conditions, the magic core's records,
// floors, battles, then the shared records (templates, dates and ranges).
// Each names the bases it may be held through. The game registers them all
// at start (save_classes.cpp); nothing registers itself while the program
// starts, since the linker leaves out what nothing refers to.
#include "abilities/alchemy.h"
#include "abilities/attack_techniques.h"
#include "abilities/battle_changes.h"
#include "abilities/combine.h"
#include "abilities/grappling.h"
#include "abilities/lich.h"
#include "abilities/locate_secret.h"
#include "abilities/monk.h"
#include "abilities/observe.h"
#include "abilities/passives.h"
#include "abilities/potion_techniques.h"
#include "abilities/shape_change.h"
#include "abilities/songs.h"
#include "abilities/support_techniques.h"
#include "abilities/tarot.h"
#include "actors/actor.h"
#include "actors/death_condition.h"
#include "actors/event_sound.h"
#include "actors/fortune_teller.h"
#include "actors/graves.h"
#include "actors/history.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/race.h"
#include "actors/remains.h"
#include "actors/resistances.h"
#include "actors/shape_changer.h"
#include "actors/skill.h"
#include "actors/undeath.h"
#include "combat/action.h"
#include "combat/ai.h"
#include "combat/combatant.h"
#include "combat/encounter.h"
#include "combat/encounter_specific.h"
#include "content/calendar.h"
#include "core/ranges.h"
#include "dungeon/branches.h"
#include "dungeon/cell.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_cache.h"
#include "dungeon/dungeon_spot.h"
#include "dungeon/major_encounter.h"
#include "dungeon/path_finder.h"
#include "dungeon/population.h"
#include "dungeon/point.h"
#include "dungeon/quest.h"
#include "dungeon/room.h"
#include "dungeon/seeded_random.h"
#include "dungeon/shop.h"
#include "dungeon/walk_map.h"
#include "dungeon/world_data.h"
#include "dungeon/world_scores.h"
#include "dungeon/world_unlocks.h"
#include "game/bones.h"
#include "items/argument_records.h"
#include "items/body_weapon.h"
#include "items/chest_key.h"
#include "items/craft_details.h"
#include "items/craftsman.h"
#include "items/equip_result.h"
#include "items/goblin_card.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_orders.h"
#include "items/item_perk.h"
#include "items/material.h"
#include "items/piece.h"
#include "items/potions.h"
#include "items/scroll.h"
#include "items/usage_parameters.h"
#include "magic/ability_mold.h"
#include "magic/body_spells.h"
#include "magic/cast_records.h"
#include "magic/charm.h"
#include "magic/condition_mold.h"
#include "magic/damage_spell.h"
#include "magic/generic_condition.h"
#include "magic/lycanthropy.h"
#include "magic/magic_mold.h"
#include "magic/marker_conditions.h"
#include "magic/petrify.h"
#include "magic/poison.h"
#include "magic/regeneration.h"
#include "magic/spell_effect.h"
#include "magic/spell_tracker.h"
#include "magic/status_conditions.h"
#include "magic/status_spells.h"
#include "magic/utility_spells.h"
#include "magic/zombie_rot.h"

namespace game {

// Calls visit.add<T, Bases...>() for each saved class in order.
template <typename Visit>
void forEachSavedClass(Visit& visit) {
  using magic::AbilityMold;
  using magic::ConditionMold;
  // Actors.
  visit.template add<actors::Actor>();
  // The word template after the dot is needed because Visit is a template parameter: without it
  // the compiler reads the following < as a comparison. A row that names one type passes an empty
  // pack of bases, so the visitor's add must accept none.
  visit.template add<actors::ActorResistances>();
  // BodyWeapon, like Inventory and Piece further down, lives in the items namespace but stands
  // with the actors. The groups go by subject, so look for a class by name before adding a row for
  // it.
  visit.template add<items::BodyWeapon>();
  // Bones needs no qualifier, since it is in the same namespace as this function. None of the
  // class names in these rows depends on Visit, so each must already be declared by the includes
  // above when the compiler first reads the template, not only when it is used.
  visit.template add<Bones>();
  visit.template add<combat::Combatant>();
  visit.template add<actors::DamageContainer>();
  visit.template add<actors::DeathCondition>();
  visit.template add<actors::EventSound>();
  visit.template add<actors::EventSounds>();
  visit.template add<actors::Grave>();
  visit.template add<actors::History>();
  visit.template add<items::Inventory>();
  visit.template add<actors::Job>();
  // The plain Job has its own row above, and this one adds the kind that may stand behind a Job.
  // Here T is JobFortuneTeller and the pack is just Job. Without the base in the row, the visitor
  // would know the class but not that it can be held as a Job.
  visit.template add<actors::JobFortuneTeller, actors::Job>();
  // In spite of the shared prefix this is no kind of Job as far as the list goes: it names no base
  // and is held only as itself.
  visit.template add<actors::JobFortuneTellerCard>();
  visit.template add<actors::Part>();
  visit.template add<items::Piece>();
  visit.template add<actors::Player>();
  visit.template add<dungeon::Point>();
  visit.template add<actors::Race>();
  visit.template add<actors::RaisedFromParty>();
  visit.template add<actors::Remains>();
  visit.template add<actors::ShapeChanger>();
  visit.template add<actors::Skill>();
  // Items.
  visit.template add<items::ArmorAttributes>();
  visit.template add<items::CraftDetails>();
  visit.template add<items::CraftsmanLite>();
  visit.template add<items::DamageAttributes>();
  visit.template add<items::EquipResult>();
  visit.template add<items::Item>();
  // The special items each name Item, while Item has its own row for the plain ones. Rows such as
  // ItemPerk and ItemActivationAttributes start with the same word but name no base, so the prefix
  // alone doesn't tell which form a new row needs.
  visit.template add<items::ItemAcidFlask, items::Item>();
  visit.template add<items::ItemActivationAttributes>();
  visit.template add<items::ItemChestKey, items::Item>();
  visit.template add<items::ItemCurePotion, items::Item>();
  visit.template add<items::ItemHealingPotion, items::Item>();
  visit.template add<items::ItemMagicPotion, items::Item>();
  visit.template add<items::ItemPerk>();
  visit.template add<items::ItemScroll, items::Item>();
  visit.template add<items::ItemSpecialGoblinCard, items::Item>();
  visit.template add<items::Material>();
  visit.template add<items::UsageParameters>();
  visit.template add<items::WeaponAttributes>();
  // Spells.
  visit.template add<magic::MagicMold, AbilityMold>();
  // Spells name both bases, MagicMold and then AbilityMold. For this row T is MagicGrow and the
  // pack is those two. The MagicMold row also names AbilityMold, but nothing here carries that on
  // to the spells, so a spell row that stopped at MagicMold would say nothing about being held as
  // an AbilityMold.
  visit.template add<magic::MagicGrow, magic::MagicMold, AbilityMold>();
  // AbilityMold is named as a base all through the spells, yet its own row only comes at the head
  // of the abilities. A visitor can't count on having met a base before the classes that name it.
  visit.template add<magic::MagicHarm, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicHeal, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicIdentify, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicShrink, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicLightning, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicReattach, magic::MagicMold, AbilityMold>();
  // This spell and AbilityLocateSecret among the abilities are separate classes with separate
  // rows. The spell is held through two bases, the ability through AbilityMold alone.
  visit.template add<magic::MagicLocateSecret, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicPolymorph, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicBanishUndead, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicCharm, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicFireBolt, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicIceBlast, magic::MagicMold, AbilityMold>();
  // The spell and the condition of a like name are both saved and each has a row:
  // MagicRegeneration here, ConditionRegeneration among the conditions. The same goes for Berzerk,
  // Confusion, Curse, Petrify, Silence, Sleep and Web, so a new pair needs two rows with different
  // bases.
  visit.template add<magic::MagicRegeneration, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicReincarnate, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicSummonAnimal, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicSummonSkeleton, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicBerzerk, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicBlizzard, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicConfusion, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicCurse, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicDistract, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicEmpower, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicEnfeeble, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicEnlighten, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicFocus, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicHaste, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicMystify, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicParalyze, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicPetrify, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicRayOfDestruction, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicRockFall, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicSilence, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicSleep, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicSlow, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicSurge, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicUnholyLight, magic::MagicMold, AbilityMold>();
  visit.template add<magic::MagicWeb, magic::MagicMold, AbilityMold>();
  // Abilities.
  visit.template add<AbilityMold>();
  // Abilities that aren't spells name AbilityMold alone. Putting MagicMold in one of these rows
  // would claim a base that the rows of this group don't have.
  visit.template add<abilities::AbilityAnalyzeMixture, AbilityMold>();
  visit.template add<abilities::AbilityAsh, AbilityMold>();
  visit.template add<abilities::AbilityBardCharm, AbilityMold>();
  visit.template add<abilities::AbilityBardRegen, AbilityMold>();
  visit.template add<abilities::AbilityBardSleep, AbilityMold>();
  visit.template add<abilities::AbilityBash, AbilityMold>();
  visit.template add<abilities::AbilityBattleSong, AbilityMold>();
  visit.template add<abilities::AbilityBonusAttack, AbilityMold>();
  visit.template add<abilities::AbilityBreakLimb, AbilityMold>();
  visit.template add<abilities::AbilityBreatheFire, AbilityMold>();
  visit.template add<abilities::AbilityCatalysis, AbilityMold>();
  visit.template add<abilities::AbilityCombine, AbilityMold>();
  visit.template add<abilities::AbilityCountDown, AbilityMold>();
  visit.template add<abilities::AbilityCriticalHit, AbilityMold>();
  visit.template add<abilities::AbilityDistill, AbilityMold>();
  visit.template add<abilities::AbilityDivide, AbilityMold>();
  visit.template add<abilities::AbilityDoubleAttack, AbilityMold>();
  visit.template add<abilities::AbilityDrawCard, AbilityMold>();
  visit.template add<abilities::AbilityGrapple, AbilityMold>();
  // AbilityGrappleDisarm names AbilityMold and not AbilityGrapple, just as
  // AbilityShapeChangePassive doesn't name AbilityShapeChange. A longer name built on another
  // class's name is not listed as a kind of that class.
  visit.template add<abilities::AbilityGrappleDisarm, AbilityMold>();
  visit.template add<abilities::AbilityHeadButt, AbilityMold>();
  visit.template add<abilities::AbilityHide, AbilityMold>();
  visit.template add<abilities::AbilityInvertMixture, AbilityMold>();
  visit.template add<abilities::AbilityLeap, AbilityMold>();
  visit.template add<abilities::AbilityLich, AbilityMold>();
  visit.template add<abilities::AbilityLocateSecret, AbilityMold>();
  visit.template add<abilities::AbilityMonkFocus, AbilityMold>();
  visit.template add<abilities::AbilityMultiShot, AbilityMold>();
  visit.template add<abilities::AbilityObserve, AbilityMold>();
  visit.template add<abilities::AbilityPracticedHand, AbilityMold>();
  visit.template add<abilities::AbilityProtect, AbilityMold>();
  visit.template add<abilities::AbilityRage, AbilityMold>();
  visit.template add<abilities::AbilityReadFortune, AbilityMold>();
  visit.template add<abilities::AbilityRestore, AbilityMold>();
  visit.template add<abilities::AbilitySenseSecret, AbilityMold>();
  visit.template add<abilities::AbilityShapeChange, AbilityMold>();
  visit.template add<abilities::AbilityShapeChangePassive, AbilityMold>();
  visit.template add<abilities::AbilitySmite, AbilityMold>();
  visit.template add<abilities::AbilitySneakAttack, AbilityMold>();
  visit.template add<abilities::AbilityTakeDown, AbilityMold>();
  visit.template add<abilities::AbilityTrueShot, AbilityMold>();
  visit.template add<abilities::AbilityVolatileFlask, AbilityMold>();
  visit.template add<abilities::AbilityWhirlwind, AbilityMold>();
  // Conditions.
  visit.template add<magic::ConditionBerzerk, ConditionMold, AbilityMold>();
  // Conditions name ConditionMold and then AbilityMold, so one can be held as either. As with the
  // spells, both are written out in each row.
  visit.template add<magic::ConditionCombine, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionConfusion, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionCurse, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionGrapple, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionHidden, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionLycanthropy, ConditionMold, AbilityMold>();
  // The plain ConditionMold stands in the middle of its own group, after seven rows that already
  // name it as a base, from ConditionBerzerk to ConditionLycanthropy. Like them it can be held as
  // an AbilityMold, so it names that base itself.
  visit.template add<ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionMultiplied, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionParalysis, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionPetrify, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionPoison, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionRegeneration, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionSilence, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionSleep, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionSpeedChange, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionWeb, ConditionMold, AbilityMold>();
  visit.template add<magic::ConditionZombieRot, ConditionMold, AbilityMold>();
  // GenericCondition breaks the naming pattern of its group but takes the same two bases as the
  // other conditions.
  visit.template add<magic::GenericCondition, ConditionMold, AbilityMold>();
  // The magic core's records.
  visit.template add<magic::CastAttributes>();
  visit.template add<magic::SpellEffect>();
  visit.template add<magic::DirectionToLocation>();
  // SpellSpecial is the one base named in this list that has no row of its own, so only its listed
  // kinds are visited, and this is the sole one. Another class held through SpellSpecial needs its
  // own row that names it in the same way.
  visit.template add<magic::PolymorphedCharacter, magic::SpellSpecial>();
  visit.template add<magic::SpellTracker>();
  // Floors.
  visit.template add<dungeon::Cell>();
  visit.template add<dungeon::Dungeon>();
  visit.template add<dungeon::DungeonCache>();
  visit.template add<dungeon::DungeonSpot>();
  visit.template add<dungeon::DungeonBranch>();
  visit.template add<dungeon::DungeonBranchDescription>();
  visit.template add<dungeon::DungeonPopulation>();
  visit.template add<dungeon::GetEncounterAttributes>();
  visit.template add<dungeon::MajorEncounter>();
  visit.template add<dungeon::HighScore>();
  visit.template add<dungeon::HighScoreList>();
  visit.template add<dungeon::Node>();
  visit.template add<dungeon::PathFinder>();
  // A quest points to its place by numbers, a floor and a roomID, which the world wiring compares
  // with the floor and the room's id. Those numbers have to mean the same after a load as before
  // it for an open quest to be found again.
  visit.template add<dungeon::Quest>();
  visit.template add<dungeon::QuestAttributes>();
  visit.template add<dungeon::Room>();
  visit.template add<dungeon::SeededRandom>();
  visit.template add<dungeon::Shop>();
  visit.template add<dungeon::TownInfo>();
  visit.template add<dungeon::Unlockable>();
  visit.template add<dungeon::UnlockedList>();
  visit.template add<dungeon::WalkMap>();
  // WorldData is what the world serializer hands to the save graph as its root, and what it asks
  // for when reading one back. Its population and dungeon fields are written along with it.
  visit.template add<dungeon::WorldData>();
  visit.template add<dungeon::WorldPopulation>();
  // Battles.
  visit.template add<combat::AI>();
  visit.template add<combat::Action>();
  visit.template add<combat::Encounter>();
  visit.template add<combat::EncounterSpecific>();
  // The shared records.
  visit.template add<actors::MonsterTemplate>();
  visit.template add<core::GameDate>();
  // The two ranges are unrelated types to the visitor, so the float and the int form each have a
  // row and neither stands in for the other.
  visit.template add<core::FloatRange>();
  visit.template add<core::IntRange>();
}

}  // namespace game
