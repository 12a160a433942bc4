/*
 * Turns blueprint JSON into a parsed blueprint, and registers whole lists of them. The text is
 * measured, parsed as JSON, read member by member into a definition and then handed to
 * parseBlueprint. One list of problems is passed by reference through the readers, so a member of
 * the wrong type adds a sentence and reading goes on; text that is too long or not JSON throws at
 * once instead. Registration catches the error for each file separately, so one bad blueprint
 * doesn't keep out the next.
 */
#include "dungeon/blueprint_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <exception>

#include "core/bounded_json.h"
#include "core/embedded.h"
#include "dungeon/blueprint_parser.h"
#include "dungeon/blueprint_problems.h"
#include "dungeon/blueprint_registry.h"
#include "page/console.h"

namespace dungeon {
namespace {

namespace problems = blueprint_problems;
using Json = nlohmann::ordered_json;

// Reads the members of one record, each by its own reader, adding a
// problem for a member of the wrong type or one no reader knows.
class RecordReader {
 public:
  // The record and the problem list are held by reference and must outlive the reader.
  RecordReader(const Json& record, std::string owner, std::string kind, std::vector<std::string>& out)
      : record_(record), owner_(std::move(owner)), kind_(std::move(kind)), out_(out) {}

  // Only adds to the list; the caller's value stays as it was.
  void wrong(const std::string& field, const char* expected) { out_.push_back(problems::fieldType(owner_, field, expected)); }

  // Returns whether the member is present, not whether it was accepted. For "start": "yes" it adds
  // a problem, leaves the target alone and still returns true. The other typed readers keep the
  // same rule, which lets a caller tell a missing member from a wrong one.
  bool flag(const std::string& field, bool& into) {
    const Json* v = find(field);
    if (!v) return false;
    if (v->is_boolean()) into = v->get<bool>();
    else wrong(field, "true or false");
    return true;
  }

  bool text(const std::string& field, std::optional<std::string>& into) {
    const Json* v = find(field);
    if (!v) return false;
    if (v->is_string()) into = v->get<std::string>();
    else wrong(field, "a text");
    return true;
  }

  // Goes through an optional so that the target keeps its earlier value when the member is missing
  // or not a text. The blueprint's name relies on this for its fallback.
  bool text(const std::string& field, std::string& into) {
    std::optional<std::string> t;
    bool present = text(field, t);
    if (t) into = *t;
    return present;
  }

  bool trueOrText(const std::string& field, TrueOrText& into) {
    const Json* v = find(field);
    if (!v) return false;
    if (v->is_boolean()) into = v->get<bool>();
    else if (v->is_string()) into = v->get<std::string>();
    else wrong(field, "true or a text");
    return true;
  }

  bool number(const std::string& field, std::optional<double>& into) {
    const Json* v = find(field);
    if (!v) return false;
    if (v->is_number() && std::isfinite(v->get<double>())) into = v->get<double>();
    else wrong(field, "a number");
    return true;
  }

  // The name is noted before the lookup, so asking for a field is what makes it known, present or
  // not. The pointer leads into the record itself.
  const Json* find(const std::string& field) {
    known_.push_back(field);
    auto it = record_.find(field);
    return it == record_.end() ? nullptr : &*it;
  }

  // Every member that no reader asked for.
  void rejectUnknown() {
    // Has to run after the last read, or a valid field not yet asked for would be reported. With
    // "start" and "strat" in a room, only "strat" is.
    for (const auto& [key, value] : record_.items())
      if (std::find(known_.begin(), known_.end(), key) == known_.end())
        out_.push_back(problems::fieldUnknown(owner_, key, kind_));
  }

  const std::string& owner() const { return owner_; }

 private:
  const Json& record_;
  std::string owner_;
  std::string kind_;
  std::vector<std::string>& out_;
  std::vector<std::string> known_;
};

// No field of a room is required, so the readers' results are ignored. A value that isn't a record
// gives one problem and a default entry.
RoomEntry readRoom(const std::string& key, const Json& v, std::vector<std::string>& out) {
  RoomEntry e;
  const std::string owner = "Room " + key;
  if (!v.is_object()) {
    out.push_back(problems::entryType(owner, "a record"));
    return e;
  }
  RecordReader r(v, owner, "room", out);
  r.flag("start", e.start);
  r.flag("up", e.up);
  r.flag("down", e.down);
  r.flag("captive", e.captive);
  r.text("name", e.name);
  r.text("text", e.text);
  r.trueOrText("lair", e.lair);
  r.text("feature", e.feature);
  r.rejectUnknown();
  return e;
}

// A plain text is the short form, a cue with no settings. In the record form the owner is
// extended, so a bad field reads "Spot "a": sound: every must be a number."
SoundValue readSound(const std::string& owner, const Json& v, std::vector<std::string>& out) {
  if (v.is_string()) return v.get<std::string>();
  if (!v.is_object()) {
    out.push_back(problems::fieldType(owner, "sound", "a cue name or a record of cue, every, range and volume"));
    return {};
  }
  SpotSoundRecord s;
  RecordReader r(v, owner + ": sound", "sound", out);
  std::optional<std::string> cue;
  // False means the cue is missing. One of the wrong type has already been reported by the reader,
  // so it isn't reported twice.
  if (!r.text("cue", cue)) out.push_back(problems::fieldType(owner + ": sound", "cue", "a text"));
  r.number("every", s.every);
  r.number("range", s.range);
  r.number("volume", s.volume);
  r.rejectUnknown();
  // Comes after the other fields so that their problems are collected too. Without a cue the
  // numbers are dropped.
  if (!cue) return {};
  s.cue = *cue;
  return s;
}

SpotEntry readSpot(const std::string& key, const Json& v, std::vector<std::string>& out) {
  SpotEntry e;
  const std::string owner = "Spot " + problems::quoted(key);
  if (!v.is_object()) {
    out.push_back(problems::entryType(owner, "a record"));
    return e;
  }
  RecordReader r(v, owner, "spot", out);
  r.trueOrText("opens", e.opens);
  // A chest takes a text or a number, which no typed reader covers, so it is looked up directly;
  // find still marks it as known. Any text and any finite number are kept here.
  if (const Json* chest = r.find("chest")) {
    if (chest->is_string()) e.chest = chest->get<std::string>();
    else if (chest->is_number() && std::isfinite(chest->get<double>())) e.chest = chest->get<double>();
    else r.wrong("chest", "\"random\" or a whole number");
  }
  r.flag("cache", e.cache);
  r.flag("pile", e.pile);
  r.flag("key", e.key);
  r.text("say", e.say);
  r.flag("again", e.again);
  if (const Json* sound = r.find("sound")) e.sound = readSound(owner, *sound, out);
  r.rejectUnknown();
  return e;
}

}  // namespace

BlueprintDefinition readBlueprintDefinition(const Json& document, std::string_view fallbackName,
                                            std::vector<std::string>& out) {
  BlueprintDefinition def;
  def.name = std::string(fallbackName);
  if (!document.is_object()) {
    out.push_back(problems::entryType("The blueprint", "a record of id, name, map, rooms, spots and text"));
    return def;
  }
  RecordReader r(document, "The blueprint", "blueprint", out);
  // The id is required, and as with the cue only a missing one is reported here.
  if (!r.text("id", def.id)) r.wrong("id", "a text");
  // The name is settled in three steps, the later winning: the fallback, then an id that isn't
  // empty, then a "name" that is a text. Changing the order would let the id replace the name.
  if (!def.id.empty()) def.name = def.id;
  r.text("name", def.name);
  if (const Json* map = r.find("map")) {
    bool rows = map->is_array();
    // All rows are checked before any is copied, so a single row of the wrong type gives one
    // problem and an empty map, never a map with rows left out. An empty list passes as an empty
    // map.
    if (rows)
      for (const Json& row : *map) rows = rows && row.is_string();
    if (rows) {
      for (const Json& row : *map) def.map.push_back(row.get<std::string>());
    } else {
      r.wrong("map", "a list of texts, one per row");
    }
  } else {
    r.wrong("map", "a list of texts, one per row");
  }
  if (const Json* rooms = r.find("rooms")) {
    if (rooms->is_object()) {
      // An entry of the wrong type is still set, with default values, so its letter stays in the
      // definition.
      for (const auto& [key, entry] : rooms->items()) def.rooms.set(key, readRoom(key, entry, out));
    } else {
      r.wrong("rooms", "a record of room entries by letter");
    }
  }
  if (const Json* spots = r.find("spots")) {
    if (spots->is_object()) {
      for (const auto& [key, entry] : spots->items()) def.spots.set(key, readSpot(key, entry, out));
    } else {
      r.wrong("spots", "a record of spot entries by glyph");
    }
  }
  r.text("text", def.text);
  r.rejectUnknown();
  return def;
}

ParsedBlueprint readBlueprint(std::string_view json, std::string_view where) {
  // Measured before parsing, so text over the limit never reaches the JSON parser. A document of
  // exactly the limit is let through.
  if (json.size() > kLargestBlueprintDocument)
    throw BlueprintError(std::string(where), {problems::tooLong(json.size(), kLargestBlueprintDocument)});
  Json document;
  try {
    document = core::parseBoundedJson(json);
  } catch (const std::exception& e) {
    // Turned into a BlueprintError because that is the one type registerBlueprintFiles catches;
    // anything else would end its loop.
    throw BlueprintError(std::string(where), {problems::notJson(e.what())});
  }
  std::vector<std::string> found;
  BlueprintDefinition def = readBlueprintDefinition(document, where, found);
  // Runs even when problems were found, so the author can see them together with the map's own.
  return parseBlueprint(def, std::move(found));
}

void registerBlueprintFiles(const std::vector<BlueprintFile>& files) {
  for (const BlueprintFile& file : files) {
    // The length is tested first: on a shorter path size() - 5 would wrap round to a huge offset
    // and substr would throw. The match is case-sensitive, so ".JSON" is skipped.
    if (file.path.size() < 5 || file.path.substr(file.path.size() - 5) != ".json") continue;
    try {
      registerBlueprint(readBlueprint(file.json, file.path));
    } catch (const BlueprintError& e) {
      // Logged and not rethrown, so the loop goes on to the next file.
      page::consoleError("data/" + std::string(file.path) + ": " + e.what());
    }
  }
}

// Embedded files go through the same list, so the same skipping and logging apply to them.
void registerEmbeddedBlueprints() {
  std::vector<BlueprintFile> files;
  for (std::string_view path : embeddedPaths("blueprints")) files.push_back({path, *embeddedFile(path)});
  registerBlueprintFiles(files);
}

}  // namespace dungeon
