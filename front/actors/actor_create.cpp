// Making an actor from its species template.
#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/body_plans.h"
#include "actors/constants.h"
#include "actors/fence.h"
#include "actors/loader_tables.h"
#include "actors/monster_template.h"
#include "actors/racial_traits.h"
#include "combat/ai.h"
#include "content/random_finds.h"
#include "core/random.h"
#include "magic/ability_mold.h"
#include "text/text.h"

namespace actors {

namespace {

// The material of a synthetic species' random body: one of the body
// materials its make-up, hardness and the roll allow, within the fence.
std::shared_ptr<items::Material> randomBodyMaterial(const MonsterTemplate& tmpl) {
  // One roll is drawn and passed to the row lookup, so the candidates all come from the same
  // number.
  double roll = core::randomFloat();
  std::vector<std::shared_ptr<items::Material>> candidates;
  for (const db::MaterialMasterRow* row : db::bodyMaterialsForRoll(tmpl.skinMakeUp, tmpl.skinHardnessRange.lower, roll))
    candidates.push_back(items::materialFromRow(*row));
  // Candidates pass the fence before the pick. When nothing can be picked the result is null, and
  // create then keeps both the race's name and the material the body plan gave.
  auto chosen = core::pick(fenceMaterials(candidates));
  return chosen ? *chosen : nullptr;
}

// Used by create for both balance and balanceMax. A body type not listed falls to 40, so Humanoid,
// Serpent and Dragon share that figure.
double balanceOfBody(BodyType type) {
  switch (type) {
    case BodyType::AnimalFourLegs:
    case BodyType::AnimalFourLegsClaws:
    case BodyType::Arachnid: return 80;
    case BodyType::Avian:
    case BodyType::HumanoidFlying: return 10;
    case BodyType::HumanoidWinged: return 60;
    default: return 40;
  }
}

// A type without a case becomes Unspecified, which has an effect later: buildBodyWeapons gives no
// natural weapons to such a creature. A new BodyType therefore needs a case here if its species is
// to bite or claw.
CreatureType creatureOfBody(BodyType type) {
  switch (type) {
    case BodyType::Humanoid:
    case BodyType::HumanoidFlying:
    case BodyType::Humanoid2Heads:
    case BodyType::HumanoidWithHorns:
    case BodyType::HumanoidWithTail:
    case BodyType::HumanoidWinged: return CreatureType::Humanoid;
    case BodyType::Dragon: return CreatureType::Dragon;
    case BodyType::AnimalFourLegs:
    case BodyType::AnimalFourLegsClaws:
    case BodyType::Avian:
    case BodyType::Serpent:
    case BodyType::FlightlessAvaian: return CreatureType::Animal;
    case BodyType::Slime: return CreatureType::Slime;
    case BodyType::Arachnid: return CreatureType::Insect;
    case BodyType::Mushroom:
    case BodyType::MushroomWithArms: return CreatureType::Fungus;
    case BodyType::Elemental: return CreatureType::Elemental;
    default: return CreatureType::Unspecified;
  }
}

}  // namespace

// Takes a whole new body from the race, so changes made to the earlier parts are lost. The
// argument only chooses the creature type; the body comes from what race->getBody() returns. race
// must be set before the call.
void Actor::setCreatureType(BodyType type) {
  body = race->getBody();
  race->creatureType = creatureOfBody(type);
}

void Actor::create(const MonsterTemplate& tmpl, bool skipJobsAndOutfit, bool playerCharacter) {
  // shared_from_this needs a shared_ptr that already owns the actor, so create cannot run from a
  // constructor or on an actor on the stack.
  std::shared_ptr<Actor> self = shared_from_this();
  // 1.
  record = History();
  // This None job keeps the list from being empty, as code such as addAwards reads job.front()
  // without a test. Step 13 overwrites job[0] when a profession is drawn.
  job.push_back(std::make_shared<Job>(JobType::None, false, self));
  specialTreasureDrops = tmpl.specialTreasureDrops;

  // 2.
  auto r = std::make_shared<Race>();
  r->name = tmpl.race.value_or("");
  r->bodyType = tmpl.bodyType;
  r->hpRange = playerCharacter ? tmpl.hpMaxRangeAsPC : tmpl.hpMaxRange;
  r->massRange = tmpl.massRange;
  r->host = self;
  race = r;
  race->setMonsterType(tmpl.type);
  hasBones = tmpl.hasBones;

  // 3.
  double sex = core::randomFloat();
  // A roll of exactly 0.5 gives Female; the voice set then follows from the gender and takes no
  // roll of its own.
  gender = sex >= 0.5 ? Gender::Female : Gender::Male;
  voiceSet = gender == Gender::Female ? VoiceSet::Voice2 : VoiceSet::Voice1;

  // 4. One draw per stat, in this order.
  setStat(StatType::Strength, (playerCharacter ? tmpl.strengthRangeAsPC : tmpl.strengthRange).getRandom());
  // One draw serves both the actor and its race, so the two masses agree. It sits between Strength
  // and Coordination in the order of draws, and moving it would shift the numbers the later stats
  // receive.
  double m = tmpl.massRange.getRandom();
  setMass(m);
  race->mass = m;
  setStat(StatType::Coordination, (playerCharacter ? tmpl.coordinationRangeAsPC : tmpl.coordinationRange).getRandom());
  setStat(StatType::Intelligence, (playerCharacter ? tmpl.intelligenceRangeAsPC : tmpl.intelligenceRange).getRandom());
  setStat(StatType::Creativity, (playerCharacter ? tmpl.creativityRangeAsPC : tmpl.creativityRange).getRandom());
  // Fitness, Morality, mass and size have a single range, used for heroes and creatures alike.
  setStat(StatType::Fitness, tmpl.fitnessRange.getRandom());
  setStat(StatType::Speed, (playerCharacter ? tmpl.speedRangeAsPC : tmpl.speedRange).getRandom());
  setStat(StatType::Morality, tmpl.moralityRange.getRandom());
  setStat(StatType::Fortune, (playerCharacter ? tmpl.fortuneRangeAsPC : tmpl.fortuneRange).getRandom());
  setSize(tmpl.sizeRange.getRandom());
  // A single number is drawn here; race->maxHP, maxHP and hp all take it, so the actor starts at
  // full health.
  double hpMax = (playerCharacter ? tmpl.hpMaxRangeAsPC : tmpl.hpMaxRange).getRandom();
  race->maxHP = maxHP = hpMax;
  hp = maxHP;

  // 5.
  race->setMonsterType(tmpl.type);
  if (playerCharacter && tmpl.usesThings) grantRacialTraits(self);
  // Runs after the racial traits step, so whatever abilities the race holds by then have this
  // actor as their host.
  for (const auto& a : race->abilities) a->host = self;

  // 6.
  takeSounds(tmpl);
  canFly = flying = tmpl.canFly;
  challenge = tmpl.defaultChallengeType;
  groupType = tmpl.groupType;
  allies = tmpl.allies;
  ai->personality = Personality::Aggressive;

  // 7.
  for (const auto& [element, value] : tmpl.magicElementResistances) resistances.addElementResistance(element, value);
  for (const auto& [effect, value] : tmpl.effectResistances) resistances.addSpellResistance(effect, value);
  for (const auto& [magic, value] : tmpl.magicResistances) resistances.addMagicResistance(magic, value);

  // 8.
  synthetic = tmpl.synthetic;
  // The body is built here, so step 9 must come later: a material set earlier would be lost with
  // the replaced parts.
  setCreatureType(race->bodyType);

  // 9. With no material to choose the plan's material stays.
  if (tmpl.synthetic && tmpl.randomBodyMaterial) {
    if (auto material = randomBodyMaterial(tmpl)) {
      // The old race name is read into the text before the result is assigned, so the new name
      // contains the species name once.
      race->name = text::text("actors.synthetic", {{"material", material->name}, {"race", race->name}});
      setBodyMaterial(material, body);
    }
  }

  // 10.
  calculateMass();
  coord = maxCoord = 30;
  // Current and maximum balance start equal: an Arachnid gets 80, an Avian 10.
  balance = balanceMax = balanceOfBody(race->bodyType);

  // 11. Natural weapons come with the item code.

  // 12.
  threshold = playerCharacter && tmpl.usesThings ? HERO_DEATH_THRESHOLD : tmpl.thresholdRange.getRandom();
  nameType = tmpl.nameType;

  // 13. The outfit comes with the item code.
  if (!skipJobsAndOutfit) {
    // The roll is compared directly with nonProfessionPercentage, so that value works as a
    // fraction: with 0.25 a roll of 0.6 leads to a profession and a roll of 0.1 leaves the None
    // job.
    double professional = core::randomFloat();
    if (professional > tmpl.nonProfessionPercentage) {
      std::vector<JobType> allowed;
      for (JobType j : jobsOfSpecies(tmpl.type))
        if (fenceAllowsJob(j)) allowed.push_back(j);
      // If the fence allows no job of the species, the None job stays and hasNoJob handling in the
      // level code is left to hasJob.
      if (!allowed.empty()) {
        JobType first = *core::pick(allowed);
        job[0] = makeJob(first, true, self);
        job[0]->loadJobAbilities(self);
        // This roll is drawn only after a first job was given, so actors without a profession use
        // up fewer random numbers.
        double second = core::randomFloat();
        if (second < SECONDARY_JOB_CHANCE) {
          // The first job is left out, so the same one cannot be drawn twice. A species with one
          // allowed job ends up with that job alone, even when the roll asks for a second.
          std::vector<JobType> others;
          for (JobType j : allowed)
            if (j != first) others.push_back(j);
          if (!others.empty()) {
            JobType other = *core::pick(others);
            job.push_back(makeJob(other, false, self));
            job.back()->loadJobAbilities(self);
          }
        }
      }
    }
  }

  // 14.
  if (tmpl.goldDropChance > 0) {
    // The chance includes its limit: with 0.3, a roll of 0.3 gives gold and 0.31 does not. The
    // amount is drawn only if the roll succeeds and a range exists.
    double roll = core::randomFloat();
    if (roll <= tmpl.goldDropChance && tmpl.goldRange) gold = tmpl.goldRange->getRandom();
  }

  // 15.
  baseDangerLevel = dangerLevel = tmpl.baseDangerLevel;
  id = randomActorId();
  finalizeAbilities();
  if (!playerCharacter) {
    // Follows finalizeAbilities and applies only to actors that are not heroes, whose racial
    // abilities then cost no points.
    for (const auto& a : race->abilities) a->abilityPointCost = 0;
    // setLevel takes a level to reach, not a number of levels to add. It comes last because it
    // builds on the finished stats, jobs, hit points and baseDangerLevel, and it refills hp and
    // recomputes dangerLevel.
    if (tmpl.bonusLevelsAtCreation > 0) setLevel(tmpl.bonusLevelsAtCreation);
  }
}

}  // namespace actors
