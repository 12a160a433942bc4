/*
 * Declares the game's enum classes by expanding macro lists, and gives the bit-flag ones typed
 * operators. AV_ENUMERATIONS names each enumeration, and a macro called AV_ENUM_ plus that name
 * holds its members; the expansions at the end paste the two together, first to declare the types,
 * then to mark which are flags. core/enum_names.h and core/enum_tables.cpp expand the same lists
 * again for the lookups, so the list macros stay defined after this header. IsFlagEnum then
 * decides for which types |, &, |= and checkFlag exist.
 */
#pragma once
// The game's vocabulary of kinds, identifiers and states. Every member keeps
// its number for ever: saves store the numbers, database rows use them as
// identifiers and some member names are text keys, so names are spelled as
// they have always been (misspellings included) and gaps stay gaps.
// Names and numbers convert both ways through core/enum_names.h.
//
// Each enumeration is written once, as the list of its members below; the
// enum class and its table of names (core/enum_tables.cpp) are both made
// from that list, so the two cannot drift apart.
#include <cstdint>
#include <type_traits>

// Every enumeration in declaration order, as E(name, saved, flags): saved
// when its numbers reach saves, flags when its members are bit flags
// combined with |.
#define AV_ENUMERATIONS(E)            \
  E(EffectFamily, true, true)         \
  E(AbilityType, true, false)         \
  E(AbilityActivation, true, false)   \
  E(AbilityClass, true, false)        \
  E(UsableIn, true, false)            \
  E(AbilityId, true, false)           \
  E(BattleActionType, true, false)    \
  E(BattleActionSubType, true, false) \
  E(BodyPosition, true, false)        \
  E(Gender, true, false)              \
  E(VoiceSet, true, false)            \
  E(WeaponPick, false, false)         \
  E(CreatureType, true, false)        \
  E(Stance, true, false)              \
  E(OutfitKind, false, false)         \
  E(ChallengeType, true, false)       \
  E(WorldLocation, true, false)       \
  E(UndeadType, true, false)          \
  E(Personality, true, false)         \
  E(BattleRow, true, false)           \
  E(TargetBy, false, false)           \
  E(KnockState, false, false)         \
  E(HardnessType, true, false)        \
  E(Month, true, false)               \
  E(HitResult, false, false)          \
  E(ActivationType, true, false)      \
  E(WeaponCondition, true, false)     \
  E(DamageCause, true, false)         \
  E(DeathBy, true, false)             \
  E(AdjacentCell, false, false)       \
  E(DungeonBranchType, true, false)   \
  E(RandomItemType, false, false)     \
  E(EncounterType, true, false)       \
  E(LocationType, true, false)        \
  E(SpecialEncounter, true, false)    \
  E(OneCharAnswer, false, false)      \
  E(OneCharKind, false, false)        \
  E(DialogResult, false, false)       \
  E(ShopMode, false, false)           \
  E(TownLeaveState, false, false)     \
  E(MenuState, false, false)          \
  E(ObjectType, false, false)         \
  E(NamePartType, false, false)       \
  E(NameFamily, false, false)         \
  E(ItemType, true, false)            \
  E(StackType, true, false)           \
  E(WeaponType, true, false)          \
  E(ArmorType, true, false)           \
  E(ArmorConstruction, false, false)  \
  E(PerkStat, true, false)            \
  E(PerkType, false, false)           \
  E(PerkNameType, true, false)        \
  E(SpecialItemId, true, false)       \
  E(JobFamily, true, true)            \
  E(StatType, true, false)            \
  E(JobType, true, false)             \
  E(SkillType, true, false)           \
  E(MajorArcana, true, false)         \
  E(MinorArcana, true, false)         \
  E(TarotSuit, true, false)           \
  E(MagicType, true, false)           \
  E(SpellEffectType, true, false)     \
  E(Disposition, true, false)         \
  E(SpellSchool, true, false)         \
  E(Element, true, false)             \
  E(WorksOn, true, false)             \
  E(MakeUp, true, false)              \
  E(MaterialType, true, false)        \
  E(MenuType, false, false)           \
  E(GameMode, true, false)            \
  E(MonsterType, true, false)         \
  E(GroupType, true, false)           \
  E(BodyType, true, false)            \
  E(Classification, true, false)      \
  E(NameType, true, false)            \
  E(BodyPartType, true, false)        \
  E(WearType, true, false)            \
  E(BodyLocation, true, true)         \
  E(PieceType, true, false)           \
  E(CheatId, true, false)             \
  E(QuestType, true, false)           \
  E(Direction, true, false)           \
  E(ShopType, true, false)            \
  E(TownEntered, true, false)         \
  E(UnlockType, true, false)          \
  E(AttackType, true, false)          \
  E(BodyWeaponType, true, false)

// The members of each enumeration, as X(member, number).

#define AV_ENUM_EffectFamily(X) \
  X(None, 0)                    \
  X(Damage, 2)                  \
  X(AreaEffect, 4)              \
  X(Buff, 8)                    \
  X(Debuff, 16)                 \
  X(Healing, 32)                \
  X(RaiseDead, 64)              \
  X(Reattach, 128)              \
  X(Size, 256)

// None is 0, which is also what a lenient Fields::member() sees for an absent cell: whole() yields
// 0 and enumFromNumber() accepts it. The same holds below for whichever member is 0, so a missing
// cell passes for a real choice wherever 0 is not None.
#define AV_ENUM_AbilityType(X) \
  X(None, 0)                   \
  X(Active, 1)                 \
  X(Passive, 2)

// OnAttack is 2 and OnHit 3 here, while ActivationType has them the other way round, OnHit 2 and
// OnAttack 3. A cast from one type to the other would swap the two without any error, so convert
// member by member.
#define AV_ENUM_AbilityActivation(X) \
  X(None, 0)                         \
  X(AfterAttack, 1)                  \
  X(OnAttack, 2)                     \
  X(OnHit, 3)                        \
  X(OnStruck, 4)                     \
  X(OnMove, 5)                       \
  X(OnCast, 6)                       \
  X(AfterCast, 7)                    \
  X(BeforeAttack, 8)                 \
  X(OnAction, 9)                     \
  X(BeforeCompletionCheck, 10)

#define AV_ENUM_AbilityClass(X) \
  X(None, 0)                    \
  X(Magic, 1)                   \
  X(Technique, 2)

// All is 1, not 0. An absent cell that is read leniently becomes None and does not mean usable
// everywhere.
#define AV_ENUM_UsableIn(X) \
  X(None, 0)                \
  X(All, 1)                 \
  X(CombatOnly, 2)          \
  X(OutsideCombatOnly, 3)

// A name shared with SkillType or MagicType has its own number in each: Heal is 6 here, 34 in
// SkillType and 4 in MagicType. Name lookup is case-sensitive, so enumFromName finds ReAttach here
// with a capital A, but Reattach in the other two.
#define AV_ENUM_AbilityId(X) \
  X(None, 0)                 \
  X(Flurry, 1)               \
  X(DoubleAttack, 2)         \
  X(Grow, 3)                 \
  X(Shrink, 4)               \
  X(Lightning, 5)            \
  X(Heal, 6)                 \
  X(Harm, 7)                 \
  X(ReAttach, 8)             \
  X(CriticalHit, 9)          \
  X(SneakAttack, 10)         \
  X(Hide, 11)                \
  X(DrawCard, 12)            \
  X(ReadFortune, 13)         \
  X(SubDivide, 14)           \
  X(Observe, 15)             \
  X(MultiShot, 16)           \
  X(TrueShot, 17)            \
  X(Reincarnate, 18)         \
  X(Polymorph, 19)           \
  X(Charm, 20)               \
  X(SummonBones, 21)         \
  X(IceBlast, 22)            \
  X(BanishUndead, 23)        \
  X(SenseSecrets, 24)        \
  X(FireBolt, 25)            \
  X(SummonAnimal, 26)        \
  X(Regeneration, 27)        \
  X(Grapple, 28)             \
  X(HeadButt, 29)            \
  X(Bash, 30)                \
  X(GrappleDisarm, 31)       \
  X(Disarm, 32)              \
  X(Whirlwind, 33)           \
  X(Leap, 34)                \
  X(Rage, 35)                \
  X(MonkFocus, 36)           \
  X(Combo, 37)               \
  X(ThrowEnemy, 38)          \
  X(BreakLimb, 39)           \
  X(Protect, 40)             \
  X(Smite, 41)               \
  X(BardSleep, 42)           \
  X(BardCharm, 43)           \
  X(BattleSong, 44)          \
  X(BardRegen, 45)           \
  X(Confusion, 46)           \
  X(Sleep, 47)               \
  X(Berzerk, 48)             \
  X(Haste, 49)               \
  X(Web, 50)                 \
  X(RockFall, 51)            \
  X(Surge, 52)               \
  X(BreatheFire, 53)         \
  X(Combine, 54)             \
  X(Curse, 55)               \
  X(AnimalForm, 56)          \
  X(ShapeChange, 57)         \
  X(ShapeChangePassive, 58)  \
  X(AnalyzeMixture, 59)      \
  X(PracticedHand, 60)       \
  X(Catalysis, 61)           \
  X(InvertMixture, 62)       \
  X(VolatileFlask, 63)       \
  X(Distill, 64)             \
  X(LocateSecret, 65)

// The order carries no grouping: Attack is 2 and DesperateAttack 9, with Defend, Use and Flee
// between them. Test for the members wanted by name, not by a range.
#define AV_ENUM_BattleActionType(X) \
  X(None, 0)                        \
  X(Wait, 1)                        \
  X(Attack, 2)                      \
  X(Defend, 3)                      \
  X(Use, 4)                         \
  X(Flee, 5)                        \
  X(Get, 6)                         \
  X(Throw, 7)                       \
  X(Stand, 8)                       \
  X(DesperateAttack, 9)             \
  X(Cast, 10)                       \
  X(Tech, 11)

// Plain numbers, not bits, although EffectFamily uses some of the same words: Buff is 2 here and 8
// there, Damage 4 here and 2 there. The type is not marked as flags, so Heal | Buff does not
// compile.
#define AV_ENUM_BattleActionSubType(X) \
  X(None, 0)                           \
  X(Heal, 1)                           \
  X(Buff, 2)                           \
  X(Debuff, 3)                         \
  X(Damage, 4)                         \
  X(Raise, 5)

// Zero is Standing, a real posture and not a missing one, so a value-initialised position reads as
// standing.
#define AV_ENUM_BodyPosition(X) \
  X(Standing, 0)                \
  X(Sitting, 1)                 \
  X(Prone, 2)                   \
  X(Flying, 3)

// OneCharAnswer has Male as 3 and Female as 4, against 1 and 2 here. An answer has to be mapped,
// not cast: casting its Male gives Gender 3, which has no name.
#define AV_ENUM_Gender(X) \
  X(Neutral, 0)           \
  X(Male, 1)              \
  X(Female, 2)

// The one enumeration without a member numbered 0. A lenient Fields::member() that finds no cell
// gets 0 from whole(), finds no name for it and throws "is 0, not a member of VoiceSet". A
// value-initialised VoiceSet likewise matches no member.
#define AV_ENUM_VoiceSet(X) \
  X(Voice1, 1)              \
  X(Voice2, 2)

#define AV_ENUM_WeaponPick(X) \
  X(Any, 0)                   \
  X(Best, 1)                  \
  X(Worst, 2)                 \
  X(NoBody, 3)

// Classification has nearly the same words in another order. Dragon is 3 and Elemental 8 in both,
// but Animal is 2 here and 5 there, and casting Plant, 7, would give Fungus. The few matching
// numbers do not make the types interchangeable.
#define AV_ENUM_CreatureType(X) \
  X(Unspecified, 0)             \
  X(Humanoid, 1)                \
  X(Animal, 2)                  \
  X(Dragon, 3)                  \
  X(Slime, 4)                   \
  X(Insect, 5)                  \
  X(Fungus, 6)                  \
  X(Plant, 7)                   \
  X(Elemental, 8)

// Defensive is 1 here and 3 in Personality, so a stance and a personality cannot be compared by
// number.
#define AV_ENUM_Stance(X) \
  X(None, 0)              \
  X(Defensive, 1)         \
  X(Offensive, 2)

#define AV_ENUM_OutfitKind(X) \
  X(Full, 0)                  \
  X(ArmorOnly, 1)             \
  X(WeaponOnly, 2)

// The numbers rise from Weak to Boss, and MajorEncounter follows as 5. EncounterType has a
// MajorEncounter too, numbered 3, which is Strong here.
#define AV_ENUM_ChallengeType(X) \
  X(None, 0)                     \
  X(Weak, 1)                     \
  X(Normal, 2)                   \
  X(Strong, 3)                   \
  X(Boss, 4)                     \
  X(MajorEncounter, 5)

#define AV_ENUM_WorldLocation(X) \
  X(Nowhere, 0)                  \
  X(World, 1)                    \
  X(Dungeon, 2)                  \
  X(Afterlife, 3)

#define AV_ENUM_UndeadType(X) \
  X(None, 0)                  \
  X(Zombie, 1)                \
  X(Skeleton, 2)              \
  X(Ghost, 3)

// Random has its own number, 1, so an unset personality, 0, stays distinct from one stored as
// Random. TargetBy differs: there Random itself is 0.
#define AV_ENUM_Personality(X) \
  X(None, 0)                   \
  X(Random, 1)                 \
  X(Aggressive, 2)             \
  X(Defensive, 3)              \
  X(Evil, 4)                   \
  X(Bloodthirsty, 5)

// Front is 0, so a row that was never set reads as the front row.
#define AV_ENUM_BattleRow(X) \
  X(Front, 0)                \
  X(Back, 1)

// After Random the members come in pairs, the greatest at an odd number and the least at the next
// even one: MostHP 3 and LeastHP 4, MostMass 5 and LeastMass 6. A new pair would start at 9.
#define AV_ENUM_TargetBy(X) \
  X(Random, 0)              \
  X(BiggestThreat, 1)       \
  X(LeastThreat, 2)         \
  X(MostHP, 3)              \
  X(LeastHP, 4)             \
  X(MostMass, 5)            \
  X(LeastMass, 6)           \
  X(MostInjury, 7)          \
  X(LeastInjury, 8)

#define AV_ENUM_KnockState(X) \
  X(None, 0)                  \
  X(Standing, 1)              \
  X(KnockedOver, 2)           \
  X(KnockedAirborne, 3)       \
  X(Thrown, 4)

#define AV_ENUM_HardnessType(X) \
  X(None, 0)                    \
  X(Static, 1)                  \
  X(BasedOnSkin, 2)

// The five months run from 0 to 4 with no None, so the number cannot say that no month is set: 0
// is FrostCrow. Code that counts months from 1 must subtract one before enumFromNumber(), which
// finds nothing for 5.
#define AV_ENUM_Month(X) \
  X(FrostCrow, 0)        \
  X(EarthMist, 1)        \
  X(SilverDew, 2)        \
  X(IronStone, 3)        \
  X(WhisperSpirit, 4)

// Non-zero does not mean that a blow landed: Absorbed, Deflected, Dodged and Blocked are 2 to 5.
// Compare with Hit itself instead of testing for anything other than Miss.
#define AV_ENUM_HitResult(X) \
  X(Miss, 0)                 \
  X(Hit, 1)                  \
  X(Absorbed, 2)             \
  X(Deflected, 3)            \
  X(Dodged, 4)               \
  X(Blocked, 5)

#define AV_ENUM_ActivationType(X) \
  X(None, 0)                      \
  X(Frequency, 1)                 \
  X(OnHit, 2)                     \
  X(OnAttack, 3)                  \
  X(OnTarget, 4)                  \
  X(OnCast, 5)                    \
  X(Constant, 6)

// Each condition also appears in SpellEffectType under another number: ZombieRot is 1 here and 16
// there, Poison 2 and 10, Petrify 3 and 24, ShapeChange 4 and 48. Going from one to the other
// takes a mapping or a lookup by name, not a cast.
#define AV_ENUM_WeaponCondition(X) \
  X(None, 0)                       \
  X(ZombieRot, 1)                  \
  X(Poison, 2)                     \
  X(Petrify, 3)                    \
  X(ShapeChange, 4)

#define AV_ENUM_DamageCause(X) \
  X(None, 0)                   \
  X(Attacker, 1)               \
  X(Spell, 2)                  \
  X(Item, 3)

// Spell is 3 here and 2 in DamageCause, where 3 is Item. Casting a DamageCause to this type would
// turn Spell into Battle.
#define AV_ENUM_DeathBy(X) \
  X(None, 0)               \
  X(Condition, 1)          \
  X(Battle, 2)             \
  X(Spell, 3)

#define AV_ENUM_AdjacentCell(X) \
  X(Block, 0)                   \
  X(Hall, 1)                    \
  X(Room, 2)                    \
  X(Door, 3)

// Main is 0 and there is no None, so an unset branch cannot be told from the main one by its
// number. enumFromNumber() accepts 0 to 7 and returns nothing for 8 or a negative number.
#define AV_ENUM_DungeonBranchType(X) \
  X(Main, 0)                         \
  X(GoblinStronghold, 1)             \
  X(OldMineWorks, 2)                 \
  X(AlyssandriaOssuary, 3)           \
  X(WallsOfNature, 4)                \
  X(OgmoksMound, 5)                  \
  X(Neverkeep, 6)                    \
  X(GatesOfAlyssandria, 7)

// ItemType and ShopType number the same goods differently: Weapon is 1 here, 3 in ItemType and 2
// in ShopType, and Armor is 2, 2 and 3. Cast to ItemType, the Potion of this list, 3, would become
// a Weapon.
#define AV_ENUM_RandomItemType(X) \
  X(None, 0)                      \
  X(Weapon, 1)                    \
  X(Armor, 2)                     \
  X(Potion, 3)                    \
  X(Scroll, 4)                    \
  X(Ammunition, 5)

// Two names recur elsewhere with other numbers: FinalBattle is 6 here and 2 in SpecialEncounter,
// and Rescue is 4 here and 1 in QuestType, where 4 is MissingPerson.
#define AV_ENUM_EncounterType(X) \
  X(None, 0)                     \
  X(Lair, 1)                     \
  X(Quest, 2)                    \
  X(MajorEncounter, 3)           \
  X(Rescue, 4)                   \
  X(TownBattle, 5)               \
  X(FinalBattle, 6)

// StairDown is 1 and StairUp 3, with Random between them, so adding or subtracting one does not
// turn one stair into the other.
#define AV_ENUM_LocationType(X) \
  X(None, 0)                    \
  X(StairDown, 1)               \
  X(Random, 2)                  \
  X(StairUp, 3)                 \
  X(AnyRoom, 4)

#define AV_ENUM_SpecialEncounter(X) \
  X(None, 0)                        \
  X(MirrorEncounter, 1)             \
  X(FinalBattle, 2)

// Both kinds of question share one numbering, so a value alone tells a yes or no answer (1 and 2)
// from a male or female one (3 and 4).
#define AV_ENUM_OneCharAnswer(X) \
  X(None, 0)                     \
  X(Yes, 1)                      \
  X(No, 2)                       \
  X(Male, 3)                     \
  X(Female, 4)

#define AV_ENUM_OneCharKind(X) \
  X(None, 0)                   \
  X(YesNo, 1)                  \
  X(MaleFemale, 2)

#define AV_ENUM_DialogResult(X) \
  X(None, 0)                    \
  X(Cancelled, 1)

#define AV_ENUM_ShopMode(X) \
  X(None, 0)                \
  X(Buy, 1)                 \
  X(Sell, 2)                \
  X(Identify, 3)

#define AV_ENUM_TownLeaveState(X) \
  X(None, 0)                      \
  X(LeavingDown, 1)               \
  X(LeavingUp, 2)

#define AV_ENUM_MenuState(X) \
  X(None, 0)                 \
  X(InDropMode, 1)

#define AV_ENUM_ObjectType(X) \
  X(None, 0)                  \
  X(Actor, 1)                 \
  X(Item, 2)                  \
  X(ListActor, 3)             \
  X(ListItem, 4)

#define AV_ENUM_NamePartType(X) \
  X(C, 0)                       \
  X(V, 1)                       \
  X(Beginning, 2)               \
  X(Ending, 3)

// There is no member for "no family": 0 is Good. NameType also has a good and an evil entry,
// HumanGood and HumanEvil, but as 1 and 2 against 0 and 1 here.
#define AV_ENUM_NameFamily(X) \
  X(Good, 0)                  \
  X(Evil, 1)                  \
  X(Place, 2)

// Expendible is the spelling that enumFromName accepts; Expendable finds nothing. Shield and
// Clothing are types of their own, 15 and 1, so a comparison with Armor, 2, is false for both.
// ArmorType also has a Shield, numbered 7.
#define AV_ENUM_ItemType(X) \
  X(None, 0)                \
  X(Clothing, 1)            \
  X(Armor, 2)               \
  X(Weapon, 3)              \
  X(Treasure, 4)            \
  X(Expendible, 5)          \
  X(Ammunition, 6)          \
  X(Corpse, 7)              \
  X(BodyPart, 8)            \
  X(SpecialHead, 9)         \
  X(SpecialLimb, 10)        \
  X(ThrowingWeapon, 11)     \
  X(SpecialTreasure, 12)    \
  X(EquippedItems, 13)      \
  X(Bone, 14)               \
  X(Shield, 15)             \
  X(KeyItems, 16)

// Kinds are not kept together by number. Scrolls take 5 to 21 and 25 to 45, and the potions are 1,
// 2, 22, 23, 24 and 48, so a range test from ScrollIdentify to ScrollSlow would also take in three
// potions. A test for a whole group needs both scroll ranges or a list of members.
#define AV_ENUM_StackType(X)    \
  X(None, 0)                    \
  X(HealingPotion, 1)           \
  X(ZombieRotPotion, 2)         \
  X(Arrow, 3)                   \
  X(Rock, 4)                    \
  X(ScrollIdentify, 5)          \
  X(ScrollHeal, 6)              \
  X(ScrollHarm, 7)              \
  X(ScrollLightning, 8)         \
  X(ScrollGrow, 9)              \
  X(ScrollShrink, 10)           \
  X(ScrollReattach, 11)         \
  X(ScrollLocateSecret, 12)     \
  X(ScrollReincarnate, 13)      \
  X(ScrollIceBlast, 14)         \
  X(ScrollCharm, 15)            \
  X(ScrollFireBolt, 16)         \
  X(ScrollPolymorph, 17)        \
  X(ScrollRegeneration, 18)     \
  X(ScrollSummonSkeleton, 19)   \
  X(ScrollSummonAnimal, 20)     \
  X(ScrollBanishUndead, 21)     \
  X(CurePoisonPotion, 22)       \
  X(CurePetrifyPotion, 23)      \
  X(MagicPotion, 24)            \
  X(ScrollBerzerk, 25)          \
  X(ScrollBlizzard, 26)         \
  X(ScrollConfusion, 27)        \
  X(ScrollCurse, 28)            \
  X(ScrollDistract, 29)         \
  X(ScrollEmpower, 30)          \
  X(ScrollEnfeeble, 31)         \
  X(ScrollEnlighten, 32)        \
  X(ScrollFocus, 33)            \
  X(ScrollHaste, 34)            \
  X(ScrollMystify, 35)          \
  X(ScrollParalyze, 36)         \
  X(ScrollPetrify, 37)          \
  X(ScrollRayOfDestruction, 38) \
  X(ScrollRockFall, 39)         \
  X(ScrollSilence, 40)          \
  X(ScrollSleep, 41)            \
  X(ScrollSurge, 42)            \
  X(ScrollUnholyLight, 43)      \
  X(ScrollWeb, 44)              \
  X(ScrollSlow, 45)             \
  X(AcidFlask, 46)              \
  X(ChestKey, 47)               \
  X(CureLycanthropyPotion, 48)

// Arrow and Rock are 11 and 12 here but 3 and 4 in StackType, where 11 and 12 are scrolls. Similar
// weapons are spread out, such as Sword 5, LongSword 8 and GreatSword 26, or Sling 13 and
// ShortSling 37, so no single range selects a family.
#define AV_ENUM_WeaponType(X) \
  X(None, 0)                  \
  X(Knife, 1)                 \
  X(Dagger, 2)                \
  X(Club, 3)                  \
  X(Staff, 4)                 \
  X(Sword, 5)                 \
  X(ShortSword, 6)            \
  X(LargeClub, 7)             \
  X(LongSword, 8)             \
  X(ShortBow, 9)              \
  X(LongBow, 10)              \
  X(Arrow, 11)                \
  X(Rock, 12)                 \
  X(Sling, 13)                \
  X(StaffSling, 14)           \
  X(Spear, 15)                \
  X(Whip, 16)                 \
  X(ChainWhip, 17)            \
  X(BroadSword, 18)           \
  X(BastardSword, 19)         \
  X(Claymore, 20)             \
  X(Falchion, 21)             \
  X(Scimitar, 22)             \
  X(KnightsSword, 23)         \
  X(Baselard, 24)             \
  X(Xiphos, 25)               \
  X(GreatSword, 26)           \
  X(HandAxe, 27)              \
  X(BattleAxe, 28)            \
  X(Hammer, 29)               \
  X(WarHammer, 30)            \
  X(Maul, 31)                 \
  X(Mace, 32)                 \
  X(Flail, 33)                \
  X(MorningStar, 34)          \
  X(BallAndChain, 35)         \
  X(GreatAxe, 36)             \
  X(ShortSling, 37)           \
  X(Stiletto, 38)             \
  X(Dart, 39)

// Pieces of a similar sort are not adjacent: Helmet is 6 while Cap and Hat are 10 and 11, and
// Shield is 7 while Buckler is 14. A test for such a group has to name each member.
#define AV_ENUM_ArmorType(X) \
  X(None, 0)                 \
  X(Tunic, 1)                \
  X(Leggings, 2)             \
  X(Boots, 3)                \
  X(Belt, 4)                 \
  X(Gloves, 5)               \
  X(Helmet, 6)               \
  X(Shield, 7)               \
  X(BreastPlate, 8)          \
  X(LoinCloth, 9)            \
  X(Cap, 10)                 \
  X(Hat, 11)                 \
  X(Sleeves, 12)             \
  X(Brigandine, 13)          \
  X(Buckler, 14)

#define AV_ENUM_ArmorConstruction(X) \
  X(None, 0)                         \
  X(Chain, 1)                        \
  X(Scale, 2)                        \
  X(Hide, 3)

// Weapon and character stats share one numbering. Those that StatType also has are numbered
// otherwise there: Strength is 8 here and 1 there, Speed 16 and 6. Names do not always bridge the
// two either, since HpMax and MpMax are HpMaximum and MpMaximum in StatType.
#define AV_ENUM_PerkStat(X) \
  X(None, 0)                \
  X(Sharpness, 1)           \
  X(Density, 2)             \
  X(Accuracy, 3)            \
  X(WeaponSpeed, 4)         \
  X(Hardness, 5)            \
  X(Worth, 6)               \
  X(Durability, 7)          \
  X(Strength, 8)            \
  X(Coordination, 9)        \
  X(Creativity, 10)         \
  X(Fortune, 11)            \
  X(HpMax, 12)              \
  X(MpMax, 13)              \
  X(Intelligence, 14)       \
  X(Fitness, 15)            \
  X(Speed, 16)              \
  X(Swords, 17)

#define AV_ENUM_PerkType(X) \
  X(None, 0)                \
  X(PlayerStat, 1)          \
  X(WeaponStat, 2)          \
  X(Skill, 3)               \
  X(HP, 4)                  \
  X(MP, 5)

#define AV_ENUM_PerkNameType(X) \
  X(None, 0)                    \
  X(PrefixPossessive, 1)        \
  X(PrefixDescriptive, 2)       \
  X(Suffix, 3)

#define AV_ENUM_SpecialItemId(X) \
  X(None, 0)                     \
  X(GoblinCard, 1)

// Bit flags, so families can be combined: Melee | Attacking is 2 | 8 = 10. Lookups compare whole
// numbers, so 10 has no name, and enumFromNumber() and Fields::member() refuse it; only a single
// flag gets through them. The numbers start at 2, and the next free bit above Rare is 64.
#define AV_ENUM_JobFamily(X) \
  X(None, 0)                 \
  X(Melee, 2)                \
  X(Magic, 4)                \
  X(Attacking, 8)            \
  X(Defending, 16)           \
  X(Rare, 32)

// Strength is 1 in SpellEffectType as well, but the two part at 2, which is Intelligence here and
// Mass there. Morality is 7 here and 9 there.
#define AV_ENUM_StatType(X) \
  X(None, 0)                \
  X(Strength, 1)            \
  X(Intelligence, 2)        \
  X(Coordination, 3)        \
  X(Creativity, 4)          \
  X(Fitness, 5)             \
  X(Speed, 6)               \
  X(Morality, 7)            \
  X(HpMaximum, 8)           \
  X(MpMaximum, 9)           \
  X(Fortune, 10)

// None and All come before the jobs, so the first job is Fighter at 2 and a loop from 1 would take
// in All. All is a plain number, not a set of bits: it equals no other member, so code that lets
// it stand for every job has to compare with it explicitly.
#define AV_ENUM_JobType(X) \
  X(None, 0)               \
  X(All, 1)                \
  X(Fighter, 2)            \
  X(Mage, 3)               \
  X(Healer, 4)             \
  X(Shaman, 5)             \
  X(Thief, 6)              \
  X(FortuneTeller, 7)      \
  X(Wanderer, 8)           \
  X(Ranger, 9)             \
  X(Necromancer, 10)       \
  X(Adventurer, 11)        \
  X(Druid, 12)             \
  X(Trickster, 13)         \
  X(Brawler, 14)           \
  X(Bard, 15)              \
  X(Monk, 16)              \
  X(Barbarian, 17)         \
  X(Assassin, 18)          \
  X(Alchemist, 19)         \
  X(Paladin, 20)

// The numbers run from 0 to 109 without a gap, but related skills are not side by side:
// LeatherArmor to PlateArmor are 27 to 30 while HideArmor is 79, and Swords is 3 while ShortSwords
// is 78. There is no fixed distance to AbilityId either: Flurry is 31 against 1 there, and Grow 32
// against 3.
#define AV_ENUM_SkillType(X) \
  X(None, 0)                 \
  X(Simple, 1)               \
  X(DaggersAndKnives, 2)     \
  X(Swords, 3)               \
  X(Axes, 4)                 \
  X(ClubsAndHammers, 5)      \
  X(Staves, 6)               \
  X(LargeSwords, 7)          \
  X(LargeAxes, 8)            \
  X(LargeClubsAndHammers, 9) \
  X(Slings, 10)              \
  X(Archery, 11)             \
  X(Crossbows, 12)           \
  X(MartialArts, 13)         \
  X(DoubleAttack, 14)        \
  X(PickLocks, 15)           \
  X(DetectSecrets, 16)       \
  X(Throw, 17)               \
  X(Dodge, 18)               \
  X(Alteration, 19)          \
  X(Evocation, 20)           \
  X(Rejuvenation, 21)        \
  X(Desecration, 22)         \
  X(LightArmor, 23)          \
  X(Bucklers, 24)            \
  X(Shields, 25)             \
  X(LargeShields, 26)        \
  X(LeatherArmor, 27)        \
  X(ChainArmor, 28)          \
  X(ScaleArmor, 29)          \
  X(PlateArmor, 30)          \
  X(Flurry, 31)              \
  X(Grow, 32)                \
  X(Shrink, 33)              \
  X(Heal, 34)                \
  X(Harm, 35)                \
  X(Reattach, 36)            \
  X(Lightning, 37)           \
  X(CriticalHit, 38)         \
  X(Hide, 39)                \
  X(SneakAttack, 40)         \
  X(Clairvoyance, 41)        \
  X(Spears, 42)              \
  X(Observe, 43)             \
  X(MultiShot, 44)           \
  X(TrueShot, 45)            \
  X(SummonBones, 46)         \
  X(IceBlast, 47)            \
  X(BanishUndead, 48)        \
  X(Whips, 49)               \
  X(Flails, 50)              \
  X(SenseSecrets, 51)        \
  X(FireBolt, 52)            \
  X(SummonAnimal, 53)        \
  X(Regeneration, 54)        \
  X(Charm, 55)               \
  X(Polymorph, 56)           \
  X(Sleep, 57)               \
  X(Paralyze, 58)            \
  X(Lullaby, 59)             \
  X(Silence, 60)             \
  X(Petrify, 61)             \
  X(Confusion, 62)           \
  X(Curse, 63)               \
  X(Berzerk, 64)             \
  X(Slow, 65)                \
  X(Web, 66)                 \
  X(Enfeeble, 67)            \
  X(Mystify, 68)             \
  X(Distract, 69)            \
  X(Passify, 70)             \
  X(Reflect, 71)             \
  X(Haste, 72)               \
  X(Empower, 73)             \
  X(Enlighten, 74)           \
  X(Inspire, 75)             \
  X(MagicFocus, 76)          \
  X(MonkFocus, 77)           \
  X(ShortSwords, 78)         \
  X(HideArmor, 79)           \
  X(Grapple, 80)             \
  X(HeadButt, 81)            \
  X(Bash, 82)                \
  X(Disarm, 83)              \
  X(GrabWeapon, 84)          \
  X(Whirlwind, 85)           \
  X(Leap, 86)                \
  X(Rage, 87)                \
  X(MacesAndFlails, 88)      \
  X(Unarmed, 89)             \
  X(Combo, 90)               \
  X(ThrowEnemy, 91)          \
  X(Break, 92)               \
  X(IronSkin, 93)            \
  X(Protect, 94)             \
  X(Smite, 95)               \
  X(Assassinate, 96)         \
  X(BardSleep, 97)           \
  X(BardCharm, 98)           \
  X(BattleSong, 99)          \
  X(BardRegen, 100)          \
  X(Instruments, 101)        \
  X(DualWield, 102)          \
  X(Blizzard, 103)           \
  X(RayOfDestruction, 104)   \
  X(UnholyLight, 105)        \
  X(RockFall, 106)           \
  X(Surge, 107)              \
  X(AnimalForm, 108)         \
  X(Alchemy, 109)

// None takes 0, so each card stands one above its number in the usual tarot deck, where the Fool
// is 0: TheDeath, card 13, is 14, and TheWorld, card 21, is 22. Rule out None before subtracting
// one to get the card's number, or the result is -1.
#define AV_ENUM_MajorArcana(X) \
  X(None, 0)                   \
  X(TheFool, 1)                \
  X(TheMagician, 2)            \
  X(TheHighPriestess, 3)       \
  X(TheEmpress, 4)             \
  X(TheEmperor, 5)             \
  X(TheHierophant, 6)          \
  X(TheLovers, 7)              \
  X(TheChariot, 8)             \
  X(TheStrength, 9)            \
  X(TheHermit, 10)             \
  X(TheWheelOfFortune, 11)     \
  X(TheJustice, 12)            \
  X(TheHangedMan, 13)          \
  X(TheDeath, 14)              \
  X(TheTemperance, 15)         \
  X(TheDevil, 16)              \
  X(TheTower, 17)              \
  X(TheStar, 18)               \
  X(TheMoon, 19)               \
  X(TheSun, 20)                \
  X(TheJudgement, 21)          \
  X(TheWorld, 22)

// Ace to Ten equal their pip value, and the court cards follow as 11 to 14. With the four suits of
// TarotSuit that makes 14 x 4 = 56 cards, and 78 with the 22 of MajorArcana. A random rank has to
// come from 1 to 14, since 0 is None.
#define AV_ENUM_MinorArcana(X) \
  X(None, 0)                   \
  X(Ace, 1)                    \
  X(Two, 2)                    \
  X(Three, 3)                  \
  X(Four, 4)                   \
  X(Five, 5)                   \
  X(Six, 6)                    \
  X(Seven, 7)                  \
  X(Eight, 8)                  \
  X(Nine, 9)                   \
  X(Ten, 10)                   \
  X(Page, 11)                  \
  X(Knight, 12)                \
  X(Queen, 13)                 \
  X(King, 14)

#define AV_ENUM_TarotSuit(X) \
  X(None, 0)                 \
  X(Wands, 1)                \
  X(Cups, 2)                 \
  X(Swords, 3)               \
  X(Coins, 4)

// The empty member is called Nothing, so generic code that writes E::None does not compile for
// this type. From Curse, 25, to Focus, 38, the numbers agree with SpellEffectType, which spells
// Passify as Pacify. Outside that stretch they do not: 24 is Confusion here and Petrify there, 39
// is Blizzard here and MonkFocus there. A cast between the two is therefore right only from 25 to
// 38.
#define AV_ENUM_MagicType(X) \
  X(Nothing, 0)              \
  X(Grow, 1)                 \
  X(Shrink, 2)               \
  X(Lightning, 3)            \
  X(Heal, 4)                 \
  X(Harm, 5)                 \
  X(Reattach, 6)             \
  X(Identify, 7)             \
  X(LocateSecret, 8)         \
  X(Reincarnate, 9)          \
  X(Polymorph, 10)           \
  X(Charm, 11)               \
  X(IceBlast, 12)            \
  X(BanishUndead, 13)        \
  X(FireBolt, 14)            \
  X(SummonAnimal, 15)        \
  X(Regeneration, 16)        \
  X(SummonSkeleton, 17)      \
  X(Sleep, 18)               \
  X(Courage, 19)             \
  X(Sooth, 20)               \
  X(Paralyze, 21)            \
  X(Silence, 22)             \
  X(Petrify, 23)             \
  X(Confusion, 24)           \
  X(Curse, 25)               \
  X(Berzerk, 26)             \
  X(Slow, 27)                \
  X(Web, 28)                 \
  X(Enfeeble, 29)            \
  X(Mystify, 30)             \
  X(Distract, 31)            \
  X(Passify, 32)             \
  X(Reflect, 33)             \
  X(Haste, 34)               \
  X(Empower, 35)             \
  X(Enlighten, 36)           \
  X(Inspire, 37)             \
  X(Focus, 38)               \
  X(Blizzard, 39)            \
  X(RayOfDestruction, 40)    \
  X(UnholyLight, 41)         \
  X(RockFall, 42)            \
  X(Surge, 43)

// Bezerk, 13, and Berzerk, 26, are two members, and lookups keep them apart. Code that tests for
// one does not see the other, and dropping either would leave its saved number without a name.
// Berzerk is the one whose number agrees with MagicType.
#define AV_ENUM_SpellEffectType(X) \
  X(None, 0)                       \
  X(Strength, 1)                   \
  X(Mass, 2)                       \
  X(Size, 3)                       \
  X(Coordination, 4)               \
  X(Intelligence, 5)               \
  X(Creativity, 6)                 \
  X(Fitness, 7)                    \
  X(Speed, 8)                      \
  X(Morality, 9)                   \
  X(Poison, 10)                    \
  X(Confusion, 11)                 \
  X(Disease, 12)                   \
  X(Bezerk, 13)                    \
  X(Sleep, 14)                     \
  X(Paralyze, 15)                  \
  X(ZombieRot, 16)                 \
  X(Hidden, 17)                    \
  X(Multiplied, 18)                \
  X(Polymorphed, 19)               \
  X(Charmed, 20)                   \
  X(Regeneration, 21)              \
  X(Sooth, 22)                     \
  X(Silence, 23)                   \
  X(Petrify, 24)                   \
  X(Curse, 25)                     \
  X(Berzerk, 26)                   \
  X(Slow, 27)                      \
  X(Web, 28)                       \
  X(Enfeeble, 29)                  \
  X(Mystify, 30)                   \
  X(Distract, 31)                  \
  X(Pacify, 32)                    \
  X(Reflect, 33)                   \
  X(Haste, 34)                     \
  X(Empower, 35)                   \
  X(Enlighten, 36)                 \
  X(Inspire, 37)                   \
  X(Focus, 38)                     \
  X(MonkFocus, 39)                 \
  X(Grapple, 40)                   \
  X(Rage, 41)                      \
  X(Protect, 42)                   \
  X(BattleSong, 43)                \
  X(Combine, 44)                   \
  X(CountDown, 45)                 \
  X(Primed, 46)                    \
  X(Stasis, 47)                    \
  X(ShapeChange, 48)               \
  X(Lycanthropy, 49)

// Unknown, 0, and Neutral, 3, are different values, so a test against 0 does not catch a neutral
// disposition.
#define AV_ENUM_Disposition(X) \
  X(Unknown, 0)                \
  X(Beneficial, 1)             \
  X(Harmful, 2)                \
  X(Neutral, 3)

// Two schools differ in spelling from the related SkillType names: Rejuvination here is
// Rejuvenation there, and Evoking is Evocation. Alteration and Desecration match by name but not
// by number, 1 and 4 against 19 and 22. Passing names from one type to the other would find some
// and miss others.
#define AV_ENUM_SpellSchool(X) \
  X(General, 0)                \
  X(Alteration, 1)             \
  X(Evoking, 2)                \
  X(Rejuvination, 3)           \
  X(Desecration, 4)            \
  X(Nature, 5)                 \
  X(Transmutation, 6)          \
  X(Illusion, 7)               \
  X(Necromancy, 8)             \
  X(Elemental, 9)

// Life 5 and Death 6 are neighbours, as are Holy 7 and Unholy 8, but Fire is 1 and Water 4, and
// Ice stands last at 9. No single sum on the number therefore yields an opposite element.
#define AV_ENUM_Element(X) \
  X(None, 0)               \
  X(Fire, 1)               \
  X(Earth, 2)              \
  X(Sky, 3)                \
  X(Water, 4)              \
  X(Life, 5)               \
  X(Death, 6)              \
  X(Holy, 7)               \
  X(Unholy, 8)             \
  X(Ice, 9)

#define AV_ENUM_WorksOn(X) \
  X(None, 0)               \
  X(All, 1)                \
  X(Actors, 2)             \
  X(Items, 3)

// These are broad classes, where MaterialType names single materials. Leather is in both, as 9
// here and 6 there, where 9 is Ryolite.
#define AV_ENUM_MakeUp(X) \
  X(None, 0)              \
  X(Metal, 1)             \
  X(Fabric, 2)            \
  X(Mineral, 3)           \
  X(Glass, 4)             \
  X(Organic, 5)           \
  X(Wood, 6)              \
  X(Bone, 7)              \
  X(Scale, 8)             \
  X(Leather, 9)

// Materials of one kind are split across the range: Iron to Silver are 1 to 4 but Steel to Mithril
// 21 to 23, and Rosewood is 5 but Ironwood to Teak 16 to 20. A test such as "at most Silver" would
// miss steel. Lookups know Ryolite only in this spelling.
#define AV_ENUM_MaterialType(X) \
  X(None, 0)                    \
  X(Iron, 1)                    \
  X(Copper, 2)                  \
  X(Bronze, 3)                  \
  X(Silver, 4)                  \
  X(Rosewood, 5)                \
  X(Leather, 6)                 \
  X(Carnelian, 7)               \
  X(Basalt, 8)                  \
  X(Ryolite, 9)                 \
  X(Granite, 10)                \
  X(Quartz, 11)                 \
  X(Obsidian, 12)               \
  X(Thread, 13)                 \
  X(Sapphire, 14)               \
  X(Ruby, 15)                   \
  X(Ironwood, 16)               \
  X(Ash, 17)                    \
  X(Blackwood, 18)              \
  X(Larch, 19)                  \
  X(Teak, 20)                   \
  X(Steel, 21)                  \
  X(BlackforgeSteel, 22)        \
  X(Mithril, 23)                \
  X(Orsolite, 24)               \
  X(Alabaster, 25)

// 56, 60 and 63 name no menu, and enumFromNumber() returns nothing for them. The highest number is
// 66 but the table holds 64 members, so the count is no bound for a loop over numbers. Position
// and number also part after 55: members[56] in the EnumTable is CompareCharacter, whose number is
// 57.
#define AV_ENUM_MenuType(X)           \
  X(None, 0)                          \
  X(Main, 1)                          \
  X(Equipment, 2)                     \
  X(Inventory, 3)                     \
  X(Battle, 4)                        \
  X(EquipmentSelect, 5)               \
  X(BattleEnemy, 6)                   \
  X(PickUp, 7)                        \
  X(Drop, 8)                          \
  X(Examine, 9)                       \
  X(Throw, 10)                        \
  X(ThrowTarget, 11)                  \
  X(BattlePickUp, 12)                 \
  X(BattleEquip, 13)                  \
  X(BattleEquipItem, 14)              \
  X(Flee, 15)                         \
  X(BattleMagic, 16)                  \
  X(BattleCast, 17)                   \
  X(Options, 18)                      \
  X(Tech, 19)                         \
  X(TechUse, 20)                      \
  X(CharacterCreationMain, 21)        \
  X(CharacterCreationChooseRace, 22)  \
  X(CharacterCreationChooseJob, 23)   \
  X(ItemUse, 24)                      \
  X(KeyItems, 25)                     \
  X(SpellMenuStage, 26)               \
  X(CharactersWithMagic, 27)          \
  X(ChooseMagicSchool, 28)            \
  X(MagicOutsideCombat, 29)           \
  X(ChooseMagicTarget, 30)            \
  X(CastMagic, 31)                    \
  X(CharacterStatus, 32)              \
  X(CharacterDetails, 33)             \
  X(CharacterDetailsMain, 34)         \
  X(CharacterJobList, 35)             \
  X(CharacterJobMain, 36)             \
  X(CharacterAbilitiesList, 37)       \
  X(CharacterAbilitiesSelect, 38)     \
  X(QuestList, 39)                    \
  X(BrowseHighScores, 40)             \
  X(DungeonCreationMenu, 41)          \
  X(CharacterSkillSelect, 42)         \
  X(CharacterSkillSpend, 43)          \
  X(ViewScore, 44)                    \
  X(SelectSecondJob, 45)              \
  X(AmmoSelect, 46)                   \
  X(AmmoSelectOneShot, 47)            \
  X(AbilityMenuStage, 48)             \
  X(ShopMain, 49)                     \
  X(ShopBuy, 50)                      \
  X(ShopSell, 51)                     \
  X(ShopSteal, 52)                    \
  X(ChooseBranch, 53)                 \
  X(ContextMenu, 54)                  \
  X(ChooseItemToIdentify, 55)         \
  X(CompareCharacter, 57)             \
  X(CharacterCreationChooseVoice, 58) \
  X(ChestForce, 59)                   \
  X(OublietteBoon, 61)                \
  X(OublietteClimb, 62)               \
  X(LoadList, 64)                     \
  X(NewGame, 65)                      \
  X(Gestures, 66)

// Campaign is 0, so a mode that is absent and read leniently counts as a campaign.
#define AV_ENUM_GameMode(X) \
  X(Campaign, 0)            \
  X(Oubliette, 1)           \
  X(Velmound, 2)

// monsterDisplayName() falls back to the member name, so a spelling such as Primative can be
// spoken. The elementals sit in threes, lesser, plain and greater: Air 44 to 46, Fire 47 to 49,
// Water 50 to 52, Earth 53 to 55. Slime and Slime2 are separate types, 9 and 10, so a test for
// Slime alone misses the second.
#define AV_ENUM_MonsterType(X) \
  X(Unspecified, 0)            \
  X(Human, 1)                  \
  X(Goblin, 2)                 \
  X(Dragon, 3)                 \
  X(Wolf, 4)                   \
  X(Orc, 5)                    \
  X(Ogre, 6)                   \
  X(DireWolf, 7)               \
  X(RockGuardian, 8)           \
  X(Slime, 9)                  \
  X(Slime2, 10)                \
  X(Elf, 11)                   \
  X(HalfElf, 12)               \
  X(GiantRat, 13)              \
  X(Kobold, 14)                \
  X(Gnome, 15)                 \
  X(Dwarf, 16)                 \
  X(Gnoll, 17)                 \
  X(Worg, 18)                  \
  X(Bat, 19)                   \
  X(Giant, 20)                 \
  X(Bear, 21)                  \
  X(Snake, 22)                 \
  X(Spider, 23)                \
  X(Troll, 24)                 \
  X(DireRat, 25)               \
  X(DireBear, 26)              \
  X(DireBat, 27)               \
  X(HalfOrc, 28)               \
  X(HalfGiant, 29)             \
  X(Faerie, 30)                \
  X(Changeling, 31)            \
  X(Spriggan, 32)              \
  X(Halfling, 33)              \
  X(Imp, 34)                   \
  X(Bugbear, 35)               \
  X(Cockatrice, 36)            \
  X(Dryad, 37)                 \
  X(Ettin, 38)                 \
  X(ShriekerMushroom, 39)      \
  X(TentacleMushroom, 40)      \
  X(TermianBat, 41)            \
  X(CorpseWebSpider, 42)       \
  X(SeekerSnake, 43)           \
  X(LesserAirElemental, 44)    \
  X(AirElemental, 45)          \
  X(GreaterAirElemental, 46)   \
  X(LesserFireElemental, 47)   \
  X(FireElemental, 48)         \
  X(GreaterFireElemental, 49)  \
  X(LesserWaterElemental, 50)  \
  X(WaterElemental, 51)        \
  X(GreaterWaterElemental, 52) \
  X(LesserEarthElemental, 53)  \
  X(EarthElemental, 54)        \
  X(GreaterEarthElemental, 55) \
  X(Harpy, 56)                 \
  X(Hobgoblin, 57)             \
  X(Lizardfolk, 58)            \
  X(AirMephit, 59)             \
  X(Minotaur, 60)              \
  X(Nymph, 61)                 \
  X(Aasimar, 62)               \
  X(Tiefling, 63)              \
  X(Satyr, 64)                 \
  X(Stirge, 65)                \
  X(Primative, 66)             \
  X(Alyssa, 67)                \
  X(Ratkin, 68)                \
  X(Wererat, 69)               \
  X(Hermit, 70)

// Evil 2, EvilHumanoid 3 and EvilAnimal 6 are separate values, not bits, so comparing with Evil is
// false for the other two.
#define AV_ENUM_GroupType(X) \
  X(None, 0)                 \
  X(Friendly, 1)             \
  X(Evil, 2)                 \
  X(EvilHumanoid, 3)         \
  X(IsolatedHumanoid, 4)     \
  X(AnimalK9, 5)             \
  X(EvilAnimal, 6)           \
  X(MythicBeast, 7)          \
  X(MythicSynthetic, 8)      \
  X(Insect, 9)               \
  X(Fungus, 10)              \
  X(Elemental, 11)

// Each shape is an alternative to the others, not an addition to one. HumanoidFlying,
// Humanoid2Heads, HumanoidWithHorns, HumanoidWithTail and HumanoidWinged are not equal to
// Humanoid, so a test for a humanoid body has to list all six. AnimalFourLegs and
// AnimalFourLegsClaws, 3 and 8, are apart in the same way.
#define AV_ENUM_BodyType(X) \
  X(Unspecified, 0)         \
  X(Humanoid, 1)            \
  X(Dragon, 2)              \
  X(AnimalFourLegs, 3)      \
  X(Slime, 4)               \
  X(Avian, 5)               \
  X(Arachnid, 6)            \
  X(Serpent, 7)             \
  X(AnimalFourLegsClaws, 8) \
  X(HumanoidFlying, 9)      \
  X(FlightlessAvaian, 10)   \
  X(Humanoid2Heads, 11)     \
  X(Mushroom, 12)           \
  X(MushroomWithArms, 13)   \
  X(Elemental, 14)          \
  X(HumanoidWithHorns, 15)  \
  X(HumanoidWithTail, 16)   \
  X(HumanoidWinged, 17)

// Construct has no counterpart in CreatureType, and the Plant of that type has none here. Even a
// mapping by name between the two has to decide what becomes of them.
#define AV_ENUM_Classification(X) \
  X(None, 0)                      \
  X(Slime, 1)                     \
  X(Humanoid, 2)                  \
  X(Dragon, 3)                    \
  X(Construct, 4)                 \
  X(Animal, 5)                    \
  X(Insect, 6)                    \
  X(Fungus, 7)                    \
  X(Elemental, 8)

// One numbering covers creatures, 1 to 7, and weapons, 8 to 11. The first three weapon entries
// follow AttackType with 7 added: Slash 1 is WeaponSlash 8, and Crush 3 is WeaponCrush 10.
// WeaponRanged has no attack type to match, and AttackType's None plus 7 would land on Dragon.
#define AV_ENUM_NameType(X) \
  X(None, 0)                \
  X(HumanGood, 1)           \
  X(HumanEvil, 2)           \
  X(Goblin, 3)              \
  X(Orc, 4)                 \
  X(Ogre, 5)                \
  X(AnimalK9, 6)            \
  X(Dragon, 7)              \
  X(WeaponSlash, 8)         \
  X(WeaponPierce, 9)        \
  X(WeaponCrush, 10)        \
  X(WeaponRanged, 11)

// Head and Torso also occur in WearType and BodyLocation with other numbers: 6 and 2 here, 2 and 1
// in WearType, 2 and 4 in BodyLocation. Head being 2 in both of those does not make them
// convertible.
#define AV_ENUM_BodyPartType(X) \
  X(None, 0)                    \
  X(Limb, 1)                    \
  X(Torso, 2)                   \
  X(Digit, 3)                   \
  X(Organ, 4)                   \
  X(Bone, 5)                    \
  X(Head, 6)

// Plain numbers, not bits. Arms is 10, which as bits would read as 2 | 8, Head and Tail, so a
// value holds one place and cannot be masked.
#define AV_ENUM_WearType(X) \
  X(None, 0)                \
  X(Torso, 1)               \
  X(Head, 2)                \
  X(Hands, 3)               \
  X(Fingers, 4)             \
  X(Legs, 5)                \
  X(Feet, 6)                \
  X(Toes, 7)                \
  X(Tail, 8)                \
  X(Waist, 9)               \
  X(Arms, 10)

// Bit flags in which 0 is Random and None is a bit of its own, 1024. Upper | Left is 128 | 8 =
// 136, but LowerLeft is a separate bit, 32, and not Lower | Left, which is 520;
// checkFlag(LowerLeft, Left) is false. Adding Left to None gives 1032, which is not equal to Left.
// checkFlag(value, Random) asks for no bits and is true for any value, so test for Random with ==.
#define AV_ENUM_BodyLocation(X) \
  X(Random, 0)                  \
  X(Head, 2)                    \
  X(Torso, 4)                   \
  X(Left, 8)                    \
  X(Right, 16)                  \
  X(LowerLeft, 32)              \
  X(LowerRight, 64)             \
  X(Upper, 128)                 \
  X(Mid, 256)                   \
  X(Lower, 512)                 \
  X(None, 1024)

// Stich is the spelling that lookups accept. Cap is 6 here and 10 in ArmorType, and Head is 7 here
// and 2 in WearType.
#define AV_ENUM_PieceType(X) \
  X(None, 0)                 \
  X(Half, 1)                 \
  X(Guard, 2)                \
  X(Pommel, 3)               \
  X(Blade, 4)                \
  X(Point, 5)                \
  X(Cap, 6)                  \
  X(Head, 7)                 \
  X(Stich, 8)                \
  X(Decoration, 9)           \
  X(Defense, 10)             \
  X(Shaft, 11)               \
  X(Balance, 12)

#define AV_ENUM_CheatId(X) \
  X(None, 0)               \
  X(Drunkard, 1)

#define AV_ENUM_QuestType(X) \
  X(None, 0)                 \
  X(Rescue, 1)               \
  X(Kill, 2)                 \
  X(Retrieve, 3)             \
  X(MissingPerson, 4)        \
  X(Plot, 5)

// Opposite directions differ in the lowest bit, North 0 and South 1, East 2 and West 3, so number
// ^ 1 turns around. Counting up is not a turn to the right: the step from 0 to 1 goes from North
// to South. There is no None, so an unset direction reads as North.
#define AV_ENUM_Direction(X) \
  X(North, 0)                \
  X(South, 1)                \
  X(East, 2)                 \
  X(West, 3)

#define AV_ENUM_ShopType(X) \
  X(None, 0)                \
  X(General, 1)             \
  X(Weapon, 2)              \
  X(Armor, 3)               \
  X(Potion, 4)              \
  X(Scroll, 5)

#define AV_ENUM_TownEntered(X) \
  X(None, 0)                   \
  X(FromAbove, 1)              \
  X(FromBelow, 2)              \
  X(Left, 3)

#define AV_ENUM_UnlockType(X) \
  X(None, 0)                  \
  X(Job, 1)                   \
  X(Race, 2)

#define AV_ENUM_AttackType(X) \
  X(None, 0)                  \
  X(Slash, 1)                 \
  X(Pierce, 2)                \
  X(Crush, 3)

// Bite, 1, and the three fang members, 6 to 8, are separate values, so a test for Bite does not
// cover them.
#define AV_ENUM_BodyWeaponType(X) \
  X(None, 0)                      \
  X(Bite, 1)                      \
  X(Punch, 2)                     \
  X(Spit, 3)                      \
  X(TailWhip, 4)                  \
  X(Claw, 5)                      \
  X(InsectFangs, 6)               \
  X(ReptileFangs, 7)              \
  X(TeethFangs, 8)                \
  X(Kick, 9)

// The enum classes, one per list.
#define AV_ENUM_MEMBER(member, number) member = number,
// Each name in AV_ENUMERATIONS needs its own member list, or the build stops at the pasted name.
// saved and flags play no part here but must be accepted, since each expansion passes the same
// three arguments. The fixed int32_t base makes a cast from any int32_t well defined, so a value
// can hold a flag combination or an unknown number that has no name.
#define AV_ENUM_DECLARE(Type, saved, flags) enum class Type : int32_t { AV_ENUM_##Type(AV_ENUM_MEMBER) };
// Scoped enumerations let names such as None and Head recur in many types without a clash, all of
// them in the global namespace.
AV_ENUMERATIONS(AV_ENUM_DECLARE)
#undef AV_ENUM_DECLARE
#undef AV_ENUM_MEMBER

// The bit-flag enumerations combine with | and & and are tested with checkFlag.
template <typename E> struct IsFlagEnum { static constexpr bool value = false; };
// Copies the flags column of the list over the false default, which makes EffectFamily, JobFamily
// and BodyLocation true. A specialisation has to be declared before its first use, so this comes
// before the operators. An enumeration outside the list keeps the default and gets none of them.
#define AV_ENUM_FLAGS(Type, saved, flags) \
  template <> struct IsFlagEnum<Type> { static constexpr bool value = flags; };
AV_ENUMERATIONS(AV_ENUM_FLAGS)
#undef AV_ENUM_FLAGS

template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr E operator|(E a, E b) {
  // Scoped enumerations have no bitwise operators of their own, so the work is done on int32_t and
  // cast back. For EffectFamily, Damage | Healing is 2 | 32 = 34, a valid value though no member
  // has that number. The enable_if in the template's parameters removes this overload for types
  // not marked as flags.
  return static_cast<E>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr E operator&(E a, E b) {
  // With no common bit the result is 0, which is None in EffectFamily and JobFamily but Random in
  // BodyLocation: Left & Right is 8 & 16 = 0. Comparing the result with None is therefore no
  // general test for "nothing in common".
  return static_cast<E>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr E& operator|=(E& a, E b) {
  // Goes through operator| above and returns a itself. Bits are only added: a JobFamily holding
  // Melee becomes 2 | 32 = 34 after |= Rare.
  return a = a | b;
}

// Whether value holds every bit of flags. A test for the None member is
// always false (also for BodyLocation, whose None is 1024, not 0).
template <typename E, typename = std::enable_if_t<IsFlagEnum<E>::value>>
constexpr bool checkFlag(E value, E flags) {
  // Needed because None is 0 in EffectFamily and JobFamily: value & 0 equals 0 for any value, so
  // the test below would always pass. It also makes checkFlag(None, None) false, so code that asks
  // for None has to use ==.
  if (flags == E::None) return false;
  // Compares with flags and not with 0, so a partial match fails. With value Damage | Buff = 10
  // and flags Damage | Healing = 34, 10 & 34 is 2 and not 34, so the result is false although
  // Damage is set. To ask for any one of several flags, call this once for each.
  return (static_cast<int32_t>(value) & static_cast<int32_t>(flags)) == static_cast<int32_t>(flags);
}
