/*
 * Runs a queue of utterances held in one shared Synth. Speaking appends an entry, and nextTurn
 * schedules the start or failure of the first queued one when nothing speaks. start marks it
 * speaking and may schedule its end; finish records the outcome, tells the handlers and passes the
 * turn on. Entries stay until a reset, so an index keeps naming the same utterance in timers and
 * in calls made by hand.
 */
#include "page/sim/speech.h"

#include <map>

#include "page/sim/loop.h"

namespace page {
namespace {

struct Entry {
  sim::SimUtterance view;
  UtteranceHandlers handlers;
  int32_t timer = 0;
};

struct Synth {
  bool available = true;
  std::vector<SpeechVoice> voices;
  sim::SynthScript script;
  std::vector<Entry> entries;
  std::vector<sim::SimUtterance> views;  // mirrors entries for readers
  int cancels = 0;
  int32_t nextListener = 1;
  std::map<int32_t, std::function<void()>> listeners;
};

Synth& synth() {
  static Synth s;
  return s;
}

// Must follow each change to an entry's view, because utterances() hands out the copies and not
// the entries.
void sync(size_t i) { synth().views.at(i) = synth().entries.at(i).view; }

// A timer of 0 means none is pending, so dropping twice does no harm.
void dropTimer(Entry& e) {
  if (e.timer) sim::detail::cancel(e.timer);
  e.timer = 0;
}

bool busy() {
  for (auto& e : synth().entries)
    if (e.view.state == "speaking") return true;
  return false;
}

void nextTurn();

void finish(size_t i, const std::string& error) {
  Entry& e = synth().entries.at(i);
  dropTimer(e);
  e.view.state = error.empty() ? "ended" : "failed";
  e.view.error = error;
  sync(i);
  // Copied because a handler may speak again, and the growing vector would then leave e dangling.
  auto handlers = e.handlers;
  if (error.empty()) {
    if (handlers.onEnd) handlers.onEnd();
  } else if (handlers.onError) {
    handlers.onError(error);
  }
  nextTurn();
}

void start(size_t i) {
  Entry& e = synth().entries.at(i);
  dropTimer(e);
  e.view.state = "speaking";
  sync(i);
  // With the default script the end comes 100 ms after the start. The timer clears its own id
  // first, so that finish does not cancel a timer that has already fired.
  if (auto end = synth().script.endAfterMs)
    e.timer = sim::detail::schedule([i] { synth().entries.at(i).timer = 0, finish(i, ""); }, *end);
  auto onStart = e.handlers.onStart;
  if (onStart) onStart();
}

// Gives the first queued utterance its turn when nothing speaks.
void nextTurn() {
  if (busy()) return;
  auto& entries = synth().entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    if (e.view.state != "queued") continue;
    if (e.timer) return;  // its turn is already scheduled
    const auto& script = synth().script;
    // A scripted failure wins over a start and uses the same delay, or 0 ms when there is none.
    // With neither set, the utterance stays queued and holds back those behind it until it is
    // driven by hand or cancelled.
    if (script.failWith) {
      std::string error = *script.failWith;
      e.timer = sim::detail::schedule([i, error] { synth().entries.at(i).timer = 0, finish(i, error); },
                                      script.startAfterMs.value_or(0));
    } else if (script.startAfterMs) {
      e.timer = sim::detail::schedule([i] { synth().entries.at(i).timer = 0, start(i); }, *script.startAfterMs);
    }
    return;
  }
}

}  // namespace

bool hasSpeechSynthesis() { return synth().available; }

std::vector<SpeechVoice> speechVoices() { return synth().available ? synth().voices : std::vector<SpeechVoice>{}; }

void speakUtterance(const UtteranceRequest& request, UtteranceHandlers handlers) {
  if (!synth().available) return;
  Entry e;
  e.view.request = request;
  if (request.voiceName)
    for (const auto& v : synth().voices)
      if (v.name == *request.voiceName) {
        e.view.voice = v.name;
        break;
      }
  e.handlers = std::move(handlers);
  synth().entries.push_back(std::move(e));
  synth().views.push_back(synth().entries.back().view);
  nextTurn();
}

void cancelSpeech() {
  if (!synth().available) return;
  synth().cancels += 1;
  auto& entries = synth().entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = entries[i];
    if (e.view.state != "queued" && e.view.state != "speaking") continue;
    dropTimer(e);
    // Read before the state is overwritten, as the state decides which code is reported.
    std::string error = e.view.state == "speaking" ? "interrupted" : "canceled";
    e.view.state = "failed";
    e.view.error = error;
    sync(i);
    auto onError = e.handlers.onError;
    // The state changes at once, but the handler hears of it from a later timer.
    if (onError) sim::detail::schedule([onError, error] { onError(error); }, 0);
  }
}

int32_t addVoicesChangedListener(std::function<void()> fn) {
  if (!synth().available) return 0;
  int32_t token = synth().nextListener++;
  synth().listeners.emplace(token, std::move(fn));
  return token;
}

void removeVoicesChangedListener(int32_t token) { synth().listeners.erase(token); }

namespace sim {

void setSpeechSynthesis(bool available) { synth().available = available; }

void setSpeechVoices(std::vector<SpeechVoice> voices) {
  synth().voices = std::move(voices);
  detail::schedule(
      [] {
        // The copy lets listeners come and go during the round; the count check skips one that an
        // earlier listener has removed.
        auto listeners = synth().listeners;  // a listener may remove itself
        for (auto& [token, fn] : listeners)
          if (synth().listeners.count(token)) fn();
      },
      0);
}

void setSynthScript(SynthScript script) { synth().script = std::move(script); }

const std::vector<SimUtterance>& utterances() { return synth().views; }
int speechCancelCount() { return synth().cancels; }

void startUtterance(size_t index) { start(index); }
void endUtterance(size_t index) { finish(index, ""); }
void failUtterance(size_t index, const std::string& error) { finish(index, error); }

namespace detail {
void resetSpeech() { synth() = Synth{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
