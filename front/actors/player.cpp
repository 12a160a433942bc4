// The player: the list of players, gold, floors and their memory, and the
// party's leader and defeat.
#include "actors/player.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/constants.h"
#include "core/global_reset.h"

namespace actors {

namespace {

// Kept in one struct so that a reset can replace the players and the current floor together.
struct Statics {
  std::vector<std::shared_ptr<Player>> players;
  std::shared_ptr<dungeon::Dungeon> currentDungeon;
};
// Built on first use, so other static initialisers can reach it whatever order they run in.
Statics& statics() {
  static Statics s;
  return s;
}
// The reset assigns into the same object, so references handed out by players() and
// currentDungeon() stay valid and see the emptied state.
const core::ResetHook kReset([] { statics() = Statics(); });

std::vector<CellRef>& stairs(Player& p, StairDirection d) {
  return d == StairDirection::Up ? p.upstairCells : p.downstairCells;
}
const std::vector<CellRef>& stairs(const Player& p, StairDirection d) {
  return d == StairDirection::Up ? p.upstairCells : p.downstairCells;
}

// Null counts as not alive, which lets callers dereference the hero after this test.
bool alive(const std::shared_ptr<Actor>& a) { return a && !a->dead; }

}  // namespace

Player::Player() = default;

std::vector<std::shared_ptr<Player>>& Player::players() { return statics().players; }

std::shared_ptr<Player> Player::getPlayer() {
  const auto& all = statics().players;
  return all.empty() ? nullptr : all.front();
}

std::shared_ptr<dungeon::Dungeon>& Player::currentDungeon() { return statics().currentDungeon; }

std::shared_ptr<Player> getPlayer() { return Player::getPlayer(); }

std::shared_ptr<Player> newPlayer() {
  auto p = std::make_shared<Player>();
  // Appended, not put first: while an older player is still in the list, getPlayer goes on
  // returning that one.
  Player::players().push_back(p);
  p->hero.push_back(defaultHuman());
  p->unexploredCells.resize(MAX_DUNGEON_DEPTH);
  p->killsPerFloor.resize(MAX_DUNGEON_DEPTH, 0);
  return p;
}

// ------------------------------------------------------------ gold and floors

void Player::setGold(int32_t value) {
  // Only rises count, and regained gold counts again: going 50, 80, 20, 50 adds 30 twice.
  if (value > gold_) totalGoldHandled += value - gold_;
  gold_ = value;
}

void Player::setFloor(int32_t value) {
  if (value == floor_) return;
  // The corpses left on the floor being left are let go here; that comes
  // with the wound code.
  floor_ = value;
  lowestLevel = std::max(lowestLevel, value);
}

void Player::ensureFloorTracking(int32_t floor) {
  if (floor < 0) return;
  size_t need = static_cast<size_t>(floor) + 1;
  if (unexploredCells.size() < need) unexploredCells.resize(need);
  if (killsPerFloor.size() < need) killsPerFloor.resize(need, 0);
}

// Entries are emptied in place, so other floors keep their indexes. Kills and damage recorded for
// the floor stay.
void Player::forgetFloor(int32_t floor) {
  if (floor < 0) return;
  size_t at = static_cast<size_t>(floor);
  if (at < unexploredCells.size()) unexploredCells[at].clear();
  if (at < upstairCells.size()) upstairCells[at] = nullptr;
  if (at < downstairCells.size()) downstairCells[at] = nullptr;
}

CellRef Player::stairCell(StairDirection direction, int32_t floor) const {
  const auto& list = stairs(*this, direction);
  if (floor < 0 || static_cast<size_t>(floor) >= list.size()) return nullptr;
  return list[static_cast<size_t>(floor)];
}

void Player::rememberStairCell(StairDirection direction, int32_t floor, CellRef cell) {
  if (floor < 0) return;
  auto& list = stairs(*this, direction);
  // Growing fills the gap with nulls: remembering floor 3 in an empty list makes four entries, and
  // stairCell reads 0 to 2 as unknown.
  if (list.size() <= static_cast<size_t>(floor)) list.resize(static_cast<size_t>(floor) + 1);
  list[static_cast<size_t>(floor)] = std::move(cell);
}

// A negative floor uses the list of floor 0. Don't hold the returned reference across a call that
// may grow the floor lists, since growth can move them.
std::vector<CellRef>& Player::unexploredCellsHere() {
  ensureFloorTracking(std::max(floor_, 0));
  return unexploredCells[static_cast<size_t>(std::max(floor_, 0))];
}

// Each call counts as one hit, even when the amount is 0.
void Player::addDamage(int32_t floor, double amount, DamageKind kind) {
  DamageContainer& c = damageByFloor[floor];
  switch (kind) {
    case DamageKind::MeleeDealt: c.meleeDamageDealt += amount, c.meleeHitsDealt += 1; break;
    case DamageKind::MagicDealt: c.magicDamageDealt += amount, c.magicHitsDealt += 1; break;
    case DamageKind::MeleeTaken: c.meleeDamageTaken += amount, c.meleeHitsTaken += 1; break;
    case DamageKind::MagicTaken: c.magicDamageTaken += amount, c.magicHitsTaken += 1; break;
  }
}

void Player::identifyGroup(StackType kind) {
  if (!hasIdentifiedGroup(kind)) identifiedGroups.push_back(kind);
}

bool Player::hasIdentifiedGroup(StackType kind) const {
  return std::find(identifiedGroups.begin(), identifiedGroups.end(), kind) != identifiedGroups.end();
}

// ------------------------------------------------------------ the party

std::vector<std::shared_ptr<Actor>> Player::activeHeroes() const {
  std::vector<std::shared_ptr<Actor>> out;
  for (const auto& h : hero)
    if (alive(h)) out.push_back(h);
  return out;
}

// True for an empty party as well. A living companion with aiOnly set and forcedAI clear does not
// keep the party going, whereas a hero with forcedAI set does.
bool Player::allHeroesDefeated() const {
  return std::none_of(hero.begin(), hero.end(),
                      [](const auto& h) { return alive(h) && (!h->aiOnly || h->forcedAI); });
}

// Party order decides, so when the first hero dies the lead passes to the next one that qualifies.
// This also demands a player character, which allHeroesDefeated does not, so the result can be
// null while the party is undefeated.
std::shared_ptr<Actor> Player::leader() const {
  for (const auto& h : hero)
    if (alive(h) && h->isPlayerCharacter() && (h->forcedAI || !h->aiOnly)) return h;
  return nullptr;
}

}  // namespace actors
