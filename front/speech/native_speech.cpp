/*
 * Speaks through host commands and gives each message a signal that settles once. speak records a
 * wait and detaches run, which plays the line and then finishes it; skip and cancel may finish it
 * sooner, which play notices when its id is gone from waits_. Commands go through call, which
 * links them on chain_, so a stop waits for whatever was queued before it. info_ and mode_ hold
 * the latest known state of the host, and onStatus_ is called after they are updated.
 */
#include "speech/native_speech.h"

#include <cmath>

#include "core/flow.h"
#include "core/host_command.h"
#include "page/host.h"
#include "page/host_traits.h"

using nlohmann::json;

namespace speech {
namespace {

bool isTrue(const json& j) { return j.is_boolean() && j.get<bool>(); }

std::optional<std::string> textAt(const json& j, const char* key) {
  if (!j.is_object()) return std::nullopt;
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool flagAt(const json& j, const char* key) {
  if (!j.is_object()) return false;
  auto it = j.find(key);
  return it != j.end() && isTrue(*it);
}

// An answer of the wrong shape gives no backend and no screen reader rather than an exception.
NativeInfo infoOf(const json& answer) { return {textAt(answer, "backend"), flagAt(answer, "screenReader")}; }

// JSON has no NaN or infinity, and dump would write them as null, so the fallback keeps the field
// a number.
double finiteOr(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

json speakArgs(const std::string& text, const SpeechSettings& settings) {
  json voicing = {{"rate", finiteOr(settings.rate, 0)},
                  {"pitch", finiteOr(settings.pitch, 0)},
                  {"volume", finiteOr(settings.volume, 100)}};
  if (settings.voiceName) voicing["voiceName"] = *settings.voiceName;
  return {{"text", speakableText(text)}, {"mode", std::string(speechModeName(settings.mode))}, {"voicing", voicing}};
}

}  // namespace

std::shared_ptr<NativeSpeech> NativeSpeech::create(std::function<void()> onStatus) {
  return std::make_shared<NativeSpeech>(std::move(onStatus));
}

core::Task<json> NativeSpeech::call(std::string command, json args) {
  // The new tail is put in place before the first suspension, so commands run in the order they
  // reach this point: with A running, B waits for A's signal and C for B's.
  core::Signal previous = chain_;
  core::Signal mine;
  chain_ = mine;
  co_await previous;
  // Texts that are not valid UTF-8 are sent with replacement characters
  // rather than failing to encode.
  std::string text = args.dump(-1, ' ', false, json::error_handler_t::replace);
  json answer;
  try {
    answer = co_await core::hostCommand(std::move(command), std::move(text));
  } catch (...) {
    // The next command waits on this signal; left unsettled, it would hold up the whole chain.
    mine.settle();  // a failing call rejects only itself
    throw;
  }
  mine.settle();
  co_return answer;
}

core::Task<bool> NativeSpeech::start(SpeechMode mode) {
  // Holds the object across the awaits, even if the caller lets go of its pointer.
  auto self = shared_from_this();
  json args = json::object();
  args["mode"] = std::string(speechModeName(mode));
  json answer = co_await call(std::string("speech_info"), args);
  info_ = infoOf(answer);
  mode_ = mode;
  json rows = co_await call(std::string("speech_voices"), json::object());
  voices_.clear();
  if (rows.is_array())
    for (const auto& row : rows)
      if (auto name = textAt(row, "name")) voices_.push_back({*name, textAt(row, "lang").value_or(std::string()), true});
  if (onStatus_) onStatus_();
  co_return info_->backend.has_value();
}

core::Task<bool> NativeSpeech::screenReaderRunning() {
  auto self = shared_from_this();
  json answer = co_await call(std::string("speech_screen_reader_running"), json::object());
  co_return isTrue(answer);
}

bool NativeSpeech::usingVoiceOver() const {
  return page::hostTraits().screenReaderIsVoiceOver && info_ && info_->screenReader;
}

core::Signal NativeSpeech::speak(const std::string& text, const SpeechSettings& settings) {
  uint64_t id = nextId_++;
  core::Signal done;
  // Must come before run is detached, because finished() takes an id missing from waits_ as
  // already over.
  waits_.emplace(id, done);
  // A later speak moves this to the newer line, while the older line keeps its own wait.
  current_ = id;
  core::detach(run(shared_from_this(), id, text, settings));
  return done;
}

// Pointer, text and settings are taken by value, so the coroutine owns them after speak has
// returned.
core::Task<void> NativeSpeech::run(std::shared_ptr<NativeSpeech> self, uint64_t id, std::string text,
                                   SpeechSettings settings) {
  try {
    co_await self->play(id, std::move(text), std::move(settings));
  } catch (...) {
    // A failed call ends the message; the status tells the rest.
  }
  // Does nothing when skip or cancel has already finished this message.
  self->finish(id);
}

core::Task<void> NativeSpeech::play(uint64_t id, std::string text, SpeechSettings settings) {
  json answer;
  bool failed = false;
  try {
    answer = co_await call(std::string("speech_speak"), speakArgs(text, settings));
  } catch (...) {
    failed = true;
  }
  if (failed) {
    // The host refused the line: the status says there is no native
    // speech now, and the manager speaks the line another way.
    ++unheard_;
    // Once the absence of a backend is on record, further refusals add to the count without
    // another status call.
    if (!info_ || info_->backend) {
      info_ = NativeInfo{};
      if (onStatus_) onStatus_();
    }
    co_return;
  }
  // The line was ended while its command was queued or running, so its answer is dropped.
  if (finished(id)) co_return;
  NativeInfo got = infoOf(answer);
  if (!got.backend) ++unheard_;
  if (mode_ != settings.mode || !info_ || info_->backend != got.backend ||
      info_->screenReader != got.screenReader) {
    mode_ = settings.mode;
    info_ = got;
    if (onStatus_) onStatus_();
  }
  double estimate = estimateSpeechMs(text, settings);
  if (!flagAt(answer, "tracked")) {
    // The end cannot be observed: wait about as long as the line takes.
    bool voiceOver = usingVoiceOver() && settings.screenReaderWait > 0;
    // For an estimate of 3000 ms the VoiceOver wait is 4000 + 350 = 4350 ms.
    co_await core::sleep(voiceOver ? std::round(estimate * 4 / 3) + 350 : estimate);
    co_return;
  }
  // An estimate of 2000 ms allows 13000 ms of polling. elapsed adds up the sleeps alone, so time
  // spent in host calls comes on top.
  double budget = 4 * estimate + 5000;
  double elapsed = 0;
  bool started = false;
  while (elapsed < budget) {
    co_await core::sleep(POLL_MS);
    elapsed += POLL_MS;
    if (finished(id)) co_return;
    json speaking = co_await call(std::string("speech_is_speaking"), json::object());
    if (isTrue(speaking)) {
      // Before this is set, silence may just mean a slow start, so it ends the line only from 500
      // ms on: in 40 ms steps, at the 13th poll, 520 ms.
      started = true;
    } else if (started || elapsed >= NEVER_STARTED_MS) {
      co_return;
    }
  }
}

// Takes a place on the chain as a command does, so whatever is queued next starts at least ms
// after the earlier commands are done.
core::Task<void> NativeSpeech::pause(std::shared_ptr<NativeSpeech> self, double ms) {
  core::Signal previous = self->chain_;
  core::Signal mine;
  self->chain_ = mine;
  co_await previous;
  co_await core::sleep(ms);
  mine.settle();
}

core::Task<void> NativeSpeech::sendStop(std::shared_ptr<NativeSpeech> self) {
  try {
    co_await self->call(std::string("speech_stop"), json::object());
  } catch (...) {
    // Nothing to stop, or the host could not: either way the line is over.
  }
}

void NativeSpeech::stop() { core::detach(sendStop(shared_from_this())); }

void NativeSpeech::finish(uint64_t id) {
  auto it = waits_.find(id);
  if (it == waits_.end()) return;
  core::Signal done = it->second;
  waits_.erase(it);
  // An older line that ends late must not clear the mark of a newer one.
  if (current_ == id) current_.reset();
  done.settle();
}

bool NativeSpeech::skip() {
  if (!current_) return false;
  if (usingVoiceOver()) {
    // VoiceOver is left to finish or be overtaken; stopping it would also
    // silence what the player's screen reader says of its own.
    core::detach(pause(shared_from_this(), VOICE_OVER_SKIP_PAUSE_MS));
  } else {
    stop();
  }
  finish(*current_);
  return true;
}

void NativeSpeech::cancel() {
  while (!waits_.empty()) finish(waits_.begin()->first);
  // Sent even when no message was waiting; polls still asleep see their ids gone and end without
  // asking the host.
  stop();
}

StatusLine NativeSpeech::status(const SpeechSettings& settings) {
  // info_ is empty until start has its first answer or a spoken line has come back.
  if (!info_) return {"speech.status.starting"};
  if (!info_->backend) return {"speech.status.none"};
  const std::string& backend = *info_->backend;
  if (info_->screenReader) return {"speech.status.screenReader", "backend", backend};
  if (settings.mode == SpeechMode::ScreenReader) return {"speech.status.noScreenReader", "backend", backend};
  return {"speech.status.systemVoice", "backend", backend};
}

}  // namespace speech
