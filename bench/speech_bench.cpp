// Speech on the simulated page: the time from speak to the backend's call
// with nothing or 10,000 lines queued, and the cost of queueing and
// dropping 10,000 lines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "page/sim/sim.h"
#include "page/sim/speech.h"
#include "speech/speech_manager.h"

namespace {

struct Stage {
  std::unique_ptr<speech::SpeechManager> manager;
  explicit Stage(speech::SpeechMode mode) {
    page::sim::reset();
    manager = std::make_unique<speech::SpeechManager>();
    manager->attach(page::sim::addElement("live"), page::sim::addElement("transcript", "section"));
    manager->settings.mode = mode;
  }
  ~Stage() { page::sim::reset(); }
};

void fill(speech::SpeechManager& m, int lines) {
  for (int i = 0; i < lines; ++i) m.speak("queued line number " + std::to_string(i));
}

// An interrupting line: through the live region it reaches the backend
// within the call; through the synthesizer after one timer turn (the gate
// that lets the page's cancel settle), which here also unwinds every
// dropped line, so that figure is an upper bound.
void BM_SpeakToBackend(benchmark::State& state) {
  auto mode = state.range(1) ? speech::SpeechMode::Synth : speech::SpeechMode::ScreenReader;
  const int queued = static_cast<int>(state.range(0));
  speech::SpeakOptions interrupt;
  interrupt.interrupt = true;
  std::unique_ptr<Stage> stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage = std::make_unique<Stage>(mode);
    fill(*stage->manager, queued);
    state.ResumeTiming();
    stage->manager->speak("Now this.", interrupt);
    if (mode == speech::SpeechMode::Synth) page::sim::runPending();
    state.PauseTiming();
    bool reached = mode == speech::SpeechMode::Synth
                       ? !page::sim::utterances().empty() && page::sim::utterances().back().request.text == "Now this."
                       : stage->manager->liveRegion().waiting() == 1;
    if (!reached) state.SkipWithError("the line did not reach the backend at once");
    stage.reset();  // the stale lines are dropped outside the timing
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SpeakToBackend)->ArgsProduct({{0, 10000}, {0, 1}})->ArgNames({"queued", "synth"})->Iterations(300);

// Queueing 10,000 lines (history, transcript, listeners, the chain) and
// dropping them all with one cancel, until every stale job has unwound.
void BM_QueueAndDrop10000(benchmark::State& state) {
  std::unique_ptr<Stage> stage;
  for (auto _ : state) {
    state.PauseTiming();
    stage = std::make_unique<Stage>(speech::SpeechMode::ScreenReader);
    state.ResumeTiming();
    fill(*stage->manager, 10000);
    stage->manager->cancel();
    page::sim::runPending();
    state.PauseTiming();
    if (stage->manager->speaking()) state.SkipWithError("stale lines still pending");
    stage.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_QueueAndDrop10000)->Unit(benchmark::kMillisecond);

}  // namespace
