/*
 * Simulates media elements, byte fetches, object URLs and decoding over a table of file durations,
 * with no sound data behind it. Playing is a matter of clocks: a start time and, for an element
 * that does not loop, a timer that marks its end. Fetched bytes are handles that lead back to a
 * file's URL, which is how object URLs and decoding find a length. Fetches and decodes answer
 * after the set latency, plays in a microtask.
 */
#include "page/sim/media.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "page/clock.h"
#include "page/sim/loop.h"

namespace page {
namespace {

struct Playback {
  double position = 0;    // seconds into the file at startedAt
  double startedAt = 0;   // page ms
  // The loop's id for the pending end of play; 0 when none is pending.
  int32_t endTimer = 0;
};

struct HeldFetch {
  std::string url;
  std::function<void(audio::Fetched)> done;
};

struct State {
  // An element's id is its index plus one, so records are marked released and never erased, which
  // would shift the ids after them.
  std::vector<sim::MediaRecord> elements;
  std::map<audio::MediaElement, Playback> playback;
  std::vector<std::string> log;
  std::map<std::string, double> files;
  std::map<std::string, std::string> failures;
  double latencyMs = 10;
  bool hold = false;
  std::vector<HeldFetch> held;
  std::string refusal;
  std::map<audio::Bytes, std::string> bytes;  // the url they came from
  audio::Bytes nextBytes = 1;
  std::map<std::string, std::string> objectUrls;  // blob url -> file url
  int32_t nextObjectUrl = 1;
};

State& st() {
  static State s;
  return s;
}

sim::MediaRecord* find(audio::MediaElement id) {
  // Ids start at 1. A released element is answered like an unknown one, so later calls on it
  // change nothing.
  if (id <= 0 || id > static_cast<audio::MediaElement>(st().elements.size())) return nullptr;
  auto* r = &st().elements[static_cast<size_t>(id - 1)];
  return r->released ? nullptr : r;
}

// The length of what a source names: a served file, or the bytes behind an
// object URL; nothing for anything else.
std::optional<double> lengthOf(const std::string& src) {
  std::string url = src;
  // A revoked object URL is missing here and is then looked up under its own name, so it has a
  // length only if a file was set under that name.
  auto blob = st().objectUrls.find(src);
  if (blob != st().objectUrls.end()) url = blob->second;
  auto f = st().files.find(url);
  if (f == st().files.end()) return std::nullopt;
  return f->second;
}

// Has to run before a playback entry is reset or its element released; otherwise the old timer
// would stay scheduled, and after a change of source it would mark the new one ended.
void stopClock(audio::MediaElement id) {
  auto& p = st().playback[id];
  if (p.endTimer) sim::detail::cancel(p.endTimer);
  p.endTimer = 0;
}

void answer(const std::string& url, std::function<void(audio::Fetched)> done) {
  audio::Fetched f;
  auto failure = st().failures.find(url);
  auto file = st().files.find(url);
  // A failure set for a URL wins over a file served there. It fills in the error, while an unknown
  // URL counts as answered, with status 404.
  if (failure != st().failures.end()) {
    f.error = failure->second;
  } else if (file == st().files.end()) {
    f.status = 404;
    f.statusText = "Not Found";
  } else {
    f.ok = true;
    f.status = 200;
    f.statusText = "OK";
    f.bytes = st().nextBytes++;
    st().bytes[f.bytes] = url;
  }
  // The outcome is settled by now and only its delivery waits, so files or failures changed during
  // the latency do not affect it.
  sim::detail::schedule([f, done = std::move(done)] { done(f); }, st().latencyMs);
}

}  // namespace

namespace audio {

MediaElement createMediaElement(bool loop) {
  if (!hasAudioElement()) return 0;
  sim::MediaRecord r;
  r.id = static_cast<MediaElement>(st().elements.size() + 1);
  r.loop = loop;
  // Adding a record may move the whole vector, so pointers from find or mediaElement must not be
  // kept across this call.
  st().elements.push_back(r);
  return r.id;
}

void setMediaVolume(MediaElement element, double volume) {
  // The browser throws on a volume outside [0, 1]; the page layer refuses it.
  if (auto* r = find(element); r && std::isfinite(volume) && volume >= 0 && volume <= 1) r->volume = volume;
}

void setMediaMuted(MediaElement element, bool muted) {
  if (auto* r = find(element)) r->muted = muted;
}

void setMediaSource(MediaElement element, const std::string& url) {
  auto* r = find(element);
  if (!r) return;
  stopClock(element);
  // Even the same URL set again pauses the element and rewinds it to the start.
  r->src = url;
  r->paused = true;
  r->ended = false;
  st().playback[element] = {};
}

std::string mediaSource(MediaElement element) {
  auto* r = find(element);
  return r ? r->src : "";
}

void playMedia(MediaElement element, std::function<void(std::optional<std::string>)> done) {
  auto* r = find(element);
  std::optional<std::string> error;
  // Looked up on each play, so a source that has lost its file is refused, while an element
  // already playing keeps its end timer.
  std::optional<double> length = r ? lengthOf(r->src) : std::nullopt;
  if (!r) {
    error = "InvalidStateError: no such element";
  } else if (!st().refusal.empty()) {
    error = st().refusal;
    st().log.push_back("refused " + r->src);
  } else if (!length) {
    error = "NotSupportedError: The element has no supported sources.";
    st().log.push_back("refused " + r->src);
  } else {
    st().log.push_back("play " + r->src);
    // Playing an element that is already playing is logged and succeeds, but neither restarts its
    // clock nor adds to its plays.
    if (r->paused) {
      r->plays += 1;
      r->paused = false;
      if (r->ended) st().playback[element].position = 0;
      r->ended = false;
      auto& p = st().playback[element];
      p.startedAt = page::now();
      if (!r->loop) {
        // The position survives a pause: a 10 second file paused after 4 seconds gets a timer of
        // 6000 ms when it resumes.
        double ms = std::max(0.0, *length - p.position) * 1000.0;
        p.endTimer = sim::detail::schedule(
            [element] {
              // Found again by id, since the record may have moved or been released by the time
              // the timer fires.
              auto* e = find(element);
              if (!e) return;
              st().playback[element] = {};
              e->paused = true;
              e->ended = true;
            },
            ms);
      }
    }
  }
  // Success and failure both arrive in a microtask, as with the promise of a browser's play.
  if (done) sim::detail::microtask([done = std::move(done), error] { done(error); });
}

void pauseMedia(MediaElement element) {
  auto* r = find(element);
  if (!r || r->paused) return;
  st().log.push_back("pause " + r->src);
  auto& p = st().playback[element];
  // Page time is in milliseconds and the position in seconds: started at 1000 and paused at 3500
  // adds 2.5.
  p.position += (page::now() - p.startedAt) / 1000.0;
  stopClock(element);
  r->paused = true;
}

bool mediaPaused(MediaElement element) {
  auto* r = find(element);
  return !r || r->paused;
}

bool mediaEnded(MediaElement element) {
  auto* r = find(element);
  return r && r->ended;
}

void releaseMediaElement(MediaElement element) {
  auto* r = find(element);
  if (!r) return;
  stopClock(element);
  r->paused = true;
  r->released = true;
}

void fetchBytes(const std::string& url, std::function<void(Fetched)> done) {
  st().log.push_back("fetch " + url);
  // A held fetch is logged now but settled on release, so it sees the files and failures set by
  // then.
  if (st().hold) {
    st().held.push_back({url, std::move(done)});
    return;
  }
  answer(url, std::move(done));
}

std::string createObjectUrl(Bytes bytes, const std::string&) {
  auto b = st().bytes.find(bytes);
  if (b == st().bytes.end()) return "";
  std::string url = "blob:sim/" + std::to_string(st().nextObjectUrl++);
  // Keeps the file's URL, not the bytes handle, so the object URL still has a length after
  // releaseBytes.
  st().objectUrls[url] = b->second;
  return url;
}

void revokeObjectUrl(const std::string& url) {
  // Only a live URL is logged, so revoking it twice leaves one entry.
  if (st().objectUrls.erase(url)) st().log.push_back("revoke " + url);
}

void releaseBytes(Bytes bytes) { st().bytes.erase(bytes); }

void decodeBytes(Bytes bytes, std::function<void(Decoded)> done) {
  Decoded d;
  auto b = st().bytes.find(bytes);
  std::optional<double> length = b == st().bytes.end() ? std::nullopt : lengthOf(b->second);
  // Decoding needs an audio context as well as bytes that lead to a known file; released bytes
  // fail the same way.
  if (!hasContext() || !length) {
    d.error = "EncodingError: Unable to decode audio data";
  } else {
    const double seconds = length.value_or(0);
    d.ok = true;
    d.duration = seconds;
    d.buffer = sim::detail::addSimBuffer(b->second, seconds);
  }
  sim::detail::schedule([d, done = std::move(done)] { done(d); }, st().latencyMs);
}

}  // namespace audio

namespace sim {

const std::vector<MediaRecord>& mediaElements() { return st().elements; }
const MediaRecord* mediaElement(audio::MediaElement id) {
  // Unlike find, this also returns released elements, so tests can still read their records.
  if (id <= 0 || id > static_cast<audio::MediaElement>(st().elements.size())) return nullptr;
  return &st().elements[static_cast<size_t>(id - 1)];
}
const std::vector<std::string>& mediaLog() { return st().log; }
void setMediaFile(const std::string& url, double durationSeconds) { st().files[url] = durationSeconds; }
void failMediaFetch(const std::string& url, const std::string& error) { st().failures[url] = error; }
void setMediaLatency(double ms) { st().latencyMs = ms; }
void holdMediaFetches(bool hold) {
  st().hold = hold;
  if (hold) return;
  // Moved out before answering, and the member is cleared because a moved-from vector is not
  // guaranteed to be empty.
  auto held = std::move(st().held);
  st().held.clear();
  for (auto& h : held) answer(h.url, std::move(h.done));
}
void refuseMediaPlay(const std::string& error) { st().refusal = error; }
std::vector<std::string> liveObjectUrls() {
  std::vector<std::string> out;
  for (const auto& [url, file] : st().objectUrls) out.push_back(url);
  return out;
}

namespace detail {
void resetMedia() { st() = State{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
