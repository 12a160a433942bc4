/*
 * Speaks text through the browser's speech synthesis and lists its voices. Each utterance gets
 * three trampoline callbacks, held together in a Pending that the end and error callbacks share.
 * Whichever of those two fires first releases all three, so a caller hears of one outcome at most.
 * Listeners for voice changes are kept apart, in a map keyed by callback id.
 */
#include <emscripten/val.h>

#include <map>
#include <memory>

#include "page/speech.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {

val synthesis() { return val::global("window")["speechSynthesis"]; }

bool present(const val& v) { return !v.isUndefined() && !v.isNull(); }

std::string textOr(const val& v, const std::string& fallback) { return v.isString() ? v.as<std::string>() : fallback; }

// The three event callbacks of one utterance; the utterance is held here
// until it ends or fails, so the page cannot collect it (and its events)
// while it still waits to be spoken.
struct Pending {
  int32_t start = 0, end = 0, error = 0;
  val utterance = val::null();
  // Runs from inside one of the callbacks it removes. That works because pageFire calls a copy,
  // which keeps this object and the handlers alive until the call ends.
  void release() {
    web::removeCallback(start);
    web::removeCallback(end);
    web::removeCallback(error);
    utterance = val::null();
  }
};

std::map<int32_t, std::pair<int32_t, val>>& voiceListeners() {
  static std::map<int32_t, std::pair<int32_t, val>> l;
  return l;
}

}  // namespace

bool hasSpeechSynthesis() {
  return present(synthesis()) && present(val::global("window")["SpeechSynthesisUtterance"]);
}

std::vector<SpeechVoice> speechVoices() {
  std::vector<SpeechVoice> out;
  if (!hasSpeechSynthesis()) return out;
  val list = synthesis().call<val>("getVoices");
  if (!present(list)) return out;
  int n = list["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    val v = list[i];
    val local = v["localService"];
    // A voice that does not say whether it is local is taken to be local.
    out.push_back({textOr(v["name"], ""), textOr(v["lang"], ""), local.isUndefined() || local.as<bool>()});
  }
  return out;
}

void speakUtterance(const UtteranceRequest& request, UtteranceHandlers handlers) {
  // Without speech synthesis no handler is called at all, so callers that wait for onEnd check
  // hasSpeechSynthesis first.
  if (!hasSpeechSynthesis()) return;
  val u = val::global("SpeechSynthesisUtterance").new_(request.text);
  u.set("rate", request.rate);
  u.set("pitch", request.pitch);
  u.set("volume", request.volume);
  if (request.voiceName) {
    val list = synthesis().call<val>("getVoices");
    int n = present(list) ? list["length"].as<int>() : 0;
    for (int i = 0; i < n; ++i) {
      val v = list[i];
      // The first voice of that name wins. If none matches, voice stays unset and the browser
      // chooses its default.
      if (textOr(v["name"], "") == *request.voiceName) {
        u.set("voice", v);
        break;
      }
    }
  }
  auto pending = std::make_shared<Pending>();
  auto shared = std::make_shared<UtteranceHandlers>(std::move(handlers));
  pending->utterance = u;
  pending->start = web::addCallback(
      [shared](val) {
        if (shared->onStart) shared->onStart();
      },
      false);
  pending->end = web::addCallback(
      [pending, shared](val) {
        // Released before the handler runs, so a handler that starts the next utterance finds this
        // one already let go.
        pending->release();
        if (shared->onEnd) shared->onEnd();
      },
      false);
  pending->error = web::addCallback(
      [pending, shared](val event) {
        pending->release();
        std::string code = present(event) ? textOr(event["error"], "unknown") : "unknown";
        if (shared->onError) shared->onError(code);
      },
      false);
  u.set("onstart", web::jsCallback(pending->start));
  u.set("onend", web::jsCallback(pending->end));
  u.set("onerror", web::jsCallback(pending->error));
  synthesis().call<void>("speak", u);
}

void cancelSpeech() {
  // This clears the whole queue, not just the current utterance. Nothing is released here; that is
  // left to the end or error events.
  if (hasSpeechSynthesis()) synthesis().call<void>("cancel");
}

int32_t addVoicesChangedListener(std::function<void()> fn) {
  // Callback ids start at 1, so 0 means nothing was registered, and passing it to
  // removeVoicesChangedListener does nothing.
  if (!hasSpeechSynthesis()) return 0;
  int32_t id = web::addCallback([fn = std::move(fn)](val) { fn(); }, false);
  val js = web::jsCallback(id);
  synthesis().call<void>("addEventListener", std::string("voiceschanged"), js);
  voiceListeners().emplace(id, std::make_pair(id, js));
  return id;
}

void removeVoicesChangedListener(int32_t token) {
  auto it = voiceListeners().find(token);
  if (it == voiceListeners().end()) return;
  synthesis().call<void>("removeEventListener", std::string("voiceschanged"), it->second.second);
  web::removeCallback(it->second.first);
  voiceListeners().erase(it);
}

}  // namespace page
