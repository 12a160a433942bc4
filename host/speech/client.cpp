/*
 * Wraps each speech request in a call that sends it and blocks on that request's own reply. A
 * refused send and a reply dropped unanswered both become StoppedError, so callers handle one
 * failure for a thread that has gone. Shutdown differs: it waits for a limited time and reports
 * the outcome as a value.
 */
#include "speech/client.h"

namespace speech {
namespace {

// Sends one request built around its reply and waits for the answer.
template <class Request, class T = decltype(std::declval<Request>().reply.get_future().get())>
T ask(const Speech& speech, Request request) {
  // Taken before the send, because the reply moves into the channel with the request.
  auto answer = request.reply.get_future();
  if (!speech.sender.send(SpeechRequest(std::move(request)))) throw StoppedError();
  try {
    if constexpr (std::is_void_v<T>) {
      answer.get();
    } else {
      return answer.get();
    }
  } catch (const std::future_error&) {
    // The reply was destroyed without an answer, for instance when the receiver dropped its queue.
    // Other exceptions stored in the reply pass through to the caller.
    throw StoppedError();
  }
}

}  // namespace

std::optional<SpeechMode> speechModeFromName(const std::string& name) {
  if (name == "synth") return SpeechMode::Synth;
  if (name == "screenreader") return SpeechMode::ScreenReader;
  return std::nullopt;
}

SpeakOutcome speak(const Speech& speech, std::string text, SpeechMode mode, Voicing voicing) {
  SpeakRequest r;
  r.text = std::move(text);
  r.mode = mode;
  r.voicing = std::move(voicing);
  return ask(speech, std::move(r));
}
bool isSpeaking(const Speech& speech) { return ask(speech, IsSpeakingRequest{}); }
void stop(const Speech& speech) { ask(speech, StopRequest{}); }
SpeechInfo info(const Speech& speech, SpeechMode mode) {
  InfoRequest r;
  r.mode = mode;
  return ask(speech, std::move(r));
}
std::vector<Voice> voices(const Speech& speech) { return ask(speech, VoicesRequest{}); }
bool screenReaderRunning(const Speech& speech) { return ask(speech, ScreenReaderRunningRequest{}); }

ShutdownResult shutdown(const Speech& speech, std::chrono::milliseconds bound) {
  ShutdownRequest r;
  auto answer = r.reply.get_future();
  if (!speech.sender.send(SpeechRequest(std::move(r)))) return ShutdownResult::Stopped;
  // A timeout does not withdraw the request; it may still be carried out later.
  if (answer.wait_for(bound) != std::future_status::ready) return ShutdownResult::TimedOut;
  try {
    answer.get();
    return ShutdownResult::Answered;
  } catch (const std::future_error&) {
    return ShutdownResult::Stopped;
  }
}

}  // namespace speech
