// An actor's body: aiming, the most hurt part, slots, standing and flight.
#include <algorithm>
#include <stdexcept>

#include "actors/actor.h"
#include "core/random.h"

namespace actors {

namespace {

// Either flag counts as lost. Aiming, flight and standing use this test, while the slot and
// location lookups check useless alone or neither flag.
bool lost(const Part& p) { return p.useless || p.severed; }

// The first default-target part, else the first part; throws on an empty body.
std::shared_ptr<Part> defaultPart(const Body& body) {
  for (const auto& p : body)
    if (p->defaultTarget) return p;
  if (body.empty()) throw std::runtime_error("Actor has no body parts.");
  return body.front();
}

}  // namespace

Body Actor::getEquipableParts() const {
  Body out;
  for (const auto& p : body)
    if (p->canWield && !p->useless) out.push_back(p);
  return out;
}

bool Actor::canAttack() const { return !getEquipableParts().empty(); }

// Picks among the parts that are not lost. When none is left it marks the actor dead and still
// returns a part, so the caller never gets null; an empty body throws.
std::shared_ptr<Part> Actor::getRandomPart() {
  if (body.empty()) throw std::runtime_error("Actor has no body parts.");
  Body standing;
  for (const auto& p : body)
    if (!lost(*p)) standing.push_back(p);
  if (standing.empty()) {
    dead = true;
    return defaultPart(body);
  }
  return *core::pick(standing);
}

Body Actor::partsAt(BodyLocation at) const {
  Body out;
  for (const auto& p : body)
    if (p->checkFlag(at) && !p->useless && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  return out;
}

// Tries a part at the location, then a usable default target, then the first part not lost. If all
// fail the actor is marked dead, and a default target or the first part is returned regardless of
// its state.
std::shared_ptr<Part> Actor::getPartFromLocation(BodyLocation at) {
  Body there = partsAt(at);
  if (!there.empty()) return *core::pick(there);
  for (const auto& p : body)
    if (p->defaultTarget && !p->useless) return p;
  for (const auto& p : body)
    if (!lost(*p)) return p;
  dead = true;
  for (const auto& p : body)
    if (p->defaultTarget) return p;
  if (!body.empty()) return body.front();
  throw std::runtime_error("Targeted part is null.");
}

// The lowest score is the worst. A working fatal part below 95% has its share halved: at 60 of 100
// it scores 0.3 and comes before an ordinary part at 40 of 100, which scores 0.4.
std::shared_ptr<Part> Actor::getWorstPart() const {
  std::shared_ptr<Part> worst;
  double worstScore = 0;
  for (const auto& p : body) {
    if (p->severed) continue;
    double score;
    if (p->useless) {
      auto parent = p->parent.lock();
      if (p->broken || (parent && parent->useless)) continue;
      // Capping at zero puts a useless part ahead of every working one, whose score is above zero.
      // Broken parts and those under a useless parent were skipped just before.
      score = std::min(0.0, p->hp / p->maxHP);
    } else if (p->hp > 0) {
      score = p->hp / p->maxHP;
      if (p->fatal && score < 0.95) score /= 2;
    } else {
      continue;
    }
    // Later parts win equal scores.
    if (!worst || score <= worstScore) {
      worst = p;
      worstScore = score;
    }
  }
  // With no candidate the result is a blank part outside the body, not null.
  return worst ? worst : std::make_shared<Part>();
}

int32_t Actor::getNumberOfFatalParts() const {
  return static_cast<int32_t>(std::count_if(body.begin(), body.end(), [](const auto& p) { return p->fatal; }));
}

// Stays -1 when the body has no fatal part.
double Actor::getMaxFatalPartHP() const {
  double best = -1;
  for (const auto& p : body)
    if (p->fatal && p->maxHP > best) best = p->maxHP;
  return best;
}

bool Actor::canWear(WearType slot) const {
  return std::any_of(body.begin(), body.end(), [&](const auto& p) { return p->wearType == slot && !p->useless; });
}

// Useless parts are included, unlike in canWear, so getNumberOfParts and getFreePartsFrom count
// them too.
Body Actor::getPartFromWearType(WearType slot) const {
  Body out;
  for (const auto& p : body)
    if (p->wearType == slot) out.push_back(p);
  return out;
}

int32_t Actor::getNumberOfParts(WearType slot) const { return static_cast<int32_t>(getPartFromWearType(slot).size()); }

Body Actor::getFreePartsFrom(WearType slot, ItemType itemType) const {
  Body out;
  if (itemType != ItemType::Clothing && itemType != ItemType::Weapon) return out;
  for (const auto& p : getPartFromWearType(slot))
    if (itemType == ItemType::Clothing ? !p->wearing : !p->wielding) out.push_back(p);
  return out;
}

void Actor::refreshFlight() {
  bool hasWings = false, wingsWhole = true;
  for (const auto& p : body)
    if (p->name == "Left Wing" || p->name == "Right Wing") {
      hasWings = true;
      wingsWhole = wingsWhole && !lost(*p);
    }
  // One lost wing grounds the actor. A body without wings keeps whatever flying was set to. Wings
  // are found by their exact part names.
  if (hasWings) flying = canFly && wingsWhole;
}

void Actor::refreshStandingCapability() {
  refreshFlight();
  // A body with no balance parts can stand; the strict comparison below would give 0 > 0 and deny
  // it.
  if (balanceMax == 0) {
    balance = 0;
    canStand = true;
    return;
  }
  balance = 0;
  for (const auto& p : body)
    if (p->usedForBalance && !lost(*p)) balance += p->balance;
  // Exactly at the threshold is not enough: with a maximum of 10 and a threshold of 0.5, a balance
  // of 5 falls and 6 stands.
  canStand = balance > balanceTreshold * balanceMax;
}

// Not a plain query: each call subtracts the part's balance, so call it once per lost part. It
// only ever clears canStand; refreshStandingCapability recounts from the body and can restore it.
bool Actor::hasBalance(const Part& part) {
  balance -= part.balance;
  if (balance <= balanceTreshold * balanceMax) {
    canStand = false;
    return false;
  }
  return true;
}

// Lost parts are summed as well, so the current values return to full along with the maxima.
void Actor::updateMaxBalanceAndCoordination() {
  double b = 0, c = 0;
  for (const auto& p : body) {
    if (p->usedForBalance) b += p->balance;
    if (p->usedForCoordination) c += p->coordination;
  }
  balanceMax = balance = b;
  if (c == 0) c = 1;
  maxCoord = coord = c;
}

Body Actor::activeBodyParts() const {
  Body out;
  for (const auto& p : body)
    if (!p->useless) out.push_back(p);
  return out;
}

}  // namespace actors
