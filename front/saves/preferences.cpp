/*
 * Keeps the player's settings as one JSON record and gives typed access to it. Loading lays the
 * stored fields over a full set of defaults, tidies the nested records and settles the speech
 * output; saving writes the record as it stands. Values are checked when they are read, not when
 * they are set, so a getter returns something usable even if the record holds a wrong type or an
 * out-of-range number.
 */
#include "saves/preferences.h"

#include <algorithm>
#include <utility>

#include "page/host_traits.h"
#include "saves/host_flags.h"
#include "saves/json_store.h"

namespace saves {
namespace {

using Json = nlohmann::ordered_json;

// One numeric setting: the name it has in the record, the value used when it is missing or not a
// number, and the inclusive range a getter clamps to.
struct NumberField {
  std::string_view name;
  double fallback, lowest, highest;
};

// The numbers of the record, with their defaults and ranges.
constexpr NumberField kAutoSaveRate{"autoSaveRate", 2, 0, 10};
constexpr NumberField kSynthVolume{"synthVolume", 100, 0, 100};
constexpr NumberField kSynthRate{"synthRate", 2, -10, 10};
constexpr NumberField kSynthPitch{"synthPitch", 0, -10, 10};
constexpr NumberField kDoors{"doors", 81, 0, 100};
constexpr NumberField kNorthWind{"northWind", 81, 0, 100};
constexpr NumberField kSouthWind{"southWind", 81, 0, 100};
constexpr NumberField kEastWind{"eastWind", 81, 0, 100};
constexpr NumberField kWestWind{"westWind", 81, 0, 100};
constexpr NumberField kSounds{"sounds", 80.65, 0, 100};
constexpr NumberField kBackgroundMusic{"backgroundMusic", 0, -1, 1};
constexpr NumberField kScreenReaderWait{"screenReaderWait", 1, 0, 10};

bool validSpeakMode(const Json& value) {
  return value.is_string() && (value == kSpeakSynth || value == kSpeakScreenReader);
}

// The JSON library turns a braced list of pairs that start with a string into an object, so this
// is {"preset": "default", "overrides": {}}.
Json defaultKeymap() { return Json{{"preset", "default"}, {"overrides", Json::object()}}; }

// Built afresh at each call, because the default speak mode depends on whether a screen reader ran
// at the start. Fields are kept in the order they are added here.
Json defaultRecord() {
  Json r = Json::object();
  for (const NumberField* f : {&kAutoSaveRate, &kSynthVolume, &kSynthRate, &kSynthPitch}) r[f->name] = f->fallback;
  r["selectedVoice"] = nullptr;
  for (const NumberField* f : {&kDoors, &kNorthWind, &kSouthWind, &kEastWind, &kWestWind, &kSounds, &kBackgroundMusic})
    r[f->name] = f->fallback;
  r["backgroundMusicOff"] = false;
  r["language"] = "English";
  r["tutorialPrompts"] = true;
  r["speakMode"] = defaultSpeakMode();
  r["speakModeChosen"] = false;
  r[kScreenReaderWait.name] = kScreenReaderWait.fallback;
  r["keymap"] = defaultKeymap();
  r["padProfiles"] = Json::object();
  return r;
}

// JavaScript's falsy values among JSON's: false, 0, "" and null.
bool falseLike(const Json& v) {
  return v.is_null() || (v.is_boolean() && !v.get<bool>()) || (v.is_number() && v.get<double>() == 0) ||
         (v.is_string() && v.get_ref<const std::string&>().empty());
}

}  // namespace

std::string platformDefaultSpeakMode() {
  return std::string(page::hostTraits().screenReaderByDefault ? kSpeakScreenReader : kSpeakSynth);
}

std::string defaultSpeakMode() {
  // A screen reader found at the start outranks the platform's own default. Until
  // setScreenReaderAtStart has been called the flag is false, so preferences loaded earlier follow
  // the platform alone.
  return screenReaderAtStart() ? std::string(kSpeakScreenReader) : platformDefaultSpeakMode();
}

Preferences::Preferences() : record_(defaultRecord()) {}
Preferences::Preferences(Json record) : record_(std::move(record)) {
  // The accessors look fields up by name, so the record must be an object; anything else is
  // replaced by the defaults as a whole.
  if (!record_.is_object()) record_ = defaultRecord();
}

namespace {

// With doors, a stored 150 reads as 100, a stored "loud" reads as 81, and a missing field also
// reads as 81. The record itself is not changed.
double numberOf(const Json& record, const NumberField& f) {
  auto it = record.find(f.name);
  if (it == record.end() || !it->is_number()) return f.fallback;
  return std::clamp(it->get<double>(), f.lowest, f.highest);
}

// Only a JSON boolean counts: a stored 1 or "true" gives the fallback.
bool flagOf(const Json& record, std::string_view name, bool fallback) {
  auto it = record.find(name);
  return it != record.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// The pointer leads into the record itself, so it must not be used after that record has been
// changed or destroyed.
const Json* fieldOf(const Json& record, std::string_view name) {
  auto it = record.find(name);
  return it == record.end() ? nullptr : &*it;
}

}  // namespace

double Preferences::autoSaveRate() const { return numberOf(record_, kAutoSaveRate); }
double Preferences::synthVolume() const { return numberOf(record_, kSynthVolume); }
double Preferences::synthRate() const { return numberOf(record_, kSynthRate); }
double Preferences::synthPitch() const { return numberOf(record_, kSynthPitch); }
double Preferences::doors() const { return numberOf(record_, kDoors); }
double Preferences::northWind() const { return numberOf(record_, kNorthWind); }
double Preferences::southWind() const { return numberOf(record_, kSouthWind); }
double Preferences::eastWind() const { return numberOf(record_, kEastWind); }
double Preferences::westWind() const { return numberOf(record_, kWestWind); }
double Preferences::sounds() const { return numberOf(record_, kSounds); }
double Preferences::backgroundMusic() const { return numberOf(record_, kBackgroundMusic); }
double Preferences::screenReaderWait() const { return numberOf(record_, kScreenReaderWait); }
bool Preferences::backgroundMusicOff() const { return flagOf(record_, "backgroundMusicOff", false); }
bool Preferences::tutorialPrompts() const { return flagOf(record_, "tutorialPrompts", true); }
bool Preferences::speakModeChosen() const { return flagOf(record_, "speakModeChosen", false); }

std::optional<std::string> Preferences::selectedVoice() const {
  const Json* v = fieldOf(record_, "selectedVoice");
  // The default record holds null here, which reads as no voice selected.
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::string Preferences::language() const {
  const Json* v = fieldOf(record_, "language");
  return v && v->is_string() ? v->get<std::string>() : std::string("English");
}

std::string Preferences::speakMode() const {
  const Json* v = fieldOf(record_, "speakMode");
  // An unknown mode is treated like a missing one and gives the default for this system.
  return v && validSpeakMode(*v) ? v->get<std::string>() : defaultSpeakMode();
}

std::string Preferences::keymapPreset() const {
  const Json* keymap = fieldOf(record_, "keymap");
  if (!keymap || !keymap->is_object()) return "default";
  const Json* preset = fieldOf(*keymap, "preset");
  return preset && preset->is_string() ? preset->get<std::string>() : std::string("default");
}

// Returns a copy, so changing the result does not change the preferences; set has to store it
// back.
Json Preferences::keymapOverrides() const {
  const Json* keymap = fieldOf(record_, "keymap");
  if (!keymap || !keymap->is_object()) return Json::object();
  const Json* overrides = fieldOf(*keymap, "overrides");
  return overrides && overrides->is_object() ? *overrides : Json::object();
}

Json Preferences::padProfiles() const {
  const Json* v = fieldOf(record_, "padProfiles");
  return v && v->is_object() ? *v : Json::object();
}

// Adds or replaces the field without checking its name or value; a bad value shows up as a
// fallback or a clamped number in the getter.
void Preferences::set(std::string_view field, Json value) { record_[std::string(field)] = std::move(value); }

LoadedPreferences loadPreferences() {
  // An absent record and an unreadable one both arrive as nothing here, and both give plain
  // defaults with false.
  std::optional<Json> stored = readJson(std::string(kPreferencesKey));
  // Only a record has fields to lay over the defaults.
  if (!stored || falseLike(*stored) || !stored->is_object()) return {Preferences(), false};
  Json record = defaultRecord();
  // The overlay is one level deep: a stored field replaces the default whole, and fields unknown
  // to the defaults are kept, so a later save writes them out again.
  for (auto it = stored->begin(); it != stored->end(); ++it) record[it.key()] = it.value();
  Preferences prefs(std::move(record));
  // The overlay may have brought in a keymap with parts missing or of the wrong type. Reading it
  // through the getters and storing the result fills those in: {"preset": 3} becomes {"preset":
  // "default", "overrides": {}}.
  prefs.set("keymap", Json{{"preset", prefs.keymapPreset()}, {"overrides", prefs.keymapOverrides()}});
  prefs.set("padProfiles", prefs.padProfiles());
  // A record from before the player's choice was kept counts the output as
  // chosen when it differs from what this system would pick.
  const Json* chosen = fieldOf(*stored, "speakModeChosen");
  // These lookups use the stored record, not the merged one, in which the default false would hide
  // that the field was never saved.
  if (!(chosen && chosen->is_boolean() && chosen->get<bool>())) {
    const Json* mode = fieldOf(*stored, "speakMode");
    // Compared with the platform's default alone, so a screen reader running now does not affect
    // the outcome. On a system that defaults to the synth, an old record with the screen reader
    // counts as chosen and one with the synth does not. A record that has the field, but not as
    // true, is never migrated.
    bool migrated = !chosen && mode && validSpeakMode(*mode) && *mode != platformDefaultSpeakMode();
    prefs.set("speakModeChosen", migrated);
    // An output the player did not choose is worked out again at each load, so it follows whether
    // a screen reader ran at this start.
    if (!migrated) prefs.set("speakMode", defaultSpeakMode());
  }
  return {std::move(prefs), true};
}

bool savePreferences(const Preferences& prefs) { return writeJson(std::string(kPreferencesKey), prefs.record()); }

}  // namespace saves
