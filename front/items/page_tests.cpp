/*
 * Registers the equipHero action, which turns a JSON record into a freshly made hero holding a
 * plain weapon and then speaks the battle menu, the description and an optional comparison. The
 * tables are loaded and the dependencies wired before any hero or item is made. Weapons come from
 * a short fixed list of patterns. The menu driver and the ground inventory are shared by
 * successive calls and last until the global reset.
 */
#include "items/page_tests.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/bounded_json.h"
#include "core/enum_names.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "items/material_registry.h"
#include "items/quiver.h"
#include "menus/menu_driver.h"
#include "page/callbacks.h"
#include "page/testing.h"
#include "speech/speech_manager.h"

namespace items {

namespace {

// What the action keeps between calls: its own menu driver (the game's is
// the game's) and the ground it stands on until the floors say where that
// is.
struct ActionState {
  // Null until driver() first needs it, and null again after a reset.
  std::unique_ptr<menus::MenuDriver> driver;
  std::shared_ptr<Inventory> ground = std::make_shared<Inventory>();
};
ActionState& state() {
  static ActionState s;
  return s;
}
const core::ResetHook kReset([] { state() = ActionState(); });

menus::MenuDriver& driver() {
  if (!state().driver) state().driver = std::make_unique<menus::MenuDriver>();
  return *state().driver;
}

// One weapon of one piece, as plainly as a smith would make it; the item
// maker is not part of the page yet.
struct Pattern {
  WeaponType type;
  const char* name;
  MaterialType material;
  PieceType piece;
  SkillType skill;
  double damage, accuracy, size;
  // The ammunition the weapon fires; None marks one that uses no ammunition.
  StackType shoots;
};
// The arrow is listed beside the weapons because a bow needs one made for the quiver.
constexpr Pattern kPatterns[] = {
    {WeaponType::Sword, "sword", MaterialType::Iron, PieceType::Blade, SkillType::Swords, 8, 0.8, 1, StackType::None},
    {WeaponType::Dagger, "dagger", MaterialType::Iron, PieceType::Blade, SkillType::DaggersAndKnives, 4, 0.9, 0.4,
     StackType::None},
    {WeaponType::Staff, "staff", MaterialType::Ash, PieceType::Shaft, SkillType::Staves, 6, 0.8, 2, StackType::None},
    {WeaponType::ShortBow, "short bow", MaterialType::Ash, PieceType::Shaft, SkillType::Archery, 6, 0.8, 0.75,
     StackType::Arrow},
    {WeaponType::Arrow, "arrow", MaterialType::Iron, PieceType::Point, SkillType::Archery, 1, 1, 0.1, StackType::None},
};

// Builds a new item from the first pattern of the type, and throws for a weapon type that has
// none.
ItemPtr make(WeaponType type) {
  for (const Pattern& p : kPatterns) {
    if (p.type != type) continue;
    auto item = std::make_shared<Item>();
    auto piece = std::make_shared<Piece>();
    // This is null when the registry has no such material; the mass then stays unscaled and the
    // name gets no material prefix.
    piece->m = materialOf(p.material);
    piece->name = p.piece == PieceType::Blade ? "blade" : p.piece == PieceType::Point ? "head" : "shaft";
    piece->type = p.piece;
    piece->craftsmanship = piece->sharpness = piece->density = 1;
    piece->culture = MonsterType::Human;
    // Has to follow the material, since the stored mass is 1 times its density.
    piece->setMass(1);
    item->body.push_back(piece);
    item->setName((piece->m ? piece->m->name + " " : std::string()) + p.name);
    item->type = type == WeaponType::Arrow ? ItemType::Ammunition : ItemType::Weapon;
    item->wearType = type == WeaponType::Arrow ? WearType::None : WearType::Hands;
    item->useSkill = p.skill;
    item->size = p.size;
    item->usesAmmo = p.shoots != StackType::None;
    item->ammoType = p.shoots;
    // An arrow is made as a stack of one, so a bow starts with a single shot's worth.
    if (type == WeaponType::Arrow) {
      item->stackType = StackType::Arrow;
      item->stackable = true;
      item->inStack = 1;
    }
    item->setBaseAccuracy(p.accuracy);
    item->setBaseDamage(p.damage);
    item->setBaseWorth(10);
    item->initialize();
    return item;
  }
  throw std::runtime_error("equipHero: no pattern for that weapon");
}

// The key must be present, because indexing a const JSON object does not add a missing one; both
// uses check contains first.
WeaponType weaponNamed(const nlohmann::ordered_json& record, const char* key) {
  if (!record[key].is_string()) throw std::runtime_error(std::string("equipHero: ") + key + " must be a member name");
  auto type = enumFromName<WeaponType>(record[key].get<std::string>());
  if (!type) throw std::runtime_error(std::string("equipHero: no weapon ") + record[key].get<std::string>());
  return *type;
}

void equipAndSpeak(const std::string& argument) {
  nlohmann::ordered_json record = core::parseBoundedJson(argument);
  if (!record.is_object() || !record.contains("item"))
    throw std::runtime_error("equipHero: the argument needs an item");
  // Read before anything is wired or replaced, so a bad item name throws with the party untouched.
  // The compareWith name is read only at the end, after the hero has been equipped and the menu
  // spoken.
  WeaponType type = weaponNamed(record, "item");
  // The game sets the modules up when it starts; until there is a game the
  // action does it, leaving alone what is wired already.
  actors::loadActorTables();
  actors::wireActorDeps();
  loadItemTables();
  wireItemDeps();
  if (!itemDeps().activeMenu.wired()) itemDeps().activeMenu.set([] { return driver().active; });
  if (!itemDeps().getPlayerLocationInventory.wired())
    itemDeps().getPlayerLocationInventory.set([] { return state().ground; });

  // A fresh human hero leads the party each time (the bare default actor
  // a new player starts with has no size yet).
  auto player = actors::getPlayer();
  if (!player) player = actors::newPlayer();
  // A missing seed, or one that is not a number, counts as 1.
  double seed = record.contains("seed") && record["seed"].is_number() ? record["seed"].get<double>() : 1;
  // Only the making of the hero runs under the seed; the items and the menu come after it.
  std::shared_ptr<actors::Actor> hero = core::withSeed(
      seed, [] { return actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true); });
  hero->setIsPlayerCharacter(true);
  hero->controlledBy = player;
  // Replaces the whole party, so the hero of an earlier call leaves it together with the items in
  // that hero's inventory.
  player->hero = {hero};

  ItemPtr item = make(type);
  // The quiver is found by searching the heroes' inventories, so the party has to be set before
  // the arrow is added.
  if (item->usesAmmo && item->ammoType == StackType::Arrow)
    addToQuiver(*player, make(WeaponType::Arrow), QuiverSpeech::None);
  hero->equip(item);

  menus::MenuDriver& d = driver();
  // Taken after equipping, so the menu is asked for with the weapon already in hand.
  d.active = hero->getBattleMenu();
  nlohmann::json ids = nlohmann::json::array();
  for (const auto& row : d.active->items) ids.push_back(row.id);
  page::setTestingText("battleMenuRows", ids.dump());
  // Marks the menu as changed so that speakIfChanged has the opening row to speak.
  d.active->changed = true;
  d.speakIfChanged();
  // Starts at 1 because the call above deals with the opening row: a menu of three rows selects 1
  // and 2 here, and a menu of one row selects none.
  for (int32_t i = 1; i < static_cast<int32_t>(d.active->items.size()); ++i) {
    d.select(i);
    d.speakIfChanged();
  }

  speech::SpeechManager& speech = speech::speechManager();
  speech.speak(item->describe());
  if (record.contains("compareWith")) {
    // The second item exists only for the comparison; it is neither equipped nor put in a pack.
    ItemPtr other = make(weaponNamed(record, "compareWith"));
    item->compare(*other);
  }
}

}  // namespace

void exposeToPageTests() {
  // Bad input is reported by throwing, so the work runs inside runGuarded.
  page::setTestingAction("equipHero", [](const std::string& argument) {
    page::runGuarded([&] { equipAndSpeak(argument); });
  });
}

}  // namespace items
