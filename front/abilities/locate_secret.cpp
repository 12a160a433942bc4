/*
 * Lets a hero spend a limited number of hunches on finding the nearest secret of a floor. The
 * exploring command enters through the search function, which finds the ability on a hero's job
 * and runs it there, so the count changes on the object that is saved. The reveal itself is
 * reached through a shared table that is filled from elsewhere.
 */
#include "abilities/locate_secret.h"

#include <cmath>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/player.h"
#include "core/global_reset.h"
#include "text/text.h"

namespace abilities {

SecretReveal& secretReveal() {
  static SecretReveal table;
  return table;
}

namespace {
// A reset puts back a fresh table, so the reveal has to be wired again afterwards.
const core::ResetHook kReset([] { secretReveal() = SecretReveal{}; });
}  // namespace

AbilityLocateSecret::AbilityLocateSecret() {
  activeTechnique(*this, "Locate Secret", AbilityId::LocateSecret, JobType::Thief, Disposition::Neutral,
                  EffectFamily::None);
  usableIn = UsableIn::OutsideCombatOnly;
  doesntRequireTarget = true;
  abilityPointCost = 0;
}

int32_t AbilityLocateSecret::usesLeft() const {
  if (!usesRemaining) return LOCATE_SECRET_USES_PER_RUN;
  double n = *usesRemaining;
  // Saved values of -1, 2.5 or NaN all give 0. The cap below keeps the cast within range: 5000
  // gives 3000.
  if (!std::isfinite(n) || n < 0 || n != std::floor(n)) return 0;
  return n > LOCATE_SECRET_USES_PER_RUN * 1000.0 ? LOCATE_SECRET_USES_PER_RUN * 1000 : static_cast<int32_t>(n);
}

void AbilityLocateSecret::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  int32_t left = usesLeft();
  if (left <= 0) return refuse(text::text("magic.abilities.locateSecret.noHunches", {{"name", h->name()}}));
  AbilityMold::act(a);
  std::shared_ptr<dungeon::Dungeon> floor = a.dungeon;
  if (!floor) {
    auto party = h->party();
    if (party) floor = actors::Player::currentDungeon();
  }
  std::string lead = text::text("magic.abilities.locateSecret.senses", {{"name", h->name()}});
  // A search that finds nothing returns here with the count untouched; the first success stores 2.
  if (!floor || !secretReveal().revealNearest(floor, h, lead)) {
    speak("magic.abilities.locateSecret.nothingHidden", {{"name", h->name()}});
    return;
  }
  --left;
  usesRemaining = left;
  if (left == 0) speak("magic.abilities.locateSecret.lastHunch", {{"name", h->name()}});
  else speak("magic.abilities.locateSecret.hunchesLeft", {{"count", left}, {"name", h->name()}});
}

bool searchWithLocateSecret(const std::shared_ptr<actors::Player>& party, const std::shared_ptr<dungeon::Dungeon>& floor) {
  if (!party) return false;
  for (const auto& hero : party->hero)
    for (const auto& job : hero->job)
      for (const auto& ability : job->abilities)
        if (auto search = std::dynamic_pointer_cast<AbilityLocateSecret>(ability)) {
          magic::AbilityAttributes at;
          at.dungeon = floor;
          at.actingActor = hero;
          if (!search->host.lock()) search->host = hero;
          search->aborted = false;
          search->act(at);
          // True means the ability was found and run, even if it refused or revealed nothing.
          return true;
        }
  return false;
}

}  // namespace abilities
