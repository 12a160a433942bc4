// The files the sound maker rendered: every cue with a file has it, every
// file decodes to the length its record gives, loops run on without a
// jump, and the music tracks are there and decode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "audio/sound_bank.h"
#include "codec.h"
#include "music.h"
#include "synth.h"

namespace {

namespace fs = std::filesystem;
const fs::path kAssets = AV_MADE_ASSETS;

std::string oggName(const std::string& wavFile) { return wavFile.substr(0, wavFile.size() - 4) + ".ogg"; }

// A step between neighbouring samples that the sound itself makes often:
// the 99.9th percentile of all steps.
float usualStep(const std::vector<float>& s, int channels) {
  std::vector<float> steps;
  for (size_t i = static_cast<size_t>(channels); i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - static_cast<size_t>(channels)]));
  std::sort(steps.begin(), steps.end());
  return steps.empty() ? 0 : steps[steps.size() * 999 / 1000];
}

float wrap(const std::vector<float>& s, int channels) {
  float worst = 0;
  for (int ch = 0; ch < channels; ++ch)
    worst = std::max(worst, std::fabs(s[static_cast<size_t>(ch)] - s[s.size() - static_cast<size_t>(channels - ch)]));
  return worst;
}

TEST(SoundFiles, EveryRecordHasItsFileAndItDecodesToTheRecordedLength) {
  const auto& bank = audio::soundBank();
  ASSERT_FALSE(bank.files.empty());
  std::set<std::string> expected;
  for (const auto& [file, record] : bank.files) {
    fs::path path = kAssets / "audio/sounds" / oggName(file);
    expected.insert(path.filename().string());
    ASSERT_TRUE(fs::exists(path)) << path;
    soundmaker::Pcm pcm = soundmaker::decodeOgg(path.string());
    EXPECT_EQ(pcm.channels, 1) << file;
    EXPECT_EQ(pcm.rate, record.rate) << file;
    EXPECT_EQ(pcm.frames(), record.frames) << file;
    float peak = 0;
    for (float v : pcm.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f) << file << " is nearly silent";
  }
  for (const auto& entry : fs::directory_iterator(kAssets / "audio/sounds"))
    EXPECT_TRUE(expected.count(entry.path().filename().string())) << "stray file " << entry.path();
}

TEST(SoundFiles, LoopingSoundsRunFromTheirEndIntoTheirStartWithoutAJump) {
  const auto& bank = audio::soundBank();
  int loops = 0;
  for (const auto& [name, sound] : bank.sounds) {
    if (!sound.loop) continue;
    for (const auto& wave : sound.waves) {
      const std::string& file = bank.waves.at(wave);
      if (!bank.files.contains(file)) continue;  // the town ambience has no file
      ++loops;
      auto pcm = soundmaker::decodeOgg((kAssets / "audio/sounds" / oggName(file)).string());
      EXPECT_LE(wrap(pcm.samples, 1), 2 * usualStep(pcm.samples, 1)) << file;
    }
  }
  EXPECT_EQ(loops, 3);
}

TEST(SoundFiles, MusicTracksDecodeAndTheTownThemeStaysAbsent) {
  const char* tracks[] = {"Intro", "title", "BattleMusic1", "MusicFiddleLoop", "UpperDungeon", "DramaticBattle",
                          "crestum", "MainTheme", "TheBattle", "triumph", "ImportantCombat"};
  for (const char* name : tracks) {
    fs::path path = kAssets / "audio/music" / (std::string(name) + ".mp3");
    ASSERT_TRUE(fs::exists(path)) << path;
    auto pcm = soundmaker::decodeMp3(path.string());
    EXPECT_EQ(pcm.channels, 2) << name;
    EXPECT_EQ(pcm.rate, 44100) << name;
    EXPECT_GT(pcm.frames(), 20 * 44100) << name;
  }
  EXPECT_FALSE(fs::exists(kAssets / "audio/music/TownTheme.mp3"));
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(kAssets / "audio/music")) ++count;
  EXPECT_EQ(count, 11u);
}

// A score whose last chord rings past the end: folded over the start, the
// track runs on from its last sample into its first.
TEST(SoundMaker, MusicLoopsWithoutAJump) {
  auto score = nlohmann::ordered_json::parse(R"({
    "tempo": 120, "form": ["A"], "reverb": 0.4,
    "sections": {"A": {"chords": "C G", "lead": "E5:2 G5:2 | D5:4"}},
    "parts": {"pad": {"role": "harmony", "instrument": "strings", "gain": 0.3},
              "lead": {"role": "lead", "instrument": "flute", "gain": 0.3},
              "bass": {"role": "bass", "instrument": "bass", "gain": 0.3, "pattern": "1:4"}}})");
  auto pcm = soundmaker::renderTrack("fixture", score);
  ASSERT_EQ(pcm.frames(), 4 * 44100);  // two bars of four beats at 120 per minute
  EXPECT_LE(wrap(pcm.samples, 2), 2 * usualStep(pcm.samples, 2));
  EXPECT_GT(wrap(pcm.samples, 2), 0);  // the tail really crosses the seam
}

TEST(SoundMaker, LoopRecipesFoldTheirTailAndShortSoundsAreTrimmed) {
  auto loop = nlohmann::json::parse(R"({"length": 1, "loop": true, "crossfade": 0.3,
    "layers": [{"type": "noise", "color": "pink", "dur": 1.5, "attack": 0.01, "gain": 0.5}]})");
  auto s = soundmaker::renderRecipe(loop, 1);
  ASSERT_EQ(s.size(), 44100u);
  EXPECT_LE(soundmaker::wrapStep(s), 2 * usualStep(s, 1));
  // Takes of one recipe differ; the same take renders the same samples.
  auto shot = nlohmann::json::parse(R"({"length": 0.2,
    "layers": [{"type": "tone", "freq": 440, "dur": 0.2, "decay": 0.05}]})");
  EXPECT_EQ(soundmaker::renderRecipe(shot, 2), soundmaker::renderRecipe(shot, 2));
  EXPECT_NE(soundmaker::renderRecipe(shot, 1), soundmaker::renderRecipe(shot, 2));
  EXPECT_THROW(soundmaker::renderRecipe(nlohmann::json::parse(R"({"layers": [{"type": "kazoo"}]})"), 1),
               std::runtime_error);
}

}  // namespace
