/*
 * Drives the eSpeak NG library through the Backend interface. The library is global to the
 * process, so a shared flag admits one open backend at a time: initialize() claims it and that
 * backend's destructor gives it back. With a samples function in the options, audio goes through
 * onSynth to that function; without one, the library plays the sound itself. Call initialize()
 * before speaking or changing voice and parameters.
 */
#include "speech/linux/espeak_backend.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace speech::linuxos {
namespace {

// The library calls back with no context of ours: the one open backend's
// sample sink lives here.
std::function<void(const short*, int)>* activeSink = nullptr;
std::atomic<bool> inUse{false};

int onSynth(short* samples, int count, espeak_EVENT*) {
  // The library also calls with null samples to mark the end of synthesis, which is not passed on.
  // Returning 0 lets synthesis continue.
  if (activeSink && samples && count > 0) (*activeSink)(samples, count);
  return 0;
}

Status check(espeak_ERROR error, const char* what) {
  if (error == EE_OK) return Status::ok();
  return Status::fail(std::string(what) + (error == EE_BUFFER_FULL ? ": the buffer is full" : ": eSpeak NG failed"));
}

// eSpeak NG gives each language with a priority byte before it; the first
// is the voice's main language.
std::string firstLanguage(const char* languages) {
  if (languages == nullptr || languages[0] == '\0') return "";
  // The bytes 5, 'e', 'n', 0 give "en".
  return std::string(languages + 1);
}

class EspeakBackend : public Backend {
 public:
  explicit EspeakBackend(EspeakOptions options) : options_(std::move(options)) {}
  ~EspeakBackend() override {
    // A backend whose initialize() was refused must not shut down the library that another one is
    // using.
    if (!open_) return;
    espeak_Cancel();
    espeak_Terminate();
    activeSink = nullptr;
    // Released last: another backend may start the library as soon as this clears, so it must be
    // terminated by then.
    inUse = false;
  }

  uint32_t features() override {
    return feature::kAvailable | feature::kIsSpeaking | feature::kStop | feature::kVolume | feature::kRate |
           feature::kPitch | feature::kCurrentVoice | feature::kSetVoice;
  }

  Status initialize() override {
    // The exchange tests and claims in one step, so of two threads only one gets through. A
    // refusal leaves the flag set, as it belongs to the open backend.
    if (inUse.exchange(true)) return Status::fail("eSpeak NG is already in use");
    bool retrieval = static_cast<bool>(options_.samples);
    int rate = espeak_Initialize(retrieval ? AUDIO_OUTPUT_SYNCHRONOUS : AUDIO_OUTPUT_PLAYBACK, 0, nullptr, 0);
    // Success returns the sample rate, so zero or less is a failure and the claim is handed back.
    if (rate <= 0) {
      inUse = false;
      return Status::fail("eSpeak NG did not start");
    }
    espeak_VOICE* current = espeak_GetCurrentVoice();
    if (current == nullptr || current->name == nullptr) espeak_SetVoiceByName("en");
    if (retrieval) {
      // Points into this object, which therefore must stay at its address while open; the
      // factory's unique_ptr sees to that.
      activeSink = &options_.samples;
      espeak_SetSynthCallback(onSynth);
    }
    open_ = true;
    return Status::ok();
  }

  Result<std::string> name() override { return Result<std::string>::of("eSpeak NG"); }

  Status speak(const std::string& text, bool interrupt) override {
    if (!open_) return Status::fail("eSpeak NG is not started");
    if (interrupt) espeak_Cancel();
    // The size counts the terminating zero, hence the + 1. In synchronous mode the call returns
    // once the samples have been delivered.
    return check(espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr),
                 "speak");
  }
  Status output(const std::string& text, bool interrupt) override { return speak(text, interrupt); }
  Status stop() override { return check(espeak_Cancel(), "stop"); }
  Result<bool> isSpeaking() override { return Result<bool>::of(espeak_IsPlaying() != 0); }

  // 0..1 onto eSpeak NG's own ranges: 80 to 450 words a minute, pitch 0 to
  // 100, volume 0 to 100 (its normal level).
  Status setRate(double v) override {
    // 0.5 gives 80 + 0.5 * 370 = 265 words a minute, and 1.7 is clamped to 1 and gives 450. The
    // final 0 makes the value absolute rather than relative to the current one.
    return check(espeak_SetParameter(espeakRATE, static_cast<int>(std::lround(80 + std::clamp(v, 0.0, 1.0) * 370)), 0), "rate");
  }
  Status setPitch(double v) override {
    return check(espeak_SetParameter(espeakPITCH, static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 100)), 0), "pitch");
  }
  Status setVolume(double v) override {
    return check(espeak_SetParameter(espeakVOLUME, static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 100)), 0), "volume");
  }
  // Nothing to do: voices() asks the library afresh each time, and features() does not offer a
  // refresh.
  Status refreshVoices() override { return Status::ok(); }

  Result<std::vector<LibraryVoice>> voices() override {
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    if (list == nullptr) return Result<std::vector<LibraryVoice>>::fail("eSpeak NG listed no voices");
    std::vector<LibraryVoice> out;
    for (const espeak_VOICE** v = list; *v != nullptr; ++v) {
      // The name also serves as the id, because setVoice() passes the id to a lookup by name. A
      // null name becomes an empty text.
      out.push_back({(*v)->name ? (*v)->name : "", firstLanguage((*v)->languages),
                     (*v)->name ? (*v)->name : ""});
    }
    return Result<std::vector<LibraryVoice>>::of(std::move(out));
  }

  Result<LibraryVoice> currentVoice() override {
    espeak_VOICE* voice = espeak_GetCurrentVoice();
    if (voice == nullptr || voice->name == nullptr) return Result<LibraryVoice>::fail("no current voice");
    return Result<LibraryVoice>::of({voice->name, firstLanguage(voice->languages), voice->name});
  }

  Status setVoice(const LibraryVoice& voice) override {
    return check(espeak_SetVoiceByName(voice.id.c_str()), "voice");
  }

 private:
  EspeakOptions options_;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<Backend> makeEspeakBackend(EspeakOptions options) {
  return std::make_unique<EspeakBackend>(std::move(options));
}

}  // namespace speech::linuxos
