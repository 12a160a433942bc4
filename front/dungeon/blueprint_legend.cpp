/*
 * Looks up a room's or spot's legend entry on a floor's blueprint and lays the string table's
 * texts over a copy of it, so the blueprint itself stays as parsed. The lookups return nothing on
 * a floor without a blueprint; the translation step returns the plain copy when no record is
 * found. For sounds, the two ways of writing one are brought to a single form with the defaults
 * filled in.
 */
#include "dungeon/blueprint_legend.h"

#include "dungeon/blueprint_registry.h"
#include "dungeon/dungeon.h"
#include "text/text.h"

namespace dungeon {
namespace {

// The string-table record for an entry, or null.
const text::Node* overlay(std::string_view prefix, std::string_view family, std::string_view key) {
  if (prefix.empty() || key.empty()) return nullptr;
  const text::Node* node = text::textNode(std::string(prefix) + "." + std::string(family) + "." + std::string(key));
  // A lone text at that path is no record of fields and counts as no translation.
  return node && node->kind() == text::NodeKind::Family ? node : nullptr;
}

// Each text member of the record, by name.
template <typename Lay>
void eachText(const text::Node& record, Lay lay) {
  for (size_t i = 0; i < record.size(); ++i)
    if (record.memberAt(i).kind() == text::NodeKind::Text) lay(record.keyAt(i), record.memberAt(i).text());
}

}  // namespace

RoomEntry translatedRoom(const RoomEntry& entry, std::string_view prefix, std::string_view key) {
  RoomEntry out = entry;
  const text::Node* record = overlay(prefix, "rooms", key);
  if (!record) return out;
  // A lair text also switches the lair on: isYes takes a string for yes, so an entry without a
  // lair gains one.
  eachText(*record, [&](const std::string& field, const std::string& value) {
    if (field == "name") out.name = value;
    else if (field == "text") out.text = value;
    else if (field == "lair") out.lair = value;
    else if (field == "feature") out.feature = value;
  });
  return out;
}

SpotEntry translatedSpot(const SpotEntry& entry, std::string_view prefix, std::string_view key) {
  SpotEntry out = entry;
  const text::Node* record = overlay(prefix, "spots", key);
  if (!record) return out;
  // A sound text replaces a full record as well, so spotSound then gives range 12 and volume 1.
  eachText(*record, [&](const std::string& field, const std::string& value) {
    if (field == "say") out.say = value;
    else if (field == "opens") out.opens = value;
    else if (field == "chest") out.chest = value;
    else if (field == "sound") out.sound = value;
  });
  return out;
}

std::optional<RoomEntry> blueprintRoom(const Dungeon& floor, std::string_view key) {
  auto blueprint = blueprintOf(floor);
  if (!blueprint || key.empty()) return std::nullopt;
  const RoomEntry* entry = blueprint->roomDefs.get(std::string(key));
  if (!entry) return std::nullopt;
  return translatedRoom(*entry, blueprint->text, key);
}

std::optional<SpotEntry> blueprintSpot(const Dungeon& floor, const DungeonSpot& spot) {
  auto blueprint = blueprintOf(floor);
  if (!blueprint || spot.key.empty()) return std::nullopt;
  const SpotEntry* entry = blueprint->spotDefs.get(spot.key);
  if (!entry) return std::nullopt;
  return translatedSpot(*entry, blueprint->text, spot.key);
}

std::optional<SpotSound> spotSound(const SpotEntry& entry) {
  // A bare cue name carries no interval, so every stays empty.
  if (const auto* cue = std::get_if<std::string>(&entry.sound)) return SpotSound{*cue, std::nullopt, 12, 1};
  if (const auto* record = std::get_if<SpotSoundRecord>(&entry.sound))
    return SpotSound{record->cue, record->every, record->range.value_or(12), record->volume.value_or(1)};
  return std::nullopt;
}

}  // namespace dungeon
