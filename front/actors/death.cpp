/*
 * Marks an actor as killed, at most once, and spreads what it leaves behind. The way in is kill:
 * it cuts the tie to a summoner or hands a raised hero back to the party, lays down the corpse,
 * and only then empties the body and the pack. Items, party and ground are reached through the
 * deathItems() table, so its entries must be wired before anyone dies. checkForSpecialDrops stands
 * apart: kill does not call it.
 */
#include "actors/death.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/death_items.h"
#include "actors/graves.h"
#include "actors/undeath.h"
#include "combat/ai.h"
#include "content/game_database.h"
#include "core/enum_names.h"
#include "core/random.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace actors {

namespace {

void say(const std::string& line) { speech::speechManager().speak(line); }

void leaveSummoner(const std::shared_ptr<Actor>& actor) {
  // Locked before the reset, because afterwards the summoner could no longer be found through the
  // link.
  auto summoner = actor->summonedBy.lock();
  actor->summonedBy.reset();
  if (!summoner) return;
  auto forget = [&](Actor& leader) {
    auto& list = leader.summonedAllies;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& w) {
                                auto s = w.lock();
                                // Entries whose ally no longer exists are swept out along with the
                                // actor.
                                return !s || s == actor;
                              }),
               list.end());
  };
  forget(*summoner);
  // A hero may share the summoner's id and yet be another object than the one the link pointed to;
  // its list has to forget the actor too.
  for (const auto& hero : deathItems().heroes())
    if (hero && hero != summoner && hero->id == summoner->id) forget(*hero);
}

// Needs raisedFromParty to be set, as it is read without a check; kill comes here only when
// heroBones holds.
void giveBackBones(Actor& actor) {
  const RaisedFromParty& r = *actor.raisedFromParty;
  actor.setIsPlayerCharacter(r.isPlayerCharacter);
  actor.aiOnly = r.aiOnly;
  if (actor.ai) actor.ai->targetNPC = r.targetNPC;
  actor.forcedAI = false;
  say(text::text("actors.corpse.bonesFall", {{"name", actor.name()}}));
}

void leaveCorpse(const std::shared_ptr<Actor>& actor, bool bones) {
  LeftItem corpse;
  corpse.name = bones ? text::text("actors.corpse.bones") : text::text("actors.corpse.name", {{"name", actor->name()}});
  corpse.type = ItemType::Corpse;
  corpse.pieceName = text::text("actors.corpse.piece", {{"race", actor->race ? actor->race->name : std::string()}});
  corpse.pieceType = PieceType::None;
  // The corpse takes a copy of the first body part's material; an actor without parts, or whose
  // first part has none, gets a default Material, so the pointer is never null.
  auto first = actor->body.empty() ? nullptr : actor->body.front();
  corpse.material = first && first->m ? first->m->clone() : std::make_shared<items::Material>();
  corpse.mass = actor->mass();
  corpse.size = actor->size();
  corpse.culture = actor->race ? actor->race->monsterType() : MonsterType::Unspecified;
  corpse.corpseOwner = actor;
  DeathItems& d = deathItems();
  d.toGround(d.makeLeftItem(corpse));
}

void dropGear(Actor& actor) {
  DeathItems& d = deathItems();
  // Gathered before anything is taken off, since takeOff changes what the parts hold.
  std::vector<std::shared_ptr<items::Item>> gear;
  for (const auto& p : actor.body) {
    if (p->worn) gear.push_back(p->worn);
    if (p->equipped) gear.push_back(p->equipped);
  }
  std::vector<std::shared_ptr<items::Item>> seen;
  for (const auto& item : gear) {
    // One item can sit on several parts: a weapon equipped in two hands is in gear twice but must
    // fall once. Natural weapons belong to the body and stay.
    if (std::find(seen.begin(), seen.end(), item) != seen.end() || d.isNaturalWeapon(item)) continue;
    seen.push_back(item);
    if (d.isPhantom(item)) {
      // Taken off first: taking off hands an item to the party, and a
      // phantom's gear must end in no pack.
      d.takeOff(actor, item);
      d.removeFromParty(item);
      continue;
    }
    d.toGround(item);
    d.takeOff(actor, item);
    // Gear on the ground is in no pack: the dead hero's inventory is still
    // the party's.
    forgetDropped(actor, item);
  }
  for (const auto& p : actor.body) {
    // Things lodged in the body fall out unless broken or phantom; the list is cleared either way,
    // so nothing drops twice.
    for (const auto& lodged : p->struckBY)
      if (lodged && !d.isBroken(lodged) && !d.isPhantom(lodged)) d.toGround(lodged);
    p->struckBY.clear();
  }
}

void passOnPack(const std::shared_ptr<Actor>& actor) {
  DeathItems& d = deathItems();
  auto pack = d.inventoryOf(*actor);
  // Done before the early return below, so even a pack that stays with its hero holds nothing
  // marked as in use.
  for (const auto& item : pack) d.setInUse(item, false);
  std::shared_ptr<Actor> carrier;
  if (actor->isPlayerCharacter()) {
    carrier = d.partyCarrier();
    // No one to carry it, or the dying hero carried it: the pack stays.
    if (!carrier || carrier == actor) return;
  }
  // Walks a copy of the inventory, so removing items on the way does not disturb the loop.
  for (const auto& item : pack) {
    if (d.onGround(item) || d.isPhantom(item)) continue;
    if (carrier) {
      d.removeFromInventory(*actor, item);
      // A spent round of a foe stays in its inventory and never reaches the ground, while a hero's
      // pack goes to the carrier without that test.
      d.giveTo(*carrier, item);
    } else if (!d.isSpentAmmo(item)) {
      d.removeFromInventory(*actor, item);
      d.toGround(item);
    }
  }
}

}  // namespace

void kill(const std::shared_ptr<Actor>& actor) {
  // Tests killed, not dead: an actor merely marked dead still goes through all the steps. Both
  // flags are set first, so a nested call for the same actor returns at once.
  if (!actor || actor->killed) return;
  actor->dead = actor->killed = true;
  const bool bones = heroBones(*actor);
  if (!actor->summonedBy.expired() && !bones) {
    deathItems().leaveParty(actor);
    leaveSummoner(actor);
  }
  // Must come before passOnPack, which reads isPlayerCharacter: with the flag restored, a returned
  // hero's pack goes to the party's carrier, otherwise to the ground.
  if (bones) giveBackBones(*actor);
  actorDeps().lastActorsKilled().push_back(actor);
  removeGraveOf(*actor);
  if (!actor->isPhantom) leaveCorpse(actor, bones);
  dropGear(*actor);
  passOnPack(actor);
}

void forgetDropped(Actor& actor, const std::shared_ptr<items::Item>& item) {
  DeathItems& d = deathItems();
  d.removeFromInventory(actor, item);
  if (!d.isStack(item)) d.removeFromHeroes(item);
}

void checkForSpecialDrops(const Actor& foe, const std::function<bool(int32_t cardId)>& unlocked) {
  if (!foe.race) return;
  const auto& database = db::gameDatabase();
  for (const auto& distro : database.KeyItemDistro) {
    if (distro.monster_type != foe.race->monsterType()) continue;
    for (const auto& card : database.KeyItemUnlockables) {
      if (card.id != distro.treasure_type || (unlocked && unlocked(card.id))) continue;
      // drop_percentage is compared as a fraction: at 0.25 a draw of 0.2 drops the card and 0.3
      // does not. Each matching row draws anew, so one foe may drop several cards.
      double draw = core::randomFloat(0, 1);
      if (draw > card.drop_percentage) continue;
      deathItems().toGround(actorDeps().getSpecialTreasureFromType(static_cast<SpecialItemId>(card.id)));
      say(text::text("keyCards.dropMessages." + card.name));
    }
  }
}

}  // namespace actors
