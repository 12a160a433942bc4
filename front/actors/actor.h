#pragma once
// Every creature of the game: the heroes, their foes, summoned allies,
// clones and raised dead. An actor is made from a species template with a
// race, jobs and skills and a body of parts, and is always held by a
// std::shared_ptr (make one with newActor, newBareActor or defaultHuman):
// its race, jobs and abilities point back at it.
//
// Stats keep a base and a current value; setting a stat sets both, and
// attacks read the current values.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/constants.h"
#include "actors/event_sound.h"
#include "actors/history.h"
#include "actors/job.h"
#include "actors/later_types.h"
#include "actors/part.h"
#include "actors/race.h"
#include "actors/resistances.h"
#include "content/calendar.h"
#include "content/names.h"
#include "core/enums.h"
#include "text/phrasing.h"

namespace combat {
struct AI;
}

namespace actors {

struct MonsterTemplate;

// Given gains of a level (the oubliette's level boon); absent ones are
// computed from the awards.
struct LevelGains {
  std::optional<double> hp;
  std::optional<double> mp;
};

class Actor : public std::enable_shared_from_this<Actor>, public text::PhrasedActor, public core::NameableActor {
 public:
  static constexpr const char* saveClass = "Actor";

  // A bare record: a fresh decision maker and history, born today.
  Actor();
  Actor(const Actor&);
  Actor& operator=(const Actor&) = delete;
  ~Actor() override;

  // --- identity and naming
  int32_t id = 0;
  bool named = false;
  std::string firstName_;
  std::string lastName;
  std::optional<std::string> callingName;  // an oubliette calling, said instead of the jobs
  NameType nameType = NameType::None;
  Gender gender = Gender::Neutral;
  std::optional<VoiceSet> voiceSet = VoiceSet::Voice1;
  core::GameDate birthDay;
  std::string crime;       // the epitaph's crime line
  std::string combatName;  // the name in the battle's turn list
  double fame = 0;

  // --- stats: base and current
  double strength_ = 0, currentStrength = 0;
  double coordination_ = 0, currentCoordination = 0;
  double intelligence_ = 0, currentIntelligence = 0;
  double creativity_ = 0, currentCreativity = 0;
  double fitness_ = 0, currentFitness = 0;
  double speed_ = 0, currentSpeed = 0;
  double morality_ = 0, currentMorality = 0;
  double fortune = 0, currentFortune = 0;

  // --- mass and size
  double mass_ = 0, currentMass_ = 0;
  double size_ = 0, currentSize = 0;

  // --- body
  Body body;
  std::vector<std::shared_ptr<items::Item>> bodyWeapons;  // natural weapons
  std::weak_ptr<Part> selectedPart;
  double balance = 0;
  double balanceMax = 0;
  double balanceTreshold = 0.5;
  double coord = 0;
  double maxCoord = 0;
  bool canStand = true;
  bool canFly = true;
  bool flying = false;
  bool canBleed = true;
  bool canFeel = true;
  bool canFall = true;
  BodyPosition bodyPosition = BodyPosition::Standing;

  // --- points
  double hp = 0;
  double maxHP = 0;
  double threshold = 0;  // the share of maxHP at or below which it is dead
  double mp = DEFAULT_STARTING_MP;
  double maxMP = DEFAULT_STARTING_MP;
  int32_t abilityPoints = 0;
  int32_t abilityPointsMax = 0;
  int32_t turnsElapsedSinceLastAbilityPoint = 0;

  // --- level
  int32_t level = 0;  // shown in menus only above 0
  int32_t experienceLevel = 1;
  double experience = 0;
  double experiencePenalty = 1;
  int32_t skillPoints = 0;
  bool canChooseSecondJob = false;
  bool gainsExperience = false;  // party members

  // --- kind
  std::shared_ptr<Race> race;
  std::vector<std::shared_ptr<Job>> job;  // job[0] the primary (type None: no job), job[1] the second
  bool synthetic = false;
  bool hasBones = false;
  ChallengeType challenge = ChallengeType::None;
  GroupType groupType{};
  std::vector<GroupType> allies;
  double baseDangerLevel = 0;
  double dangerLevel = 0;
  std::vector<SpecialItemId> specialTreasureDrops;
  ActorResistances resistances;
  EventSounds sounds;
  UndeadType undead = UndeadType::None;
  int32_t gold = 0;

  // --- battle
  Stance stance = Stance::None;
  BattleRow battleRow_ = BattleRow::Front;
  int32_t turnCount = 0;
  bool ready = true;
  std::shared_ptr<items::Item> itemToThrow;
  std::shared_ptr<items::Item> chosenAmmo;
  std::shared_ptr<magic::AbilityMold> selectedSpell;
  std::shared_ptr<magic::AbilityMold> selectedAbility;
  std::shared_ptr<std::vector<std::shared_ptr<magic::AbilityMold>>> spells;
  std::shared_ptr<combat::AI> ai;
  bool aiOnly = false;
  bool forcedAI = false;
  bool fightsAlone = false;
  bool turned = false;  // fighting for the other side
  std::weak_ptr<Player> controlledBy;
  bool isPlayerCharacter_ = false;
  bool inUse = false;
  std::shared_ptr<dungeon::MajorEncounter> majorEncounter;
  WorldLocation location = WorldLocation::Nowhere;

  // --- summons and copies
  std::weak_ptr<Actor> summonedBy;
  std::vector<std::weak_ptr<Actor>> summonedAllies;
  int32_t maxAnimalSummons = 1;
  int32_t maxUndeadSummons = 1;
  bool isClone = false;
  bool isPhantom = false;
  bool reincarnated = false;
  std::shared_ptr<RaisedFromParty> raisedFromParty;

  // --- death
  bool dead = false;
  bool killed = false;
  std::shared_ptr<DeathCondition> deathDetails;

  // --- depth and oubliette tuning
  double depthDamage = 1;
  double threat = 1;
  double carries = 0;
  double overLevel = 0;
  std::vector<std::string> affixes;
  std::vector<std::string> affixTells;
  std::vector<std::string> pendingAffixes;
  std::vector<std::string> boons;
  int32_t boonLevelHp = -1;
  int32_t boonLevelMp = -1;
  bool playerPicksBoons = false;

  History record;
  std::shared_ptr<items::Inventory> inv;

  // ------------------------------------------------------------ making
  // Builds the actor from a template, in fifteen steps; skipJobsAndOutfit
  // makes a bare creature (no job, no gear).
  void create(const MonsterTemplate& tmpl, bool skipJobsAndOutfit, bool playerCharacter);
  // The body of the race's body type and the race's kind of creature.
  void setCreatureType(BodyType type);
  // A foe raised to a boss: stronger, named, two levels up. Nothing for a
  // foe above Normal.
  void makeBoss();
  // A phantom copy sharing no part with this one (mirror images, clones).
  std::shared_ptr<Actor> clone() const;

  // ------------------------------------------------------------ stats
  double strength() const { return strength_; }
  double coordination() const { return coordination_; }
  double intelligence() const { return intelligence_; }
  double creativity() const { return creativity_; }
  double fitness() const { return fitness_; }
  double speed() const { return speed_; }
  double morality() const { return morality_; }
  double mass() const { return mass_; }
  double currentMass() const { return currentMass_; }
  double size() const { return size_; }
  // The base value of a stat (Strength ... Fortune; HpMaximum and
  // MpMaximum read maxHP and maxMP).
  double stat(StatType stat) const;
  // Sets base and current value.
  void setStat(StatType stat, double value);
  // Sets both masses and every part's mass as its share of the new mass.
  void setMass(double value);
  void setCurrentMass(double value);
  void setSize(double value);
  // hp = maxHP = value; every part's maximum is its share of it, and every
  // part that is not useless is healed to it.
  void setNewHpMaximum(double value);
  // Mass from the parts' masses.
  void calculateMass();
  // The masses of the parts whose location is exactly that one.
  double getTotalMassByLocation(BodyLocation at) const;
  void setGender(Gender g);
  // The template's sounds, its female set for an actor with the second
  // voice when that set has a struck cue.
  void takeSounds(const MonsterTemplate& tmpl);
  void setIsPlayerCharacter(bool value);
  bool isPlayerCharacter() const { return isPlayerCharacter_; }

  // ------------------------------------------------------------ levels
  // Raises the actor by target - experienceLevel levels, silently, then
  // fills its points.
  void setLevel(int32_t target);
  // After experienceLevel has gone up by one: the level's gains, spoken.
  void levelUp(const LevelGains& gains = {});
  // Once per battle turn: every 7 turns an ability point comes back.
  void advanceTurnForAbilityPoints();
  void resetBattle();

  // ------------------------------------------------------------ derived
  std::string name() const;
  std::string firstName() const;
  std::string jobTitle() const;
  bool actsAlone() const;
  double sizePitch() const;
  double targetWeight() const;
  bool usesAlternateVoice() const;
  std::string deathCue() const;
  double healthRatio() const;
  std::string healthCondition() const;
  BattleRow battleRow() const { return battleRow_; }
  bool hasJob() const { return !job.empty() && job.front()->type != JobType::None; }

  // ------------------------------------------------------------ body
  Body getEquipableParts() const;
  bool canAttack() const;
  std::shared_ptr<Part> getRandomPart();
  Body partsAt(BodyLocation at) const;
  std::shared_ptr<Part> getPartFromLocation(BodyLocation at);
  std::shared_ptr<Part> getWorstPart() const;
  int32_t getNumberOfFatalParts() const;
  double getMaxFatalPartHP() const;
  bool canWear(WearType slot) const;
  Body getPartFromWearType(WearType slot) const;
  Body getFreePartsFrom(WearType slot, ItemType itemType) const;
  int32_t getNumberOfParts(WearType slot) const;
  void refreshFlight();
  void refreshStandingCapability();
  void updateMaxBalanceAndCoordination();
  bool hasBalance(const Part& lost);
  Body activeBodyParts() const;

  // ------------------------------------------------------------ skills
  bool hasSkill(SkillType type) const;
  bool skillOnTree(SkillType type) const;
  bool couldEverLearn(SkillType type) const { return skillOnTree(type); }
  SkillMap getSkills() const;
  Abilities getActiveAbilities() const;
  Abilities getAbilities() const;
  void finalizeAbilities();
  void resetActiveAbilities();

  // ------------------------------------------------------------ reports
  std::string describe() const;
  void describeStats() const;
  void describeExperience() const;
  void vitalStatus() const;
  void healthStatus() const;
  std::string getCrime();
  std::string describeCalling() const;

  // ------------------------------------------------------------ filters
  static std::vector<std::shared_ptr<Actor>> sortByMonsterType(MonsterType type,
                                                               const std::vector<std::shared_ptr<Actor>>& actors);
  static std::vector<std::shared_ptr<Actor>> sortByGroupType(GroupType group,
                                                             const std::vector<std::shared_ptr<Actor>>& actors);
  static std::vector<std::shared_ptr<Actor>> sortByGroupTypeAndUndead(const Actor& like, GroupType group,
                                                                      const std::vector<std::shared_ptr<Actor>>& actors);

  // What phrasing and the name generator read and write.
  std::string textName() const override { return name(); }
  Gender textGender() const override { return gender; }
  bool textIsPlayerCharacter() const override { return isPlayerCharacter_; }
  bool textNamed() const override { return named; }
  void setFirstName(std::string n) override { firstName_ = std::move(n); }
  void setLastName(std::string n) override { lastName = std::move(n); }
  void setNamed(bool n) override { named = n; }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self);

 private:
  friend std::shared_ptr<Actor> defaultHuman();
  void buildDefaultHuman();
  // The growth of a level without a job (nothing when the species and the
  // default have no row), and the primary job's stat awards.
  const db::MonsterGrowthRow* growthRow() const;
  void addGrowth(const db::MonsterGrowthRow& row);
  void addAwards();
};

// A whole number in [-32000, 32000), never -1.
int32_t randomActorId();

// The default human: 100 mass, 110 hit points, a Humanoid body.
std::shared_ptr<Actor> defaultHuman();
// An actor of the template, with jobs and gear.
std::shared_ptr<Actor> newActor(const MonsterTemplate& tmpl, bool playerCharacter = false);
// An actor of the template without jobs or gear.
std::shared_ptr<Actor> newBareActor(const MonsterTemplate& tmpl, bool playerCharacter = false);

}  // namespace actors

#include "actors/actor_fields.h"
