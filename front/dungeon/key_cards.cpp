#include "dungeon/key_cards.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "content/game_database.h"
#include "dungeon/world_unlocks.h"
#include "text/text.h"

namespace dungeon {
namespace {

// Ours, the same in every edition, so that a code travels between them.
constexpr std::string_view kCodeSalt = "velmound-keycards-1";
constexpr uint32_t kCheckModulus = 36u * 36u * 36u * 36u;

const KeyCardRow* rowOf(int32_t id) {
  for (const auto& row : KEY_CARDS)
    if (row.id == id) return &row;
  return nullptr;
}

int32_t raceNumberNamed(std::string_view name) {
  for (const auto& row : db::gameDatabase().RaceMaster)
    if (row.race_name == name) return row.race_id;
  throw std::runtime_error(std::string(name) + " RaceMaster row is missing.");
}

std::string nameOfCard(const KeyCardRow& row) {
  if (row.id == STONES_CARD) return text::text("keyCards.stonesName");
  for (const auto& item : db::gameDatabase().KeyItemUnlockables)
    if (item.id == row.id) return text::textOr("keyCards.names", item.name);
  return std::string(row.key);
}

std::string base36(uint32_t value) {
  static const char* digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (value == 0) return "0";
  std::string out;
  while (value > 0) {
    out.insert(out.begin(), digits[value % 36]);
    value /= 36;
  }
  return out;
}

std::optional<uint32_t> readBase36(std::string_view text) {
  uint32_t value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'Z') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 36 + static_cast<uint32_t>(digit);
  }
  return value;
}

}  // namespace

std::string cardsCodeCheck(std::string_view maskText) {
  std::string salted(kCodeSalt);
  salted += maskText;
  std::string check = base36(fnv1a(salted) % kCheckModulus);
  while (check.size() < 4) check.insert(check.begin(), '0');
  return check;
}

std::shared_ptr<Unlockable> keyCardUnlockable(int32_t id) {
  const KeyCardRow* row = rowOf(id);
  if (!row) return nullptr;
  auto card = std::make_shared<Unlockable>();
  card->id = row->id;
  card->name = nameOfCard(*row);
  card->description = text::textOr("keyCards.descriptions", card->name);
  card->type = row->type;
  if (row->type == UnlockType::Job) card->unlockedObject = static_cast<int32_t>(row->job);
  if (row->type == UnlockType::Race) card->unlockedObject = raceNumberNamed(row->raceName);
  card->unlocked = true;
  return card;
}

bool grantKeyCard(UnlockedList& list, int32_t id) {
  if (list.isUnlocked(id)) return false;
  auto card = keyCardUnlockable(id);
  if (!card) return false;
  list.add(std::move(card));
  return true;
}

std::vector<int32_t> heldKeyCards(const UnlockedList& list) {
  std::vector<int32_t> ids;
  for (const auto& row : KEY_CARDS)
    if (list.isUnlocked(row.id)) ids.push_back(row.id);
  return ids;
}

std::vector<std::string> grantKeyCards(UnlockedList& list, const std::vector<int32_t>& ids) {
  std::vector<std::string> names;
  for (int32_t id : ids)
    if (grantKeyCard(list, id)) names.push_back(list.items.back()->name);
  if (!names.empty()) list.save();
  return names;
}

std::string describeKeyCards(const std::vector<int32_t>& ids) {
  std::vector<std::string> cards;
  for (int32_t id : ids) {
    const KeyCardRow* row = rowOf(id);
    if (!row || id == STONES_CARD) continue;
    cards.push_back(text::text("keyCards.theCard", {{"name", nameOfCard(*row)}}));
  }
  if (cards.size() <= 1) return cards.empty() ? std::string() : cards.front();
  std::string out;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) out += text::text(i + 1 == cards.size() ? "grammar.listAnd" : "grammar.listComma");
    out += cards[i];
  }
  return out;
}

uint32_t fnv1a(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (char c : text) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::string encodeCardsCode(const std::vector<int32_t>& ids) {
  uint32_t mask = 0;
  for (size_t bit = 0; bit < KEY_CARDS.size(); ++bit)
    if (std::find(ids.begin(), ids.end(), KEY_CARDS[bit].id) != ids.end()) mask |= 1u << bit;
  const std::string maskText = base36(mask);
  return "CARDS-" + maskText + "-" + cardsCodeCheck(maskText);
}

std::optional<std::vector<int32_t>> decodeCardsCode(std::string_view code) {
  // Upper case without any white space; only ASCII can be part of a code.
  std::string text;
  for (char c : code) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) return std::nullopt;
    if (std::isspace(u)) continue;
    text += static_cast<char>(std::toupper(u));
    if (text.size() > 16) return std::nullopt;
  }
  const std::string_view prefix = "CARDS-";
  if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const std::string rest = text.substr(prefix.size());
  const size_t dash = rest.find('-');
  if (dash == std::string::npos || dash < 1 || dash > 4) return std::nullopt;
  const std::string maskText = rest.substr(0, dash);
  const std::string check = rest.substr(dash + 1);
  if (check.size() != 4) return std::nullopt;
  std::optional<uint32_t> mask = readBase36(maskText);
  if (!mask || !readBase36(check)) return std::nullopt;
  if (cardsCodeCheck(maskText) != check) return std::nullopt;
  if (*mask >= (1u << KEY_CARDS.size())) return std::nullopt;
  std::vector<int32_t> ids;
  for (size_t bit = 0; bit < KEY_CARDS.size(); ++bit)
    if (*mask & (1u << bit)) ids.push_back(KEY_CARDS[bit].id);
  return ids;
}

bool orsoliteMaterialAllowed(const UnlockedList& list, MaterialType material, std::optional<int32_t> floor,
                             bool inLabyrinth) {
  if (material != MaterialType::Orsolite || inLabyrinth || !list.isUnlocked(ORSOLITE_CARD)) return false;
  if (!floor) return true;
  if (*floor + 1 >= 12) return true;
  return *floor + 1 >= 8 && list.isUnlocked(STONES_CARD);
}

}  // namespace dungeon
