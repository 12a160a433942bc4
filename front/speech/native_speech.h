#pragma once
// Speech through the native host's speech service (a screen reader or a
// system voice): one speak command per message, then a timed wait or a poll
// of whether the host still speaks, with limits so that a silent or stuck
// service never holds the game. Every host call runs on one chain, strictly
// one after another; a failing call rejects only itself.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/task.h"
#include "speech/backend.h"

namespace speech {

struct NativeInfo {
  std::optional<std::string> backend;  // nothing: the host has no speech
  bool screenReader = false;
};

class NativeSpeech : public SpeechBackend, public std::enable_shared_from_this<NativeSpeech> {
 public:
  static constexpr double POLL_MS = 40;
  static constexpr double NEVER_STARTED_MS = 500;
  static constexpr double VOICE_OVER_SKIP_PAUSE_MS = 60;

  // Always held by a shared pointer: running flows keep it alive.
  static std::shared_ptr<NativeSpeech> create(std::function<void()> onStatus);
  explicit NativeSpeech(std::function<void()> onStatus) : onStatus_(std::move(onStatus)) {}

  // Queues one host command; its result, or a failure with the host's text.
  core::Task<nlohmann::json> call(std::string command, nlohmann::json args);

  // Asks which backend speaks in this mode and which voices there are;
  // true when the host has a backend at all.
  core::Task<bool> start(SpeechMode mode);
  core::Task<bool> screenReaderRunning();
  bool usingVoiceOver() const;
  bool warning() const { return info_ && !info_->backend; }

  core::Signal ready() override { return chain_; }
  core::Signal speak(const std::string& text, const SpeechSettings& settings) override;
  bool skip() override;
  void cancel() override;
  StatusLine status(const SpeechSettings& settings) override;
  std::vector<Voice> voiceList() override { return voices_; }

  // How many messages the host did not take (the speak command failed or
  // named no backend); the manager gives such a message to the page's own
  // speech instead.
  uint64_t unheardCount() const { return unheard_; }

  const std::optional<NativeInfo>& info() const { return info_; }
  std::optional<SpeechMode> mode() const { return mode_; }

 private:
  static core::Task<void> run(std::shared_ptr<NativeSpeech> self, uint64_t id, std::string text,
                              SpeechSettings settings);
  core::Task<void> play(uint64_t id, std::string text, SpeechSettings settings);
  static core::Task<void> pause(std::shared_ptr<NativeSpeech> self, double ms);
  static core::Task<void> sendStop(std::shared_ptr<NativeSpeech> self);
  void stop();
  void finish(uint64_t id);
  bool finished(uint64_t id) const { return !waits_.count(id); }

  std::function<void()> onStatus_;
  core::Signal chain_ = core::Signal::settledNow();
  std::map<uint64_t, core::Signal> waits_;
  std::optional<uint64_t> current_;
  std::optional<SpeechMode> mode_;
  std::optional<NativeInfo> info_;
  std::vector<Voice> voices_;
  uint64_t nextId_ = 1;
  uint64_t unheard_ = 0;
};

}  // namespace speech
