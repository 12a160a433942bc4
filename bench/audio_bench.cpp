// The cue engine's costs on the simulated page, and the size of the
// rendered sound and music files (reported as counters).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "audio/sound_engine.h"
#include "page/sim/audio.h"
#include "page/sim/sim.h"

namespace {

uint64_t folderBytes(const std::filesystem::path& folder) {
  uint64_t total = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file()) total += entry.file_size();
  return total;
}

// Starting a cue whose file is loaded: from the call to the source being
// scheduled (all cue files together should stay under 4 MB, music under
// 12 MB; starting a cue under 1 ms).
void BM_StartLoadedCue(benchmark::State& state) {
  page::sim::reset();
  page::sim::setAudioFile("audio/sounds/ping.ogg", 0.3);
  audio::SoundEngine engine(audio::soundBank(), [] { return 0.5; });
  engine.unlock();
  engine.play("ping");
  page::sim::advance(20);
  for (auto _ : state) {
    auto instance = engine.play("ping");
    benchmark::DoNotOptimize(instance);
    instance->stop();
  }
  std::filesystem::path assets = AV_MADE_ASSETS;
  state.counters["sound_MB"] = static_cast<double>(folderBytes(assets / "audio/sounds")) / 1e6;
  state.counters["music_MB"] = static_cast<double>(folderBytes(assets / "audio/music")) / 1e6;
  page::sim::reset();
}
BENCHMARK(BM_StartLoadedCue);

void BM_GainAndRate(benchmark::State& state) {
  audio::SoundEngine engine(audio::soundBank(), [] { return 0.5; });
  audio::CueOptions opts;
  opts.volume = 81;
  opts.sizePitch = 1.3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine.computeGain("dogbark1", opts));
    benchmark::DoNotOptimize(engine.computeRate("dogbark1", opts));
  }
}
BENCHMARK(BM_GainAndRate);

}  // namespace
