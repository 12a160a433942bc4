#include "game/party_wiring.h"

#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/player.h"
#include "magic/condition_mold.h"
#include "magic/spell_tracker.h"
#include "game/game.h"

namespace game {

void wireParty(Game& g) {
  // No hero both living and playable: neither one the player drives nor one
  // a charm forces to act on its own.
  g.partyDefeated.fill([&g] { return g.player && g.player->allHeroesDefeated(); });
  g.everyHeroDefeated.fill([&g] { return g.player && g.player->allHeroesDefeated(); });
  g.leader.fill([&g]() -> std::optional<LeaderInfo> {
    if (!g.player) return std::nullopt;
    std::shared_ptr<actors::Actor> hero = g.player->leader();
    if (!hero) return std::nullopt;
    return LeaderInfo{g.player->gameID, std::to_string(hero->id), hero->name(), hero->fightsAlone};
  });
  // The tracker outlives every game, so the listener leaves with this one.
  g.listenToSpellTracker.fill([&g] {
    std::weak_ptr<bool> alive = g.aliveToken();
    g.stopListeningToTracker = magic::spellTracker().actorDiedFromCondition.add(
        [&g, alive](magic::SpellTracker&, const magic::SpellTrackerEventArgs& e) {
          if (alive.expired()) return;
          std::string host = e.host ? e.host->name() : std::string();
          std::string condition = e.activeCondition ? e.activeCondition->name : std::string();
          g.spellTracker_ActorDiedFromCondition(host, condition);
        });
  });
}

}  // namespace game
