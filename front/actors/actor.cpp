/*
 * Holds an actor's stats and body and works out what others ask of them, such as name, voice and
 * how badly it is hurt. Most stats exist as a base and a current value, which the setters here
 * write together. Mass and hit points are also spread over the body parts, so the parts must be in
 * place before those totals are set. Actors are made by the functions at the end, which put a new
 * one under a shared pointer before building it.
 */
#include "actors/actor.h"

#include <cmath>

#include "actors/actor_deps.h"
#include "actors/body_plans.h"
#include "actors/job_lists.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/ai.h"
#include "content/text_names.h"
#include "core/random.h"
#include "items/inventory.h"
#include "text/text.h"

namespace actors {

Actor::Actor()
    : birthDay(actorDeps().today().value_or(core::GameDate())),
      ai(std::make_shared<combat::AI>()),
      inv(std::make_shared<items::Inventory>()) {}

// Memberwise, so the copy points at the same AI, inventory and body parts as its source until they
// are replaced.
Actor::Actor(const Actor&) = default;
Actor::~Actor() = default;

int32_t randomActorId() {
  int32_t id = core::randomInt(-32000, 32000);
  // -1 is never returned. Ids are not compared with those in use, so two actors can draw the same
  // one.
  return id == -1 ? 32000 : id;
}

// ------------------------------------------------------------ stats

double Actor::stat(StatType s) const {
  // Reads the base values, not the current ones; a stat not listed reads as 0.
  switch (s) {
    case StatType::Strength: return strength_;
    case StatType::Intelligence: return intelligence_;
    case StatType::Coordination: return coordination_;
    case StatType::Creativity: return creativity_;
    case StatType::Fitness: return fitness_;
    case StatType::Speed: return speed_;
    case StatType::Morality: return morality_;
    case StatType::Fortune: return fortune;
    case StatType::HpMaximum: return maxHP;
    case StatType::MpMaximum: return maxMP;
    default: return 0;
  }
}

void Actor::setStat(StatType s, double value) {
  switch (s) {
    // Writing both values wipes out any temporary difference between base and current. Setting the
    // hit point maximum also refills hp, while setting the mana maximum leaves mp as it was.
    case StatType::Strength: strength_ = currentStrength = value; break;
    case StatType::Intelligence: intelligence_ = currentIntelligence = value; break;
    case StatType::Coordination: coordination_ = currentCoordination = value; break;
    case StatType::Creativity: creativity_ = currentCreativity = value; break;
    case StatType::Fitness: fitness_ = currentFitness = value; break;
    case StatType::Speed: speed_ = currentSpeed = value; break;
    case StatType::Morality: morality_ = currentMorality = value; break;
    case StatType::Fortune: fortune = currentFortune = value; break;
    case StatType::HpMaximum: setNewHpMaximum(value); break;
    case StatType::MpMaximum: maxMP = value; break;
    default: break;
  }
}

void Actor::setMass(double value) {
  mass_ = value;
  setCurrentMass(value);
}

void Actor::setCurrentMass(double value) {
  currentMass_ = value;
  // Each part takes its share by ratio: 0.1 of a mass of 80 is 8. Called on its own, this leaves
  // the base mass alone, so a temporary change can be undone from it.
  for (const auto& part : body) part->mass = part->massRatio * value;
}

void Actor::setSize(double value) { size_ = currentSize = value; }

void Actor::setNewHpMaximum(double value) {
  hp = maxHP = value;
  for (const auto& part : body) {
    part->maxHP = part->massRatio * value;
    // Useless parts get the new maximum but keep their hp, so raising the maximum does not restore
    // them.
    if (!part->useless) part->hp = part->maxHP;
  }
}

// Works the other way from setMass: the totals are summed from the parts, whose ratios stay
// unchanged.
void Actor::calculateMass() {
  double total = 0;
  for (const auto& part : body) total += part->mass;
  mass_ = currentMass_ = total;
}

double Actor::getTotalMassByLocation(BodyLocation at) const {
  double total = 0;
  for (const auto& part : body)
    if (part->location == at) total += part->mass;
  return total;
}

void Actor::takeSounds(const MonsterTemplate& tmpl) {
  // The female sounds are used only if the template has a struck cue among them; otherwise the
  // common set serves.
  bool female = usesAlternateVoice() && tmpl.femaleSounds.struck.hasCue();
  sounds = female ? tmpl.femaleSounds : tmpl.sounds;
}

void Actor::setGender(Gender g) {
  gender = g;
  // Must be set before takeSounds, which asks usesAlternateVoice, and that trusts voiceSet over
  // gender. Any voice chosen earlier is overwritten.
  voiceSet = g == Gender::Female ? VoiceSet::Voice2 : VoiceSet::Voice1;
  if (race)
    if (auto tmpl = actorDeps().monsterTemplate(race->monsterType())) takeSounds(*tmpl);
}

void Actor::setIsPlayerCharacter(bool value) {
  isPlayerCharacter_ = value;
  if (ai) ai->targetNPC = value;
}

void Actor::resetBattle() {
  turnCount = 0;
  stance = Stance::None;
  ready = true;
}

// ------------------------------------------------------------ derived

std::string Actor::name() const {
  if (named) {
    std::string full = lastName.empty() ? firstName_ : firstName_ + " " + lastName;
    // An empty first name leaves a leading space, so spaces are trimmed at both ends. A name of
    // nothing but spaces has to return here, as substr would throw on npos.
    size_t from = full.find_first_not_of(' ');
    if (from == std::string::npos) return {};
    return full.substr(from, full.find_last_not_of(' ') - from + 1);
  }
  std::string raceName = race ? race->name : std::string();
  std::string jobs = jobListName(job);
  if (jobs.empty()) return raceName;
  return text::text("actors.withJob", {{"race", raceName}, {"job", jobs}});
}

std::string Actor::firstName() const {
  if (named) return firstName_;
  return race ? race->name : std::string();
}

std::string Actor::jobTitle() const { return callingName ? *callingName : jobListName(job); }

bool Actor::actsAlone() const {
  if (aiOnly) return true;
  if (!fightsAlone) return false;
  auto player = controlledBy.lock();
  auto leader = player ? player->leader() : nullptr;
  // A member that fights alone does so only while the party has a leader other than itself; with
  // no player or no leader it stays under control.
  return leader && leader.get() != this;
}

std::shared_ptr<Player> Actor::party() const {
  if (auto p = controlledBy.lock()) return p;
  // A player character without a controlling player falls back to the global one; anyone else gets
  // null.
  return isPlayerCharacter_ ? getPlayer() : nullptr;
}

double Actor::sizePitch() const {
  auto tmpl = race ? actorDeps().monsterTemplate(race->monsterType()) : nullptr;
  double lower = tmpl ? tmpl->sizeRange.lower : 0;
  // Without a usable lower size the pitch is neutral, which also avoids dividing by zero. A size
  // of 3 over a lower bound of 2 gives 1.5.
  if (lower == 0 || !std::isfinite(lower)) return 1;
  return size_ / lower;
}

double Actor::targetWeight() const {
  return battleRow() == BattleRow::Back ? combat::BATTLE_ROW_BACK_WEIGHT : combat::BATTLE_ROW_FRONT_WEIGHT;
}

bool Actor::usesAlternateVoice() const {
  if (voiceSet) return *voiceSet == VoiceSet::Voice2;
  return gender == Gender::Female;
}

std::string Actor::deathCue() const {
  if (sounds.killed.hasCue()) return *sounds.killed.peekCue();
  return "bodyfall";
}

// Rises with harm: 0 is unhurt, and 1 is reached when hp falls to threshold times maxHP. With
// maxHP 100 and threshold 0.6 the span is 40, so 80 hp gives 0.5, and below 60 hp the ratio passes
// 1. The worst working fatal part can raise it further: 5 of 20 hp there gives 0.75. At a
// threshold of 1 the span is 0 and only the parts count.
double Actor::healthRatio() const {
  double span = maxHP * (1 - threshold);
  double ratio = span > 0 ? std::max(0.0, (maxHP - hp) / span) : 0;
  for (const auto& part : body)
    if (part->fatal && !part->useless && !part->severed && part->maxHP > 0)
      ratio = std::max(ratio, 1 - part->hp / part->maxHP);
  return ratio;
}

std::string Actor::healthCondition() const {
  if (dead) return text::text("actors.health.dead");
  double r = healthRatio();
  // The bounds are exclusive, so a ratio of exactly 0.5 still reads as injured, not badly injured.
  if (r > 0.7) return text::text("actors.health.criticallyInjured");
  if (r > 0.5) return text::text("actors.health.badlyInjured");
  if (r > 0.3) return text::text("actors.health.injured");
  if (r > 0.1) return text::text("actors.health.slightlyInjured");
  return text::text("actors.health.notInjured");
}

// ------------------------------------------------------------ filters

namespace {
// The sortBy functions below filter through this: they reorder nothing, skip null entries and
// leave the list passed in untouched.
template <typename Keep>
std::vector<std::shared_ptr<Actor>> keep(const std::vector<std::shared_ptr<Actor>>& actors, Keep k) {
  std::vector<std::shared_ptr<Actor>> out;
  for (const auto& a : actors)
    if (a && k(*a)) out.push_back(a);
  return out;
}
}  // namespace

std::vector<std::shared_ptr<Actor>> Actor::sortByMonsterType(MonsterType type,
                                                             const std::vector<std::shared_ptr<Actor>>& actors) {
  return keep(actors, [&](const Actor& a) { return a.race && a.race->monsterType() == type; });
}

std::vector<std::shared_ptr<Actor>> Actor::sortByGroupType(GroupType group,
                                                           const std::vector<std::shared_ptr<Actor>>& actors) {
  return keep(actors, [&](const Actor& a) { return a.groupType == group; });
}

std::vector<std::shared_ptr<Actor>> Actor::sortByGroupTypeAndUndead(const Actor& like, GroupType group,
                                                                    const std::vector<std::shared_ptr<Actor>>& actors) {
  return keep(actors, [&](const Actor& a) { return a.groupType == group && a.undead == like.undead; });
}

// ------------------------------------------------------------ making

void Actor::buildDefaultHuman() {
  std::string human = db::monsterName("Human");
  race = std::make_shared<Race>();
  race->name = human;
  race->creatureType = CreatureType::Humanoid;
  race->bodyType = BodyType::Humanoid;
  race->mass = 100;
  race->maxHP = 110;
  // Needs an actor already owned by a shared pointer; otherwise this link is empty and the race
  // has no host.
  race->host = weak_from_this();
  race->setMonsterType(MonsterType::Human);
  body = humanoidBody(human, 100, 110);
  fame = 100;
  // Average in every stat: left at 0 the hero would deal no damage and
  // wait twenty turns for each of an average foe's.
  strength_ = currentStrength = coordination_ = currentCoordination = 1;
  intelligence_ = currentIntelligence = creativity_ = currentCreativity = 1;
  fitness_ = currentFitness = speed_ = currentSpeed = 1;
  morality_ = currentMorality = fortune = currentFortune = 1;
  // The total comes from the parts rather than from the 110 above, so body and actor agree even if
  // the parts do not add up to it.
  double total = 0;
  for (const auto& part : body) total += part->maxHP;
  hp = maxHP = total;
  balance = balanceMax = 40;
  coord = maxCoord = 30;
  calculateMass();
  buildBodyWeapons();
  threshold = 0.6;
}

std::shared_ptr<Actor> defaultHuman() {
  // Building is a separate step because weak_from_this gives nothing inside a constructor.
  auto a = std::make_shared<Actor>();
  a->buildDefaultHuman();
  return a;
}

std::shared_ptr<Actor> newActor(const MonsterTemplate& tmpl, bool playerCharacter) {
  auto a = std::make_shared<Actor>();
  a->create(tmpl, false, playerCharacter);
  return a;
}

std::shared_ptr<Actor> newBareActor(const MonsterTemplate& tmpl, bool playerCharacter) {
  auto a = std::make_shared<Actor>();
  a->create(tmpl, true, playerCharacter);
  return a;
}

}  // namespace actors
