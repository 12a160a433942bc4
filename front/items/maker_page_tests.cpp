/*
 * Registers the page testing action rollLoot, which rolls loot for a seeded human fighter, speaks
 * a wear verdict on each item, publishes the item names as JSON and then has the wounded hero use
 * a healing potion. The argument is checked before setUp loads or wires anything. The run works on
 * the game's shared player and leaves the test hero in it.
 */
#include "items/maker_page_tests.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/actor_wiring.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "core/bounded_json.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/item_wiring.h"
#include "items/maker.h"
#include "items/potions.h"
#include "items/recipe_item_maker.h"
#include "items/wear_advice.h"
#include "page/callbacks.h"
#include "page/testing.h"
#include "speech/speech_manager.h"

namespace items {

namespace {

// A missing key gives the fallback; 2.5 or a string throws. The value is read as 64 bits and
// checked before narrowing, so 4294967298 is refused instead of wrapping round to 2.
int32_t wholeField(const nlohmann::ordered_json& record, const char* key, int32_t fallback) {
  if (!record.contains(key)) return fallback;
  if (!record[key].is_number_integer()) throw std::runtime_error(std::string("rollLoot: ") + key + " must be whole");
  int64_t n = record[key].get<int64_t>();
  if (n < 1 || n > 100) throw std::runtime_error(std::string("rollLoot: ") + key + " must lie in 1 to 100");
  return static_cast<int32_t>(n);
}

void setUp() {
  // The actor tables come first because the material registry is filled after them.
  actors::loadActorTables();
  actors::wireActorDeps();
  loadItemTables();
  wireItemDeps();
  if (!actors::actorDeps().itemMaker.wired()) wireItemMaker();
  ItemDeps& deps = itemDeps();
  if (!deps.newConditionPetrify.wired()) deps.newConditionPetrify.set([] { return nullptr; });
  if (!deps.newConditionPoison.wired()) deps.newConditionPoison.set([] { return nullptr; });
  if (!deps.newConditionZombieRot.wired()) deps.newConditionZombieRot.set([] { return nullptr; });
  if (!deps.activeMenu.wired()) deps.activeMenu.set([] { return nullptr; });
}

void rollAndSpeak(const std::string& argument) {
  nlohmann::ordered_json record = core::parseBoundedJson(argument);
  if (!record.is_object()) throw std::runtime_error("rollLoot: the argument must be a record");
  int32_t floor = wholeField(record, "floor", 2);
  int32_t seed = wholeField(record, "seed", 1);
  setUp();

  auto player = actors::getPlayer();
  if (!player) player = actors::newPlayer();
  std::vector<ItemPtr> loot;
  std::shared_ptr<actors::Actor> hero;
  // The hero and the loot draw from the same seeded run, hero first, so a change in how many draws
  // the hero's making takes also shifts the loot.
  core::withSeed(seed, [&] {
    hero = actors::newBareActor(*actors::monsterTemplate(MonsterType::Human), true);
    hero->setIsPlayerCharacter(true);
    hero->controlledBy = player;
    // Replaces the whole party; the verdicts below are given for this hero alone.
    player->hero = {hero};
    hero->outfitForJob(JobType::Fighter);
    // A kind that yields nothing is left out, so the list can hold fewer than four items before
    // the pile is added.
    for (RandomItemType kind :
         {RandomItemType::Weapon, RandomItemType::Armor, RandomItemType::Potion, RandomItemType::Ammunition})
      if (auto item = maker::getRandomItemOfType(kind, floor)) loot.push_back(item);
    Inventory pile;
    maker::placeItemPileAt(floor, pile);
    for (auto& item : pile.items) loot.push_back(item);
  });

  speech::SpeechManager& speech = speech::speechManager();
  nlohmann::json names = nlohmann::json::array();
  for (const auto& item : loot) {
    names.push_back(item->name());
    speech.speak(wearVerdict(*item, player->hero));
  }
  page::setTestingText("lootNames", names.dump());

  // Every part and the total drop to half so that the potion has something to heal.
  for (const auto& part : hero->body) part->hp = part->maxHP / 2;
  hero->hp = hero->maxHP / 2;
  ItemHealingPotion potion;
  ItemActivationAttributes use;
  use.user = hero;
  use.target = hero;
  potion.activate(use);
}

}  // namespace

void exposeMakerToPageTests() {
  page::setTestingAction("rollLoot", [](const std::string& argument) {
    page::runGuarded([&] { rollAndSpeak(argument); });
  });
}

}  // namespace items
