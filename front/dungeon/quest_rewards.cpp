// A quest's rewards, rolled when it is made: a party-suited magic item,
// more items by seeded draws, and gold; and the notice texts.
#include <cmath>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/race.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/floor_makers.h"
#include "dungeon/quest.h"
#include "dungeon/quest_generator.h"
#include "dungeon/tuning.h"
#include "items/blanks.h"
#include "items/inventory.h"
#include "items/magic_items.h"
#include "items/maker.h"
#include "items/material_registry.h"
#include "items/scroll.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"
#include "text/word_slots.h"

namespace dungeon {

namespace {

// Fills in a quest's rewards and then words them. The reward draws continue the sequence that
// generation began; if the record has no source, one is made from its stored seed. Each extra
// reward takes one draw for its category, ammunition may take two more, and the gold share comes
// last, so the gold depends on how many draws went before. The notice reads the finished item list
// and gold, and clearing the quest's room later leaves the quest's own lists alone.
SeededRandom& seededSource() {
  auto& gen = questGenerator();
  if (!gen.random) gen.random = std::make_shared<SeededRandom>(gen.questSeed);
  return *gen.random;
}

items::ItemPtr suitedMagicItem(const std::vector<MonsterType>& makers, const Heroes& heroes, int32_t floor,
                               int32_t level) {
  auto item = partySuitedItem(RandomItemType::None, makers, heroes);
  if (!item) return nullptr;
  item->floorGenerated = floor;
  items::makeMagic(*item, level);
  return item;
}

}  // namespace

// The quest's floor and final difficulty must already be set, as both shape the items and the
// gold.
void generateQuestRewards(Quest& quest) {
  auto player = actors::getPlayer();
  Heroes heroes = player ? player->hero : Heroes{};
  int32_t floor = quest.floor;
  SeededRandom& seeded = seededSource();
  items::withMaterialFloor(items::MaterialFloor::at(floor), [&] {
    auto makers = floorItemMakers(floor);
    // The constant is multiplied, whatever its name suggests. On floor 0 that part vanishes, so
    // difficulty 2 gives level 0 + 1 + 2 = 3.
    int32_t level = static_cast<int32_t>(std::trunc(floor * SET_MAGIC_FLOOR_DIVISOR)) + 1 + quest.difficulty;
    items::ItemList rewards;
    if (auto first = suitedMagicItem(makers, heroes, floor, level)) rewards.push_back(first);
    // Difficulty 3 means three draws after the first magic item, and difficulty 0 still gets one.
    // The final list can be shorter, since failed items are left out and like ones combined.
    int32_t more = std::max(1, quest.difficulty);
    for (int32_t i = 0; i < more; ++i) {
      double c = seeded.nextDouble();
      items::ItemPtr item;
      // The limits are cumulative: for an even draw from 0 to 1, potions get 35 percent, scrolls
      // 25, ammunition 20 and magic items 20.
      if (c < 0.35) {
        item = items::maker::randomPotion();
      } else if (c < 0.6) {
        item = items::ItemScroll::getRandomScroll(core::IntRange(1, floor + 2));
      } else if (c < 0.8) {
        auto kinds = partyAmmunitionTypes(heroes);
        // Picking from an empty list would index past its end, so a potion stands in, and the two
        // draws below are not spent.
        if (kinds.empty() || makers.empty()) {
          item = items::maker::randomPotion();
        } else {
          StackType kind = kinds[static_cast<size_t>(seeded.next(0, static_cast<int32_t>(kinds.size())))];
          MonsterType maker = makers[static_cast<size_t>(seeded.next(0, static_cast<int32_t>(makers.size())))];
          // Every kind other than Rock is made as arrows.
          item = items::maker::ammunition(kind == StackType::Rock ? WeaponType::Rock : WeaponType::Arrow, maker,
                                          floor, false);
          if (item) item->floorGenerated = floor;
        }
      } else {
        item = suitedMagicItem(makers, heroes, floor, level);
      }
      if (item) rewards.push_back(item);
    }
    // Combining comes first so that identification runs over the final entries.
    items::combineLikeItems(rewards);
    for (const auto& item : rewards) {
      item->setIdentified(true);
      if (item->stackable && player) player->identifyGroup(item->stackType);
    }
    quest.itemReward = rewards;
  });
  // On floor 2 with difficulty 3, the full sum is (2 + 1 + 3) * 20 = 120, so a share of 0.75 pays
  // 90 and the lowest share 60.
  double share = seeded.between(0.5, 1);
  quest.goldReward = static_cast<int32_t>(std::trunc((floor + 1 + quest.difficulty) * 20 * share));
}

std::string rewardText(const Quest& quest) {
  std::vector<const text::PhrasedItem*> phrased;
  for (const auto& item : quest.itemReward)
    if (item) phrased.push_back(item.get());
  std::string items = text::itemList(phrased);
  if (quest.goldReward <= 0) return items;
  // A stack counts as one entry here, and gold with no items at all takes the plural wording.
  const char* key =
      phrased.size() == 1 ? "dungeon.quests.rewardGoldAndItem" : "dungeon.quests.rewardGoldAndItems";
  return text::text(key, {{"gold", quest.goldReward}, {"items", items}});
}

std::string getQuestDescription(Quest& quest, int32_t kind) {
  auto target = quest.target();
  // Leaving here keeps the quest's title as it was; the branches below each replace it.
  if (quest.type != QuestType::Kill || !target) return text::text("dungeon.quests.none");
  // Floors are stored from 0 but shown from 1, so stored floor 4 reads as 5.
  int32_t floor = quest.floor + 1;
  std::string foe = target->name();
  std::string race = target->race ? target->race->name : std::string();
  std::string reward = rewardText(quest);
  std::string notice;
  if (kind == 0) {
    const char* key = target->named ? "dungeon.quests.killedRelativeNamed" : "dungeon.quests.killedRelative";
    notice = text::text(key, {{"foe", foe}, {"floor", floor}, {"reward", reward}});
    const char* title = target->named ? "dungeon.quests.destroyNamed" : "dungeon.quests.destroyFoe";
    quest.name = text::text(title, {{"floor", floor}, {"foe", foe}});
  } else if (kind == 1) {
    std::string he = items::trimBlanks(text::subjectPronoun(*target));
    notice = text::text("dungeon.quests.organizingAttacks",
                        {{"foe", foe}, {"race", race}, {"he", he}, {"floor", floor}, {"reward", reward}});
    // This kind uses the named title without checking whether the target is named.
    quest.name = text::text("dungeon.quests.destroyNamed", {{"floor", floor}, {"foe", foe}});
  } else {
    notice = text::text("dungeon.quests.raisingForce", {{"foe", foe}, {"race", race}, {"floor", floor}, {"reward", reward}});
    quest.name = text::text("dungeon.quests.destroyGroup", {{"floor", floor}, {"foe", foe}});
  }
  // Slots are expanded after the values are filled in, so any within the foe's name or the reward
  // text are expanded too. The title is not passed through this.
  return text::expandWordSlots(notice);
}

void Quest::describe() const { speech::speechManager().speak(description); }

// Rooms are matched by id alone, so the map given must be the quest's own floor. The foes stay
// alive through the quest's lists after the room drops them.
void Quest::deallocate(Dungeon& floorMap) const {
  for (const auto& room : floorMap.rooms) {
    if (!room || room->id != roomID) continue;
    room->encounterActive = false;
    room->encounterExploit.clear();
    room->encounterText.clear();
    room->friendlies.clear();
    room->guardians.clear();
  }
}

}  // namespace dungeon
