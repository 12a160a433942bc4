/*
 * Speaks a message as one or more utterances of the page and settles its signal once: when the
 * last piece ends, an error arrives, a timer gives up or it is skipped or cancelled. Each message
 * has an entry in waits_, and its removal by finish() keeps late page events from settling it
 * again. A message that failed or was given up before it started raises unheard_, which the
 * manager compares to route it elsewhere. After the page's speech is cancelled, ready() gives a
 * new gate, so the next message waits for a later turn.
 */
#include "speech/web_speech.h"

#include <algorithm>
#include <cmath>

#include "page/console.h"
#include "page/speech.h"

namespace speech {
namespace {

// NaN becomes 0 whatever the bounds: a normal rate and pitch, but a silent volume.
double clampTo(double v, double lo, double hi) { return std::isnan(v) ? 0 : std::clamp(v, lo, hi); }

// Splits at white space where it can, never inside a UTF-8 sequence.
std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  while (text.size() - from > WebSpeech::kMaxUtteranceBytes) {
    size_t cut = from + WebSpeech::kMaxUtteranceBytes;
    // Searching up to cut - 1 keeps the space within the piece's 8000 bytes: with the last space
    // at 7990, the first piece is 7991 bytes long.
    size_t space = text.find_last_of(" \t\n", cut - 1);
    if (space != std::string::npos && space > from) {
      cut = space + 1;
    } else {
      while (cut > from && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      if (cut == from) cut = from + WebSpeech::kMaxUtteranceBytes;
    }
    out.push_back(text.substr(from, cut - from));
    from = cut;
  }
  out.push_back(text.substr(from));
  return out;
}

// Errors that come from our own cancelling, not from the synthesizer.
bool cancelledByUs(const std::string& error) { return error == "interrupted" || error == "canceled"; }

}  // namespace

double utteranceRate(double rate) {
  double r = clampTo(rate, -10, 10);
  // Slow rates are the reciprocal of fast ones: 10 gives 2.5, -10 gives 1 / 2.5 = 0.4.
  return r >= 0 ? 1 + 0.15 * r : 1 / (1 + 0.15 * -r);
}
double utterancePitch(double pitch) { return 1 + 0.1 * clampTo(pitch, -10, 10); }
double utteranceVolume(double volume) { return clampTo(volume / 100, 0, 1); }

WebSpeech::WebSpeech(std::function<void()> onStatus) : onStatus_(std::move(onStatus)) {}

WebSpeech::~WebSpeech() {
  *alive_ = false;
  if (watchdog_) page::clearTimeout(*watchdog_);
  for (auto& [id, wait] : waits_) page::clearTimeout(wait.deadline);
}

bool WebSpeech::available() const { return page::hasSpeechSynthesis(); }

core::Signal WebSpeech::speak(const std::string& text, const SpeechSettings& settings) {
  if (!available()) return core::Signal::settledNow();
  uint64_t id = nextId_++;
  auto parts = pieces(speakableText(text));
  Wait& wait = waits_[id];
  wait.piecesLeft = static_cast<int>(parts.size());
  core::Signal done = wait.done;
  current_ = id;
  std::weak_ptr<bool> alive = alive_;
  // One word at wait 1 is estimated at 300 ms and given up after 4 x 300 + 5000 = 6200 ms. The
  // least is 5480 ms, so with a voice neither confirmed nor broken the 4000 ms watchdog fires
  // first.
  double estimate = estimateSpeechMs(text, settings);
  // An utterance that never ends (or, once the voice has spoken, never
  // starts) must not hold the queue: it is given up after this long.
  wait.deadline = page::setTimeout(
      [this, alive, id] {
        if (alive.expired()) return;
        auto it = waits_.find(id);
        if (it == waits_.end()) return;
        it->second.deadline = 0;
        // A message that had started was at least partly heard, so it is not counted and the
        // manager does not repeat it.
        if (!it->second.started) ++unheard_;
        // Both calls come before finish(), which lets the next message go: it then meets the new
        // gate instead of this cancel.
        page::cancelSpeech();
        renewGate();
        finish(id);
      },
      4 * estimate + 5000);
  for (auto& part : parts) {
    page::UtteranceRequest request;
    request.text = std::move(part);
    request.rate = utteranceRate(settings.rate);
    request.pitch = utterancePitch(settings.pitch);
    request.volume = utteranceVolume(settings.volume);
    request.voiceName = settings.voiceName;
    page::UtteranceHandlers handlers;
    handlers.onStart = [this, alive, id] {
      if (!alive.expired()) onStarted(id);
    };
    handlers.onEnd = [this, alive, id] {
      if (alive.expired()) return;
      auto it = waits_.find(id);
      if (it != waits_.end() && --it->second.piecesLeft <= 0) finish(id);
    };
    handlers.onError = [this, alive, id](const std::string& error) {
      if (!alive.expired()) onError(id, error);
    };
    page::speakUtterance(request, std::move(handlers));
  }
  armWatchdog();
  return done;
}

void WebSpeech::onStarted(uint64_t id) {
  if (watchdog_) {
    page::clearTimeout(*watchdog_);
    watchdog_.reset();
  }
  // A start for a message already given up still confirms the voice, and pageBackend() can use it
  // again.
  auto it = waits_.find(id);
  if (it != waits_.end()) it->second.started = true;
  confirmed_ = true;
  unresponsive_ = false;
  if (onStatus_) onStatus_();
}

void WebSpeech::onError(uint64_t id, const std::string& error) {
  auto it = waits_.find(id);
  bool waiting = it != waits_.end();
  bool started = waiting && it->second.started;
  int piecesLeft = waiting ? it->second.piecesLeft : 0;
  if (!cancelledByUs(error)) {
    if (waiting && !started) ++unheard_;
    // A page that refuses to speak before the player has interacted with
    // it is not a broken synthesizer: the next message may well be heard.
    if (error != "not-allowed") fail(error);
    if (piecesLeft > 1) {
      // The rest of this message would still be queued behind it.
      page::cancelSpeech();
      renewGate();
    }
  }
  finish(id);
}

void WebSpeech::fail(const std::string& error) {
  // The first error is kept and reported once; later ones change nothing.
  if (broken_) return;
  broken_ = true;
  error_ = error;
  page::consoleWarn("Speech synthesis failed: " + error);
  if (onStatus_) onStatus_();
}

void WebSpeech::armWatchdog() {
  if (confirmed_ || broken_ || watchdog_) return;
  std::weak_ptr<bool> alive = alive_;
  watchdog_ = page::setTimeout(
      [this, alive] {
        if (alive.expired()) return;
        watchdog_.reset();
        if (confirmed_ || broken_) return;
        // The page's speech is not cancelled here: if the utterance starts late after all,
        // onStarted() clears this flag.
        unresponsive_ = true;
        page::consoleWarn(
            "Speech synthesis queued but never started; the browser may need a restart after installing "
            "voices.");
        // The message that never started is released, so the queue goes on
        // (through the live region while the voice stays silent).
        if (current_) {
          auto it = waits_.find(*current_);
          if (it != waits_.end() && !it->second.started) {
            ++unheard_;
            finish(*current_);
          }
        }
        if (onStatus_) onStatus_();
      },
      kWatchdogMs);
}

void WebSpeech::finish(uint64_t id) {
  auto it = waits_.find(id);
  if (it == waits_.end()) return;
  if (it->second.deadline) page::clearTimeout(it->second.deadline);
  // Copied, and the entry erased, before settling, so code that wakes up finds the message gone.
  core::Signal done = it->second.done;
  waits_.erase(it);
  if (current_ == id) current_.reset();
  done.settle();
}

void WebSpeech::renewGate() {
  core::Signal gate;
  gate_ = gate;
  // The timer holds the gate and not this object, so it can settle even after the backend is gone.
  page::setTimeout([gate] { gate.settle(); }, 0);
}

bool WebSpeech::skip() {
  if (!current_) return false;
  renewGate();
  page::cancelSpeech();
  finish(*current_);
  return true;
}

void WebSpeech::cancel() {
  while (!waits_.empty()) finish(waits_.begin()->first);
  // Done even when no message was waiting, as an utterance released by the watchdog may still be
  // queued in the page.
  if (available()) {
    page::cancelSpeech();
    renewGate();
  }
}

StatusLine WebSpeech::status(const SpeechSettings& settings) {
  // The order matters: trouble is reported ahead of normal states, so a confirmed voice that has
  // since broken shows the failure.
  if (!available()) return {"speech.status.noSynth"};
  if (broken_) return {"speech.status.synthFailed", "error", error_.value_or("")};
  if (unresponsive_) return {"speech.status.unresponsive"};
  auto voices = voiceList();
  if (confirmed_) {
    if (settings.voiceName) return {"speech.status.speakingWith", "voice", *settings.voiceName};
    if (!voices.empty()) return {"speech.status.speakingWithBrowserDefault"};
    return {"speech.status.speakingWithSystemVoice"};
  }
  if (!voices.empty()) return {"speech.status.voicesAvailable", "count", static_cast<double>(voices.size())};
  return {"speech.status.waiting"};
}

std::vector<Voice> WebSpeech::voiceList() {
  std::vector<Voice> out;
  if (!available()) return out;
  for (const auto& v : page::speechVoices())
    if (v.localService) out.push_back({v.name, v.lang, true});
  return out;
}

}  // namespace speech
