/*
 * Checks the sound bank at two levels. The first tests read the shared bank from
 * audio::soundBank() and pin its sizes, names, value ranges and the chain from cue to sound to
 * wave to file record, so an edit to the data shows up here as a changed count or set. The later
 * ones feed small JSON texts to audio::parseSoundBank through bankWith and errorOf, and compare
 * whole error messages or the defaults filled in.
 */
#include "audio/sound_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/data_error.h"

namespace {

// The cues that have no sound file and stay silent.
const std::set<std::string> kSilent = {
    "dragoncry", "dragoninhale", "dragonyell", "dragonexhale", "CardsShuffle", "polymorph", "AngryMob", "summon",
    "Regenerate", "GnollHurt", "LargeMaleHurt", "LargeDogCry", "BigDogBark", "TownAmbience", "portal", "GiantHurt",
    "BearAttack", "BearHurt", "TrollHurt", "GnomeHurt", "HalflingHurt", "FaerieHurtFemale", "FaerieHurt",
    "CockatriceAttack", "CockatriceHurt", "EarthElementalDie", "FlameElementalHurt", "FlameElementalAttack",
    "WaterElementalAttack", "WaterElementalHurt", "LightningElementalAttack", "LightningElementalHurt", "HarpyAttack",
    "HarpyHurt", "LizardfolkHurt", "MinotaurHurt", "SatyrHurt", "MephitHurt", "BoneBreak", "Mandolin",
    "CrystalRestore", "LichTransform", "Blizzard", "RayOfDestruction", "UnholyLight", "Surge", "FlameBreath"};

// The counts are exact, so adding or removing a row in the data means updating them here. With 172
// cues on 171 sounds, and one sound per cue, at least two cues share a sound.
TEST(SoundBank, TableSizesAndCueOrder) {
  const auto& bank = audio::soundBank();
  EXPECT_EQ(bank.categories.size(), 3u);
  EXPECT_EQ(bank.variables.size(), 14u);
  EXPECT_EQ(bank.rpcs.size(), 8u);
  EXPECT_EQ(bank.cues.size(), 172u);
  EXPECT_EQ(bank.sounds.size(), 171u);
  // Cues keep an order of their own rather than a sorted one: alphabetically "dartthrow" would
  // come before "doorcreak", yet here it is last.
  EXPECT_EQ(bank.cues.begin()->first, "doorcreak");
  EXPECT_EQ(std::prev(bank.cues.end())->first, "dartthrow");
  size_t curves = 0, points = 0;
  for (const auto& [name, p] : bank.rpcs) {
    curves += p.curves.size();
    for (const auto& c : p.curves) points += c.points.size();
  }
  // Seven curves over eight presets means that at least one preset has no curve, so code that
  // takes the first curve of a preset can't assume there is one.
  EXPECT_EQ(curves, 7u);
  EXPECT_EQ(points, 16u);
  EXPECT_EQ(bank.variables.at("SpeedOfSound").defaultValue, 343.5);
  EXPECT_EQ(bank.categories.at("Music").parent, "Global");
  // Global is the root of the category tree, so its parent is an empty optional and not an empty
  // name.
  EXPECT_FALSE(bank.categories.at("Global").parent);
}

TEST(SoundBank, CuesNamedDifferentlyFromTheirSoundAndVariationTypes) {
  const auto& bank = audio::soundBank();
  std::map<std::string, std::string> renamed;
  std::set<std::string> typeTwo;
  for (const auto& [name, cue] : bank.cues) {
    // This has to be an ASSERT, because the lines below index sounds[0] and would read past the
    // end of an empty list.
    ASSERT_EQ(cue.sounds.size(), 1u) << name;
    EXPECT_EQ(cue.sounds[0].weight, (std::pair<int32_t, int32_t>{0, 255}));
    ASSERT_TRUE(bank.sounds.contains(cue.sounds[0].sound)) << name;
    // The comparison is case-sensitive, which is why the cue "debris" with its sound "Debris"
    // counts as renamed.
    if (cue.sounds[0].sound != name) renamed[name] = cue.sounds[0].sound;
    if (cue.variationType == 2) typeTwo.insert(name);
    else EXPECT_EQ(cue.variationType, 3) << name;
  }
  std::map<std::string, std::string> expected = {
      {"doorcreak", "DOOR CRACKING 9"}, {"debris", "Debris"},          {"dooropen 2", "dooropen"},
      {"SkeletonHit", "SkeletonHit1"},  {"clawswipe", "clawswipe01"},  {"clawhit", "clawhit02"},
      {"SmallMaleHurt", "Male1_Hurt1"}, {"RatkinHurt", "ratkin_hurt"}, {"MenuSelect", "menu_select_8_"},
      {"MenuBack", "menu_back_7"},      {"SnakeHurt", "SnakeHurt1"}};
  EXPECT_EQ(renamed, expected);
  EXPECT_EQ(typeTwo, (std::set<std::string>{"armorhitplate01", "BearHurt", "SpiderHurt", "CockatriceAttack",
                                            "EarthElementalHurt"}));
}

TEST(SoundBank, SoundRowsKeepTheirVolumesPitchesPresetsAndWaves) {
  const auto& bank = audio::soundBank();
  // The counters below add up booleans, each true adding one, so every total is the number of
  // sounds that meet the condition.
  size_t atMinus12 = 0, pitchZero = 0, spread = 0, emptyPresets = 0, globalOnly = 0;
  std::map<size_t, size_t> waveCounts;
  std::set<std::string> loopers;
  for (const auto& [name, s] : bank.sounds) {
    atMinus12 += s.volumeDb == -12;
    pitchZero += s.pitch == 0;
    spread += s.pitchVariation.has_value();
    emptyPresets += s.rpcs.empty();
    globalOnly += s.rpcs == std::vector<std::string>{"Global Volume"};
    ++waveCounts[s.waves.size()];
    if (s.loop) loopers.insert(name);
    // These bounds cover the whole table. A sound outside them is reported by name, and the loop
    // goes on so that one run lists all offenders.
    EXPECT_GE(s.volumeDb, -18.4) << name;
    EXPECT_LE(s.volumeDb, 6) << name;
    EXPECT_GE(s.pitch, -1053) << name;
    EXPECT_LE(s.pitch, 675) << name;
    EXPECT_EQ(s.category, "Default") << name;
    for (const auto& w : s.waves) EXPECT_TRUE(bank.waves.contains(w)) << name << " " << w;
  }
  EXPECT_EQ(atMinus12, 74u);
  EXPECT_EQ(pitchZero, 145u);
  EXPECT_EQ(spread, 95u);
  // The 129 sounds without presets and the 32 with only "Global Volume" make 161 of 171, leaving
  // ten that use some other combination.
  EXPECT_EQ(emptyPresets, 129u);
  EXPECT_EQ(globalOnly, 32u);
  // The keys are the number of waves in a sound. The values add up to all 171 sounds (119 + 28 +
  // 15 + 8 + 1), and no key is 0, so each sound has at least one wave.
  EXPECT_EQ(waveCounts, (std::map<size_t, size_t>{{1, 119}, {2, 28}, {3, 15}, {4, 8}, {5, 1}}));
  EXPECT_EQ(loopers, (std::set<std::string>{"DOOR CRACKING 9", "wind", "Rain", "TownAmbience"}));

  const auto& step = bank.sounds.at("Step");
  EXPECT_EQ(step.volumeDb, -6);
  EXPECT_EQ(step.rpcs, (std::vector<std::string>{"RoomReverb", "Global Volume"}));
  // The pair is the lower and upper end of the spread in cents. Both ends may lie on the same side
  // of zero, as with dragoninhale below.
  EXPECT_EQ(step.pitchVariation, (std::pair<double, double>{-100, 326}));
  EXPECT_EQ(step.waves, (std::vector<std::string>{"Step2", "Step3"}));
  EXPECT_EQ(bank.sounds.at("dragoninhale").pitchVariation, (std::pair<double, double>{-1136, -485}));
  EXPECT_EQ(bank.sounds.at("lowcry").volumeDb, -5.1);
  EXPECT_EQ(bank.sounds.at("dogbark1").waves.size(), 4u);
  EXPECT_EQ(bank.sounds.at("HumanPainGruntMale").waves,
            (std::vector<std::string>{"HumanPainGruntMale2", "HumanPainCryMale"}));
  // The wave name and its file name may differ in case, so a file has to be looked up through this
  // table and not built from the wave name.
  EXPECT_EQ(bank.waves.at("dooropen"), "DoorOpen.wav");
}

TEST(SoundBank, SilentCuesHaveNoFileAndEveryOtherWaveHasItsRecord) {
  const auto& bank = audio::soundBank();
  size_t silent = 0;
  for (const auto& [name, cue] : bank.cues) {
    const auto& sound = bank.sounds.at(cue.sounds[0].sound);
    bool isSilent = kSilent.count(name) != 0;
    silent += isSilent;
    for (const auto& wave : sound.waves) {
      const std::string& file = bank.waves.at(wave);
      // The check works in both directions: a silent cue must have no record for any of its waves,
      // and any other cue must have one for each. Giving a silent cue a sound file therefore means
      // taking it out of kSilent.
      EXPECT_EQ(bank.files.contains(file), !isSilent) << name << ": " << file;
    }
  }
  // This catches a name in kSilent that matches no cue. A misspelt entry would never be counted,
  // and the total would drop to 46.
  EXPECT_EQ(silent, 47u);
  for (const auto& [file, record] : bank.files) {
    EXPECT_GT(record.frames, 0) << file;
    EXPECT_EQ(record.rate, 44100) << file;
    // A SHA-1 digest is 160 bits, which is 40 hexadecimal digits.
    EXPECT_EQ(record.sha1.size(), 40u) << file;
  }
}

// The first text is not complete JSON. The second is well formed but lacks the other sections, so
// a missing section is an error and is not read as an empty one.
TEST(SoundBank, MalformedJsonIsAnError) {
  EXPECT_THROW(audio::parseSoundBank("{", ""), std::runtime_error);
  EXPECT_THROW(audio::parseSoundBank("{\"categories\": {}}", ""), std::runtime_error);
}

// A small bank whose one cue, "ping", has the given sound entry, and whose
// sections are otherwise empty but for the one replaced.
std::string bankWith(const std::string& cueSound, const std::string& section = "", const std::string& rows = "") {
  // An array keeps the sections in a fixed order. The cueSound text is pasted into the sounds list
  // as it stands, so an empty one gives "ping" an empty list.
  std::string sections[][2] = {{"categories", "{}"}, {"variables", "{}"}, {"rpcs", "{}"}, {"sounds", "{}"},
                               {"cues", R"({"ping": {"sounds": [)" + cueSound + "]}}"},
                               {"waves", "{}"}};
  std::string text = "{";
  // The text is longer than one character once a section has been written, so only the first goes
  // without a comma. When name equals section, rows replaces the body, and for "cues" that drops
  // the "ping" cue as well.
  for (auto& [name, body] : sections)
    text += (text.size() > 1 ? ", \"" : "\"") + name + "\": " + (name == section ? rows : body);
  return text + "}";
}

// Only DataError is turned into text. Another exception type escapes and fails the test, and a
// bank that parses gives "no error", which matches none of the expected messages.
std::string errorOf(const std::string& bank, const std::string& files = "") {
  try {
    audio::parseSoundBank(bank, files);
  } catch (const db::DataError& e) {
    return e.what();
  }
  return "no error";
}

TEST(SoundBank, WrongValuesAreErrorsNamingTheirDocumentRowAndField) {
  struct Case {
    std::string bank;
    std::string files;
    const char* error;
  };
  // Some values sit at numeric limits. 1e10 is whole but too large for the int32_t weight, 2e308
  // exceeds the largest double, and 19999999999999999992 is reported as 20000000000000000000
  // because that is the nearest double. A repeated key is refused rather than letting the last one
  // win.
  const Case cases[] = {
      {bankWith(R"({"sound": "ping", "weight": [0, 127.5]})"), "",
       "data/audio/bank.json: cues.ping.sounds[0]: field weight[1] must be a whole number"},
      {bankWith(R"({"sound": "ping", "weight": [1e10, 255]})"), "",
       "data/audio/bank.json: cues.ping.sounds[0]: field weight[0] is 10000000000, out of range"},
      {bankWith(R"({"sound": "ping", "weight": [0]})"), "",
       "data/audio/bank.json: cues.ping.sounds[0]: field weight must hold two whole numbers"},
      {bankWith(R"({"sound": 7})"), "", "data/audio/bank.json: cues.ping.sounds[0]: field sound must be a text"},
      // A record where a list belongs, and a text where a record does.
      {bankWith("", "cues", R"({"ping": {"sounds": {"0": {"sound": "ping"}}}})"), "",
       "data/audio/bank.json: cues.ping: field sounds must be a list"},
      {bankWith("", "cues", R"({"ping": "ping"})"), "", "data/audio/bank.json: cues: field ping must be a record"},
      {bankWith("", "cues", R"([{"sounds": []}])"), "", "data/audio/bank.json: field cues must be a record"},
      {bankWith("", "cues", R"({"ping": {"sounds": [], "variationType": 2.5}})"), "",
       "data/audio/bank.json: cues.ping: field variationType must be a whole number"},
      {bankWith("", "cues", R"({"ping": {"sounds": []}, "ping": {"sounds": []}})"), "",
       R"(data/audio/bank.json: the key "ping" appears twice in cues)"},
      {bankWith("", "sounds", R"({"ping": {"pitchVariation": [100]}})"), "",
       "data/audio/bank.json: sounds.ping: field pitchVariation must hold two numbers"},
      {bankWith("", "sounds", R"({"ping": {"volume_db": 2e308}})"), "",
       "data/audio/bank.json: sounds.ping: field volume_db is out of range"},
      {bankWith("", "sounds", R"({"ping": {"waves": ["ping", 3]}})"), "",
       "data/audio/bank.json: sounds.ping: field waves[1] must be a text"},
      {bankWith("", "rpcs", R"({"Volume": {"curves": [{"parameter": "0", "points": [[0, 1], [2, "x"]]}]}})"), "",
       "data/audio/bank.json: rpcs.Volume.curves[0]: field points[1][1] must be a number"},
      {bankWith("", "categories", R"({"Global": {"parent": null}})"), "",
       "data/audio/bank.json: categories.Global: field volume_db is missing"},
      {bankWith("", "waves", R"({"ping": ["ping.wav"]})"), "",
       "data/audio/bank.json: waves: field ping must be a text"},
      {bankWith(""), R"({"ping.wav": {"frames": 19999999999999999992, "rate": 44100}})",
       "data/audio/files.json: ping.wav: field frames is 20000000000000000000, out of range"},
      {bankWith(""), R"({"ping.wav": {"frames": 100}})", "data/audio/files.json: ping.wav: field rate is missing"},
      {bankWith(""), "[]", "data/audio/files.json: must be a record"},
  };
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.bank, c.files), c.error) << c.bank << c.files;

  // The fixture itself reads, with the defaults of what it leaves out.
  auto bank = audio::parseSoundBank(bankWith(R"({"sound": "ping", "weight": [3, 200]})", "sounds", R"({"ping": {}})"),
                                    R"({"ping.wav": {"frames": 9007199254740992, "rate": 44100}})");
  EXPECT_EQ(bank.cues.at("ping").sounds[0].weight, (std::pair<int32_t, int32_t>{3, 200}));
  EXPECT_EQ(bank.cues.at("ping").variationType, 3);
  EXPECT_EQ(bank.sounds.at("ping").volumeDb, -12);
  EXPECT_EQ(bank.sounds.at("ping").category, "Default");
  EXPECT_FALSE(bank.sounds.at("ping").pitchVariation);
  // This is 2^53, the end of the range in which a double holds every whole number exactly. It must
  // come through unchanged, while the far larger count in the table above is refused.
  EXPECT_EQ(bank.files.at("ping.wav").frames, 9007199254740992);
}

}  // namespace
