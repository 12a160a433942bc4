/*
 * Runs the speech thread: it takes requests from a channel one at a time, carries them out on a
 * chosen backend and answers each through its promise. Service keeps one slot for a screen reader
 * and one for a system voice, fills them when first needed and refills them after a failure or an
 * availability change. Backends are used from this thread alone; the library's notice only sets an
 * atomic flag. If the library cannot start, a fallback loop still answers requests, with empty
 * results.
 */
#include "speech/service.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <type_traits>

#include "log/log.h"

namespace speech {
namespace {

constexpr const char* kModule = "ambervault_lib::speech";

// set_value throws when the promise already holds an answer. Catching that here keeps one bad
// reply from ending the speech thread.
template <class T>
void answer(std::promise<T>& reply, T value) {
  try {
    reply.set_value(std::move(value));
  } catch (const std::future_error&) {
    // Nobody waits any more; the answer is dropped.
  }
}
void answer(std::promise<void>& reply) {
  try {
    reply.set_value();
  } catch (const std::future_error&) {
  }
}

struct BackendSlot {
  std::unique_ptr<Backend> backend;
  std::string name;
  uint32_t features = 0;
  // The voice in use when the backend was picked, restored when a request names none.
  std::optional<LibraryVoice> defaultVoice;
  // The last voicing sent to this backend. It goes away with the slot, so a new backend gets the
  // full settings again.
  std::optional<Voicing> applied;
};

struct SlotState {
  std::optional<BackendSlot> slot;
  // True once a search has been made, even one that found nothing, so that an empty slot does not
  // cause a new search on every request.
  bool chosen = false;
};

class Service {
 public:
  Service(Library& library, std::shared_ptr<std::atomic<bool>> availabilityChanged)
      : library_(library), availabilityChanged_(std::move(availabilityChanged)) {}

  // A backend that fails is dropped and the choice is made again once, which may create the same
  // backend afresh. After a second failure the outcome is empty, and the next request starts with
  // a new search.
  SpeakOutcome speakText(const std::string& rawText, const Voicing& voicing, SpeechMode mode) {
    std::string text = cleanSpeechText(rawText);
    for (int attempt = 0; attempt < 2; ++attempt) {
      SlotState* state = choose(mode);
      if (state == nullptr) return {};
      bool screenReader = state == &screenReader_;
      BackendSlot& slot = *state->slot;
      // Screen readers keep their user's own rate, pitch and voice.
      if (!screenReader) applyVoicing(slot, voicing);
      // Interrupt is false on both paths, so new text does not cut off earlier text; stopping is a
      // request of its own.
      Status spoken = (slot.features & feature::kOutput) ? slot.backend->output(text, false)
                                                         : slot.backend->speak(text, false);
      if (!spoken.failed) {
        // Recorded only on success, so isSpeakingNow asks the backend that really took the text.
        lastSpokeThroughScreenReader_ = screenReader;
        return {slot.name, screenReader, (slot.features & feature::kIsSpeaking) != 0};
      }
      hostlog::warn(kModule, slot.name + " did not speak: " + spoken.error);
      state->slot.reset();
      state->chosen = false;
    }
    return {};
  }

  bool isSpeakingNow() {
    SlotState& state = lastSpokeThroughScreenReader_ ? screenReader_ : systemVoice_;
    if (!state.slot || !(state.slot->features & feature::kIsSpeaking)) return false;
    Result<bool> speaking = state.slot->backend->isSpeaking();
    return speaking.value.value_or(false);
  }

  // Both slots are stopped, since text sent earlier through the other one may still be sounding.
  // No backend is chosen just to be stopped.
  void stopAll() {
    for (SlotState* state : {&screenReader_, &systemVoice_}) {
      if (!state->slot || !(state->slot->features & feature::kStop)) continue;
      Status stopped = state->slot->backend->stop();
      if (stopped.failed) hostlog::warn(kModule, state->slot->name + ": stop failed: " + stopped.error);
    }
  }

  // Goes through the same choice as speaking, so this may open a backend, and a screen-reader
  // request may be answered with a system voice.
  SpeechInfo infoFor(SpeechMode mode) {
    SlotState* state = choose(mode);
    if (state == nullptr) return {};
    return {state->slot->name, state == &screenReader_};
  }

  // Lists system voices only, whatever spoke last. An empty list stands both for no backend and
  // for a failed query.
  std::vector<Voice> listVoices() {
    if (!systemVoice_.chosen) chooseSystemVoice();
    if (!systemVoice_.slot) return {};
    BackendSlot& slot = *systemVoice_.slot;
    if (slot.features & feature::kRefreshVoices) {
      Status refreshed = slot.backend->refreshVoices();
      if (refreshed.failed) hostlog::warn(kModule, slot.name + ": refresh_voices failed: " + refreshed.error);
    }
    Result<std::vector<LibraryVoice>> list = slot.backend->voices();
    std::vector<Voice> out;
    if (!list.value) return out;
    for (const auto& v : *list.value) out.push_back({v.name, v.language});
    return out;
  }

  // Uses throwaway backends that are never initialized and leaves both slots alone. A reader that
  // is available but cannot give its name is passed over.
  bool probeScreenReader() {
    std::optional<std::string> found;
    for (BackendId id : screenReaderPriority()) {
      std::unique_ptr<Backend> probe = library_.create(id);
      if (!probe) continue;
      if (probe->features() & feature::kAvailable) {
        Result<std::string> name = probe->name();
        if (name.value) found = *name.value;
      }
      probe.reset();
      if (found) break;
    }
    hostlog::info(kModule, "screen reader at startup: " + found.value_or("none"));
    return found.has_value();
  }

  void freeAll() {
    screenReader_ = {};
    systemVoice_ = {};
  }

 private:
  // The first usable backend of a list; a screen reader must also run.
  std::optional<BackendSlot> pickFirst(const std::vector<BackendId>& list, bool mustRun) {
    // A rejected candidate is destroyed before the next one is created, so two are not open at
    // once during the search.
    for (BackendId id : list) {
      std::unique_ptr<Backend> backend = library_.create(id);
      if (!backend) continue;
      uint32_t features = backend->features();
      // Checked before initialize, so a reader that is not running is not opened at all.
      if (mustRun && !(features & feature::kAvailable)) continue;
      if (backend->initialize().failed) continue;
      BackendSlot slot;
      slot.features = features;
      if (features & feature::kCurrentVoice) {
        Result<LibraryVoice> current = backend->currentVoice();
        if (current.value) slot.defaultVoice = *current.value;
      }
      Result<std::string> name = backend->name();
      slot.name = name.value.value_or("an unnamed backend");
      slot.backend = std::move(backend);
      return slot;
    }
    return std::nullopt;
  }

  void chooseSystemVoice() {
    // The old backend goes before the search starts, because eSpeak NG allows only one open
    // backend at a time.
    systemVoice_.slot.reset();
    systemVoice_.slot = pickFirst(systemVoicePriority(), false);
    systemVoice_.chosen = true;
    if (systemVoice_.slot) hostlog::info(kModule, "speaking with the system voice " + systemVoice_.slot->name);
  }

  SlotState* choose(SpeechMode mode) {
    if (mode == SpeechMode::ScreenReader) {
      // Reading and clearing the flag in one step means a notice that arrives during the search
      // below stays set for the next request.
      if (availabilityChanged_->exchange(false)) screenReader_.chosen = false;
      if (!screenReader_.chosen) {
        screenReader_.slot.reset();
        screenReader_.slot = pickFirst(screenReaderPriority(), true);
        screenReader_.chosen = true;
        if (screenReader_.slot)
          hostlog::info(kModule, "speaking through the screen reader " + screenReader_.slot->name);
      }
      // Without a usable screen reader, control falls through to the system voice.
      if (screenReader_.slot) return &screenReader_;
    }
    if (!systemVoice_.chosen) chooseSystemVoice();
    return systemVoice_.slot ? &systemVoice_ : nullptr;
  }

  void applyVoicing(BackendSlot& slot, const Voicing& wanted) {
    // Repeated requests with the same voicing skip the setters and the voice lookup.
    if (slot.applied && *slot.applied == wanted) return;
    Backend& b = *slot.backend;
    auto report = [&](const char* op, const Status& s) {
      if (s.failed) hostlog::warn(kModule, slot.name + ": " + op + " failed: " + s.error);
    };
    if (slot.features & feature::kRate) report("set_rate", b.setRate(libraryRate(wanted.rate)));
    if (slot.features & feature::kPitch) report("set_pitch", b.setPitch(libraryRate(wanted.pitch)));
    if (slot.features & feature::kVolume) report("set_volume", b.setVolume(libraryVolume(wanted.volume)));
    if (slot.features & feature::kSetVoice) {
      if (wanted.voiceName) {
        Result<std::vector<LibraryVoice>> list = b.voices();
        if (list.value) {
          // The page knows voices by name only, so the name is looked up again here. The first
          // match wins, and an unknown name leaves the voice unchanged.
          auto match = std::find_if(list.value->begin(), list.value->end(),
                                    [&](const LibraryVoice& v) { return v.name == *wanted.voiceName; });
          if (match != list.value->end()) report("set_voice", b.setVoice(*match));
        }
      } else if (slot.defaultVoice) {
        report("set_voice", b.setVoice(*slot.defaultVoice));
      }
    }
    // Recorded whatever the setters answered: a failed setting is not tried
    // again until the request changes.
    slot.applied = wanted;
  }

  Library& library_;
  std::shared_ptr<std::atomic<bool>> availabilityChanged_;
  SlotState screenReader_;
  SlotState systemVoice_;
  bool lastSpokeThroughScreenReader_ = false;
};

// The library did not start: nothing is ever spoken natively.
void fallbackLoop(Receiver<SpeechRequest>& requests) {
  while (auto request = requests.receive()) {
    bool done = false;
    std::visit(
        [&](auto& r) {
          using R = std::decay_t<decltype(r)>;
          // Each request type gets an answer, so a caller waiting on its future is not left
          // hanging.
          if constexpr (std::is_same_v<R, SpeakRequest>) answer(r.reply, SpeakOutcome{});
          else if constexpr (std::is_same_v<R, IsSpeakingRequest>) answer(r.reply, false);
          else if constexpr (std::is_same_v<R, StopRequest>) answer(r.reply);
          else if constexpr (std::is_same_v<R, InfoRequest>) answer(r.reply, SpeechInfo{});
          else if constexpr (std::is_same_v<R, VoicesRequest>) answer(r.reply, std::vector<Voice>{});
          else if constexpr (std::is_same_v<R, ScreenReaderRunningRequest>) answer(r.reply, false);
          else if constexpr (std::is_same_v<R, ShutdownRequest>) {
            answer(r.reply);
            done = true;
          }
        },
        *request);
    if (done) return;
  }
}

}  // namespace

// Maps the page's -10..10 onto 0..1, for pitch as well as rate: -10 gives 0, 0 gives 0.5, 5 gives
// 0.75, and 15 is clamped to 10 and gives 1.
double libraryRate(double pageValue) {
  double v = std::clamp(pageValue, -10.0, 10.0);
  return std::clamp((v + 10.0) / 20.0, 0.0, 1.0);
}

// Maps 0..100 onto 0..1: 50 gives 0.5, and 130 is clamped to 1.
double libraryVolume(double pageValue) { return std::clamp(pageValue / 100.0, 0.0, 1.0); }

// Turns each control byte into one space, so "a\nb" becomes "a b" and the length stays the same. A
// zero byte is replaced too and cannot cut the text short where it is passed on as a C string.
std::string cleanSpeechText(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    // Without the unsigned cast, bytes from 0x80 up could be negative and pass the test below,
    // which would break UTF-8 letters.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) c = ' ';
  }
  return out;
}

void run(Library& library, Receiver<SpeechRequest> requests) {
  // Shared with the notice, which may still be called from the library's thread after this
  // function has returned.
  auto availabilityChanged = std::make_shared<std::atomic<bool>>(false);
  Status started = library.start([flag = availabilityChanged] { flag->store(true); });
  if (started.failed) {
    hostlog::warn(kModule, "the speech library did not start with availability polling: " + started.error);
    // The second try passes no notice. Speech then works, but the flag stays false, so a screen
    // reader that appears later is not picked up through it.
    started = library.start({});
    if (started.failed) {
      hostlog::error(kModule, "the speech library did not start: " + started.error);
      fallbackLoop(requests);
      return;
    }
  }
  Service service(library, availabilityChanged);
  // Backends are released before the library that created them shuts down.
  auto finish = [&] {
    service.freeAll();
    library.shutdown();
  };
  while (auto request = requests.receive()) {
    bool done = false;
    std::visit(
        [&](auto& r) {
          using R = std::decay_t<decltype(r)>;
          if constexpr (std::is_same_v<R, SpeakRequest>) answer(r.reply, service.speakText(r.text, r.voicing, r.mode));
          else if constexpr (std::is_same_v<R, IsSpeakingRequest>) answer(r.reply, service.isSpeakingNow());
          else if constexpr (std::is_same_v<R, StopRequest>) {
            service.stopAll();
            answer(r.reply);
          } else if constexpr (std::is_same_v<R, InfoRequest>) answer(r.reply, service.infoFor(r.mode));
          else if constexpr (std::is_same_v<R, VoicesRequest>) answer(r.reply, service.listVoices());
          else if constexpr (std::is_same_v<R, ScreenReaderRunningRequest>) answer(r.reply, service.probeScreenReader());
          else if constexpr (std::is_same_v<R, ShutdownRequest>) {
            // Answered only after the release, so whoever waits for this reply knows the backends
            // are gone.
            finish();
            answer(r.reply);
            done = true;
          }
        },
        *request);
    if (done) return;
  }
  // Reached when the requests end without a ShutdownRequest; that path returns above, so the
  // release runs once.
  finish();
}

std::optional<Speech> startSpeechThread(std::shared_ptr<Library> library) {
  auto [sender, receiver] = makeChannel<SpeechRequest>();
  try {
    // The thread is detached and holds its own share of the library, which therefore lives until
    // run returns. The lambda is mutable because the receiver is moved out of it.
    std::thread thread([library, receiver = std::move(receiver)]() mutable {
      pthread_setname_np(pthread_self(), "speech");
      run(*library, std::move(receiver));
    });
    thread.detach();
  } catch (const std::system_error&) {
    // The thread could not be created, so there is no handle to send requests through.
    return std::nullopt;
  }
  return Speech{std::move(sender)};
}

}  // namespace speech
