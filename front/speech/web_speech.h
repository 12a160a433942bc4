#pragma once
// Speech through the page's own speech synthesis. A watchdog notices a
// synthesizer that takes utterances but never starts one; the first real
// failure latches the backend broken for the life of the page.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "page/clock.h"
#include "speech/backend.h"

namespace speech {

// The utterance's rate, pitch and volume for the settings' values.
double utteranceRate(double rate);
double utterancePitch(double pitch);
double utteranceVolume(double volume);

class WebSpeech : public SpeechBackend {
 public:
  // How long the first utterance may take to start before the synthesizer
  // counts as unresponsive.
  static constexpr double kWatchdogMs = 4000;
  // Longest piece of text handed to the page in one utterance; longer
  // messages are spoken as several utterances in a row.
  static constexpr size_t kMaxUtteranceBytes = 8000;

  explicit WebSpeech(std::function<void()> onStatus);
  WebSpeech(const WebSpeech&) = delete;
  WebSpeech& operator=(const WebSpeech&) = delete;
  ~WebSpeech() override;

  bool available() const;
  bool usable() const { return available() && !broken_; }
  bool confirmed() const { return confirmed_; }
  bool broken() const { return broken_; }
  bool unresponsive() const { return unresponsive_; }
  const std::optional<std::string>& error() const { return error_; }

  core::Signal ready() override { return gate_; }
  core::Signal speak(const std::string& text, const SpeechSettings& settings) override;
  bool skip() override;
  void cancel() override;
  StatusLine status(const SpeechSettings& settings) override;
  std::vector<Voice> voiceList() override;

  // How many messages ended unheard (a failure, a refusal or the watchdog)
  // since the page started; the manager re-routes such a message.
  uint64_t unheardCount() const { return unheard_; }

 private:
  struct Wait {
    core::Signal done;
    page::TimerId deadline = 0;
    int piecesLeft = 0;
    bool started = false;
  };
  void finish(uint64_t id);
  void fail(const std::string& error);
  void renewGate();
  void armWatchdog();
  void onStarted(uint64_t id);
  void onError(uint64_t id, const std::string& error);

  std::function<void()> onStatus_;
  bool confirmed_ = false;
  bool broken_ = false;
  std::optional<std::string> error_;
  bool unresponsive_ = false;
  core::Signal gate_ = core::Signal::settledNow();
  std::map<uint64_t, Wait> waits_;
  std::optional<uint64_t> current_;
  std::optional<page::TimerId> watchdog_;
  uint64_t nextId_ = 1;
  uint64_t unheard_ = 0;
  // Page events may arrive after this backend is gone; they check this.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace speech
