// The music path in the browser: audio elements, fetched bytes and object
// URLs, each kept on this side under an id.
#include <emscripten/val.h>

#include <cmath>
#include <map>
#include <memory>

#include "page/audio.h"
#include "page/web/audio_context.h"
#include "page/web/trampoline.h"

using emscripten::val;

// In media.js.
extern "C" {
emscripten::EM_VAL page_media_play(emscripten::EM_VAL element);
emscripten::EM_VAL page_media_fetch(const char* url);
emscripten::EM_VAL page_media_object_url(emscripten::EM_VAL bytes, const char* type);
emscripten::EM_VAL page_media_decode(emscripten::EM_VAL ctx, emscripten::EM_VAL bytes);
}

namespace page::audio {
namespace {

// Elements and fetched bytes live in separate maps but draw from one counter, so an id never
// stands for both: if the first element gets 1, bytes fetched next get 2. Counting starts at 1,
// which leaves 0 free for createMediaElement to report failure.
struct State {
  std::map<int32_t, val> elements;
  std::map<int32_t, val> bytes;
  int32_t nextId = 1;
};

State& st() {
  static State s;
  return s;
}

// Null for an id that was never issued or is already released. The pointer stays good while other
// elements are added, but not past the release of its own.
val* element(MediaElement id) {
  auto it = st().elements.find(id);
  return it == st().elements.end() ? nullptr : &it->second;
}

// Runs done with the value a promise of media.js resolves with.
void whenSettled(val promise, std::function<void(val)> done) {
  // One-shot, since a promise settles once and the entry then removes itself. Only a fulfilment
  // handler is attached, so the callers look for errors inside the resolved value.
  int32_t cb = web::addCallback(std::move(done), true);
  promise.call<val>("then", web::jsCallback(cb));
}

std::string textOf(val v) { return v.isString() ? v.as<std::string>() : ""; }

}  // namespace

MediaElement createMediaElement(bool loop) {
  if (!hasAudioElement()) return 0;
  try {
    val el = val::global("Audio").new_();
    el.set("loop", loop);
    el.set("preload", std::string("auto"));
    int32_t id = st().nextId++;
    st().elements.emplace(id, std::move(el));
    return id;
  } catch (...) {
    return 0;
  }
}

void setMediaVolume(MediaElement id, double volume) {
  // The element throws on a volume outside [0, 1].
  if (val* el = element(id); el && std::isfinite(volume) && volume >= 0 && volume <= 1) el->set("volume", volume);
}

void setMediaMuted(MediaElement id, bool muted) {
  if (val* el = element(id)) el->set("muted", muted);
}

void setMediaSource(MediaElement id, const std::string& url) {
  val* el = element(id);
  if (!el) return;
  if (url.empty()) {
    // An empty src would load the page itself; without one the element
    // lets go of its stream.
    el->call<void>("removeAttribute", std::string("src"));
    // Removing the attribute does not by itself unload anything; load makes the element choose its
    // source again, and it then finds none.
    el->call<void>("load");
  } else {
    el->set("src", url);
  }
}

std::string mediaSource(MediaElement id) {
  val* el = element(id);
  // The src property reads back as a resolved URL, so a relative url set earlier comes back
  // absolute.
  return el ? textOf((*el)["src"]) : "";
}

// done receives nullopt once playback has started, or the error's text. It may be empty, and it is
// not called before playMedia returns.
void playMedia(MediaElement id, std::function<void(std::optional<std::string>)> done) {
  val* el = element(id);
  if (!el) {
    // A microtask keeps the missing-element case asynchronous like the normal one, so callers see
    // one order of events.
    if (done) val::global("queueMicrotask")(web::jsCallback(web::addCallback(
                  [done](val) { done(std::string("InvalidStateError: no such element")); }, true)));
    return;
  }
  val promise = val::take_ownership(page_media_play(el->as_handle()));
  whenSettled(promise, [done](val error) {
    if (!done) return;
    if (error.isNull() || error.isUndefined()) {
      done(std::nullopt);
    } else {
      done(textOf(error));
    }
  });
}

void pauseMedia(MediaElement id) {
  if (val* el = element(id)) el->call<void>("pause");
}

bool mediaPaused(MediaElement id) {
  val* el = element(id);
  // An unknown element counts as paused here and as not ended in mediaEnded.
  return !el || (*el)["paused"].as<bool>();
}

bool mediaEnded(MediaElement id) {
  val* el = element(id);
  return el && (*el)["ended"].as<bool>();
}

// This drops only the reference held here and does not pause, so an element that should fall
// silent is paused first.
void releaseMediaElement(MediaElement id) { st().elements.erase(id); }

// The bytes stay in JavaScript; the caller gets an id for them that holds until releaseBytes.
// Unlike playMedia, this calls done without checking it, so it must hold a function.
void fetchBytes(const std::string& url, std::function<void(Fetched)> done) {
  val promise = val::take_ownership(page_media_fetch(url.c_str()));
  whenSettled(promise, [done](val r) {
    Fetched f;
    f.ok = r["ok"].as<bool>();
    val status = r["status"];
    // A result without a numeric status is reported as 0.
    f.status = status.isNumber() ? status.as<int32_t>() : 0;
    f.statusText = textOf(r["statusText"]);
    f.error = textOf(r["error"]);
    // Bytes are stored only on success, so a failed fetch leaves nothing to release.
    if (f.ok) {
      f.bytes = st().nextId++;
      st().bytes.emplace(f.bytes, r["bytes"]);
    }
    done(f);
  });
}

// Returns an empty string for unknown bytes. The browser keeps an object URL alive until
// revokeObjectUrl is called for it or the page goes away.
std::string createObjectUrl(Bytes bytes, const std::string& type) {
  auto it = st().bytes.find(bytes);
  if (it == st().bytes.end()) return "";
  return textOf(val::take_ownership(page_media_object_url(it->second.as_handle(), type.c_str())));
}

void revokeObjectUrl(const std::string& url) {
  try {
    val::global("URL").call<void>("revokeObjectURL", url);
  } catch (...) {
  }
}

void releaseBytes(Bytes bytes) { st().bytes.erase(bytes); }

void decodeBytes(Bytes bytes, std::function<void(Decoded)> done) {
  auto it = st().bytes.find(bytes);
  val ctx = web_detail::context();
  if (it == st().bytes.end() || ctx.isUndefined()) {
    int32_t cb = web::addCallback(
        [done](val) {
          Decoded d;
          d.error = "no audio context";
          done(d);
        },
        true);
    // Deferred so that done runs after decodeBytes has returned, as it does when decoding really
    // takes place.
    val::global("queueMicrotask")(web::jsCallback(cb));
    return;
  }
  val promise = val::take_ownership(page_media_decode(ctx.as_handle(), it->second.as_handle()));
  whenSettled(promise, [done](val r) {
    Decoded d;
    val buffer = r["buffer"];
    // The presence of a buffer decides between success and failure; the error text is read only
    // when there is none.
    if (buffer.isUndefined()) {
      d.error = textOf(r["error"]);
    } else {
      d.ok = true;
      d.duration = buffer["duration"].as<double>();
      d.buffer = web_detail::keepValue(buffer);
    }
    done(d);
  });
}

}  // namespace page::audio
