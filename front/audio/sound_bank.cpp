/*
 * Turns the JSON text of the bank and of its wave file records into one SoundBank held in memory.
 * A parse walks the bank section by section, hands each row to the reader for its kind and stores
 * the result under the row's key. Optional fields are tested before they are read, so an absent
 * one leaves the default set in the struct. Names that point from one row to another are stored as
 * plain text and are not checked here, so a lookup by name can find nothing. The game's own bank
 * is built on first use and then shared read-only.
 */
#include "audio/sound_bank.h"

#include "core/embedded.h"
#include "core/json_fields.h"

namespace audio {
namespace {

using db::FieldList;
using db::Fields;
using db::JsonTree;

const char* const kBankFile = "data/audio/bank.json";
const char* const kFilesFile = "data/audio/files.json";

// Every row of a section: a record of rows, each named by its key.
template <typename Read>
void eachRow(const Fields& section, Read read) {
  // Rows are visited by index, so they reach the map in the order the section gives them.
  for (uint32_t i = 0; i < section.size(); ++i) {
    const std::string& name = section.keyAt(i);
    read(name, section.record(name));
  }
}

std::vector<std::string> texts(const Fields& f, const char* key) {
  std::vector<std::string> out;
  FieldList list = f.list(key);
  for (uint32_t i = 0; i < list.size(); ++i) out.push_back(list.textAt(i));
  return out;
}

// The list does not know its own field name, so the owner record and key are passed in for the
// error message.
std::pair<double, double> numberPair(const FieldList& list, const Fields& owner, std::string_view key) {
  if (list.size() != 2) owner.fail(key, "must hold two numbers");
  return {list.numberAt(0), list.numberAt(1)};
}

Category readCategory(const Fields& f) {
  Category c;
  // A category has no default volume here: the field is read without a test, unlike the two after
  // it.
  c.volumeDb = f.number("volume_db");
  if (f.has("parent")) c.parent = f.optionalText("parent");
  if (f.has("backgroundMusic")) c.backgroundMusic = f.flag("backgroundMusic");
  return c;
}

Variable readVariable(const Fields& f) {
  Variable v{f.number("min"), f.number("max"), f.number("default")};
  if (f.has("global")) v.global = f.flag("global");
  return v;
}

CurvePreset readPreset(const Fields& f) {
  CurvePreset preset;
  if (f.has("variable")) preset.variable = f.optionalText("variable");
  FieldList curves = f.list("curves");
  for (uint32_t i = 0; i < curves.size(); ++i) {
    Fields c = curves.recordAt(i);
    Curve curve;
    curve.parameter = c.text("parameter");
    FieldList points = c.list("points");
    for (uint32_t p = 0; p < points.size(); ++p) {
      FieldList point = points.listAt(p);
      // The index goes into the key so that an error names the exact point: a third point with one
      // number is reported under points[2].
      auto [x, y] = numberPair(point, c, "points[" + std::to_string(p) + "]");
      curve.points.push_back({x, y});
    }
    preset.curves.push_back(std::move(curve));
  }
  return preset;
}

Sound readSound(const Fields& f) {
  Sound s;
  if (f.has("volume_db")) s.volumeDb = f.number("volume_db");
  if (f.has("pitch")) s.pitch = f.number("pitch");
  if (f.has("category")) s.category = f.text("category");
  if (f.has("loop")) s.loop = f.flag("loop");
  if (f.has("rpcs")) s.rpcs = texts(f, "rpcs");
  // An explicit null counts as absent, leaving the sound without a random pitch spread.
  if (f.has("pitchVariation") && !f.isNull("pitchVariation")) s.pitchVariation = numberPair(f.list("pitchVariation"), f, "pitchVariation");
  if (f.has("waves")) s.waves = texts(f, "waves");
  return s;
}

Cue readCue(const Fields& f) {
  Cue cue;
  if (f.has("variationType")) cue.variationType = f.whole("variationType");
  FieldList sounds = f.list("sounds");
  for (uint32_t i = 0; i < sounds.size(); ++i) {
    Fields s = sounds.recordAt(i);
    CueSound cs;
    cs.sound = s.text("sound");
    if (s.has("weight")) {
      FieldList weight = s.list("weight");
      // A cue without a weight keeps 0 to 255; one that gives a weight must give both ends.
      if (weight.size() != 2) s.fail("weight", "must hold two whole numbers");
      cs.weight = {weight.wholeAt(0), weight.wholeAt(1)};
    }
    cue.sounds.push_back(std::move(cs));
  }
  return cue;
}

}  // namespace

SoundBank parseSoundBank(std::string_view bankJson, std::string_view filesJson) {
  SoundBank bank;
  JsonTree doc = JsonTree::parse(bankJson, kBankFile);
  Fields top(doc, doc.root(), kBankFile, true);
  using Name = const std::string&;
  eachRow(top.record("categories"), [&](Name name, const Fields& f) { bank.categories.set(name, readCategory(f)); });
  eachRow(top.record("variables"), [&](Name name, const Fields& f) { bank.variables.set(name, readVariable(f)); });
  eachRow(top.record("rpcs"), [&](Name name, const Fields& f) { bank.rpcs.set(name, readPreset(f)); });
  eachRow(top.record("sounds"), [&](Name name, const Fields& f) { bank.sounds.set(name, readSound(f)); });
  eachRow(top.record("cues"), [&](Name name, const Fields& f) { bank.cues.set(name, readCue(f)); });
  Fields waves = top.record("waves");
  for (uint32_t i = 0; i < waves.size(); ++i) bank.waves.set(waves.keyAt(i), waves.text(waves.keyAt(i)));
  // Empty text means there are no file records: the bank is still valid, but its files map stays
  // empty.
  if (!filesJson.empty()) {
    JsonTree files = JsonTree::parse(filesJson, kFilesFile);
    eachRow(Fields(files, files.root(), kFilesFile, true), [&](Name name, const Fields& f) {
      WaveFile w;
      if (f.has("sha1")) w.sha1 = f.text("sha1");
      w.frames = f.whole<int64_t>("frames");
      w.rate = f.number("rate");
      bank.files.set(name, std::move(w));
    });
  }
  return bank;
}

const SoundBank& soundBank() {
  // A static local is built once, by the first caller. If the build throws, nothing is kept and
  // the next call tries again.
  static const SoundBank bank = [] {
    auto b = embeddedFile("audio/bank.json");
    auto f = embeddedFile("audio/files.json");
    if (!b) throw db::DataError(std::string(kBankFile) + ": file is missing");
    // Only the bank itself is required; missing file records become the empty text that the parser
    // accepts.
    return parseSoundBank(*b, f ? *f : std::string_view());
  }();
  return bank;
}

}  // namespace audio
