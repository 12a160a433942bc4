/*
 * Decides whether a document's schema can be loaded and prepares the upgrade for one that is
 * behind. optionsForSchema throws unless schemaStatus answers Loads, then gathers the migrations
 * the document still needs. They run later, through the upgrade option, and change the decoded
 * instances' records in place.
 */
#include "saves/save_schema.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/numbers.h"

namespace saves {
namespace {

using Json = nlohmann::ordered_json;

constexpr uint64_t kExactLimit = uint64_t{1} << 53;

// The schema of a document as the player's message names it.
std::string schemaText(const Json& schema) {
  if (schema.is_number()) return core::formatNumber(schema.get<double>());
  if (schema.is_string()) return schema.get<std::string>();
  // Invalid UTF-8 is replaced, since the strict handler would throw while the error message is
  // being built.
  return schema.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// An integer and a float of the same value give the same result, so 7 and 7.0 both yield 7. A
// negative, fractional or too large number yields nothing, and migratedTile then returns it
// unchanged.
std::optional<uint64_t> exactWhole(const Json& n) {
  if (n.is_number_unsigned()) return n.get<uint64_t>() < kExactLimit ? std::optional(n.get<uint64_t>()) : std::nullopt;
  if (n.is_number_integer()) {
    const int64_t i = n.get<int64_t>();
    if (i < 0 || static_cast<uint64_t>(i) >= kExactLimit) return std::nullopt;
    return static_cast<uint64_t>(i);
  }
  if (n.is_number_float()) {
    const double d = n.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < 0 || d >= static_cast<double>(kExactLimit)) return std::nullopt;
    return static_cast<uint64_t>(d);
  }
  return std::nullopt;
}

void migrateTilesToSchema5(const GraphView& graph) {
  for (const DecodedInstance* floor : graph.instances("Dungeon")) {
    if (!floor->record || !floor->record->is_object()) continue;
    auto tiles = floor->record->find("savedTiles");
    if (tiles == floor->record->end() || !tiles->is_array()) continue;
    for (Json& column : *tiles) {
      if (!column.is_array()) continue;
      for (Json& n : column) n = migratedTile(n);
    }
  }
}

}  // namespace

// Moves the room part from a multiple of 16384 to a multiple of 2^32. For example 32773 is room 2
// and low 5, and becomes 8589934597. Room 0 is unchanged, but other results would be shifted again
// by a second run, so the step must run once per document.
Json migratedTile(const Json& n) {
  std::optional<uint64_t> whole = exactWhole(n);
  if (!whole) return n;
  const uint64_t room = *whole / 16384;
  const uint64_t low = *whole % 16384;
  // A room number past 2^21 would not fit below 2^53; the page's own sum
  // would round, so the nearest number stands in and the floor's reader
  // refuses it.
  if (room >= (kExactLimit >> 32)) return static_cast<double>(low) + static_cast<double>(room) * 4294967296.0;
  return low + (room << 32);
}

SchemaStatus schemaStatus(const Json& schema) {
  if (!schema.is_number()) return SchemaStatus::Older;
  const double s = schema.get<double>();
  // Wholeness is tested before the upper bound, so a fraction past the current schema is Older,
  // not Newer.
  if (!std::isfinite(s) || s != std::floor(s) || s < kOldestSchema) return SchemaStatus::Older;
  if (s > kCurrentSchema) return SchemaStatus::Newer;
  return SchemaStatus::Loads;
}

const char* schemaStatusName(SchemaStatus status) {
  switch (status) {
    case SchemaStatus::Older:
      return "older";
    case SchemaStatus::Newer:
      return "newer";
    case SchemaStatus::Loads:
      break;
  }
  return "loads";
}

// The list is static, so the pointers kept by the upgrade closure outlive optionsForSchema. Steps
// run in list order, so a further one belongs after those with lower targets.
const std::vector<Migration>& migrations() {
  static const std::vector<Migration> all = {{5, migrateTilesToSchema5}};
  return all;
}

DecodeOptions optionsForSchema(const Json& schema) {
  const SchemaStatus status = schemaStatus(schema);
  if (status != SchemaStatus::Loads)
    throw SaveSchemaError("A save of format " + schemaText(schema) + " is from " +
                          (status == SchemaStatus::Newer ? "a newer" : "an older") + " version.");
  // The status check above guarantees a whole number within the supported range, so the cast loses
  // nothing.
  const int from = static_cast<int>(schema.get<double>());
  std::vector<const Migration*> steps;
  // A document of schema 4 gets the step with target 5, and one already at 5 gets none.
  for (const Migration& m : migrations())
    if (m.target > from && m.target <= kCurrentSchema) steps.push_back(&m);
  DecodeOptions options;
  // No class has been renamed yet: an old name would map to its new one here.
  if (!steps.empty())
    options.upgrade = [steps](const GraphView& graph) {
      for (const Migration* m : steps) m->run(graph);
    };
  return options;
}

}  // namespace saves
