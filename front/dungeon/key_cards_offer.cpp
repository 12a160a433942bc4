#include "dungeon/key_cards_offer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "dungeon/key_cards.h"
#include "dungeon/world_unlocks.h"
#include "saves/edition.h"
#include "saves/json_store.h"
#include "saves/store_keys.h"

namespace dungeon {
namespace {

using Json = nlohmann::ordered_json;

// The whole numbers of a stored list; anything else in it is passed over.
std::vector<int32_t> offeredIds() {
  std::vector<int32_t> ids;
  std::optional<Json> stored = saves::readJson(saves::kCardsOfferedKey);
  if (!stored || !stored->is_array()) return ids;
  for (const Json& v : *stored)
    if (v.is_number_integer()) ids.push_back(v.get<int32_t>());
  return ids;
}

bool contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The card ids the other edition's unlock list holds ({items} or a bare list).
std::vector<int32_t> velmoundHeld() {
  std::vector<int32_t> held;
  std::optional<std::string> prefix = saves::storePrefixOf("velmound");
  if (!prefix) return held;
  std::optional<Json> stored = saves::readJsonFrom(*prefix, saves::kGlobalKey);
  if (!stored) return held;
  const Json* list = &*stored;
  if (stored->is_object()) {
    auto it = stored->find("items");
    if (it == stored->end()) return held;
    list = &*it;
  }
  if (!list->is_array()) return held;
  for (const Json& entry : *list) {
    if (!entry.is_object()) continue;
    auto id = entry.find("id");
    if (id != entry.end() && id->is_number_integer()) held.push_back(id->get<int32_t>());
  }
  return held;
}

}  // namespace

std::vector<int32_t> velmoundCardsToOffer(const UnlockedList& list) {
  std::vector<int32_t> held = velmoundHeld();
  std::vector<int32_t> offered = offeredIds();
  std::vector<int32_t> out;
  for (const KeyCardRow& card : KEY_CARDS)
    if (contains(held, card.id) && !list.isUnlocked(card.id) && !contains(offered, card.id)) out.push_back(card.id);
  return out;
}

void rememberOfferedCards(const std::vector<int32_t>& ids) {
  std::vector<int32_t> offered = offeredIds();
  for (int32_t id : ids)
    if (!contains(offered, id)) offered.push_back(id);
  Json list = Json::array();
  for (int32_t id : offered) list.push_back(id);
  saves::writeJson(saves::kCardsOfferedKey, list);
}

}  // namespace dungeon
