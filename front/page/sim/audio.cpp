/*
 * Simulates the page's audio graph by recording it instead of playing it. The audio functions
 * append nodes to one shared State and note values, connections and starts there, while the sim
 * functions set the conditions and read the records back. Nodes other than the destination need
 * createContext first; without it their create functions return 0, which later calls ignore. A
 * fetch yields a buffer id, a source takes that buffer, and start schedules its end on the
 * simulated event loop. End callbacks and fetch replies both go through that loop, never straight
 * from the call that caused them.
 */
#include "page/sim/audio.h"

#include <algorithm>
#include <map>

#include "page/clock.h"
#include "page/sim/loop.h"

namespace page {
namespace {

struct SimFile {
  double duration = 0;
  bool decodes = true;
};

// Everything the simulation knows, so that a reset is a single assignment. The first six fields
// are conditions set from the sim side; the rest is what has happened since.
struct State {
  bool contextAvailable = true;
  bool canStart = true;
  bool stereoPanner = true;
  bool audioElement = true;
  bool playsOgg = true;
  double latencyMs = 10;
  bool context = false;
  std::string state;
  audio::Node destination = 0;
  std::vector<sim::AudioNodeRecord> nodes;
  std::vector<std::string> fetches;
  std::map<std::string, SimFile> files;
  std::map<audio::Buffer, std::pair<std::string, double>> buffers;  // url, duration
  std::map<audio::Node, std::function<void()>> onEnded;
  std::map<audio::Node, int32_t> endTimers;
  audio::Buffer nextBuffer = 1;
  audio::TestCommandHandler testCommands;
};

State& st() {
  static State s;
  return s;
}

// An id is the node's position plus one, so 1 is the first record and 0 is never a node. This
// holds because records are only appended, never removed, before a reset. The pointer is good only
// until the next make, which may move the vector.
sim::AudioNodeRecord* find(audio::Node id) {
  if (id <= 0 || id > static_cast<audio::Node>(st().nodes.size())) return nullptr;
  return &st().nodes[static_cast<size_t>(id - 1)];
}

audio::Node make(const std::string& kind, double value) {
  sim::AudioNodeRecord r;
  r.id = static_cast<audio::Node>(st().nodes.size() + 1);
  r.kind = kind;
  r.value = value;
  st().nodes.push_back(r);
  return r.id;
}

// Marks a source ended and runs its end callback from the event loop.
void endSource(audio::Node id) {
  auto* r = find(id);
  if (!r || r->ended) return;
  // Set before anything else so that the end timer and stop together run the callback at most
  // once.
  r->ended = true;
  auto t = st().endTimers.find(id);
  if (t != st().endTimers.end()) {
    // When stop comes before the natural end, the timer is still pending and has to go.
    sim::detail::cancel(t->second);
    st().endTimers.erase(t);
  }
  auto it = st().onEnded.find(id);
  if (it == st().onEnded.end()) return;
  auto fn = std::move(it->second);
  st().onEnded.erase(it);
  if (fn) sim::detail::schedule(std::move(fn), 0);
}

}  // namespace

namespace audio {

bool createContext() {
  if (st().context) return true;
  if (!st().contextAvailable) return false;
  st().context = true;
  st().state = st().canStart ? "running" : "suspended";
  // The destination takes id 1, since no other node can be made before a context exists; the early
  // return above keeps a second call from adding another.
  st().destination = make("destination", 1);
  return true;
}

bool hasContext() { return st().context; }
std::string contextState() { return st().context ? st().state : ""; }
void resumeContext() {
  // Allowing the start later does not wake a suspended context by itself; it still takes this
  // call.
  if (st().context && st().canStart) st().state = "running";
}
void suspendContext() {
  if (st().context && st().state == "running") st().state = "suspended";
}
double currentTime() { return st().context ? page::now() / 1000.0 : 0; }

Node destination() { return st().destination; }
Node createGain(double value) { return st().context ? make("gain", value) : 0; }
bool hasStereoPanner() { return st().stereoPanner; }
Node createPanner(double pan) { return st().context && st().stereoPanner ? make("panner", pan) : 0; }
Node createShaper() { return st().context ? make("shaper", 0) : 0; }
void setShaperCurve(Node shaper, const std::vector<float>& curve) {
  if (auto* r = find(shaper)) r->curve = curve;
}
void connect(Node from, Node to) {
  // Both ends must exist, so a 0 from a failed create leaves no trace.
  if (auto* r = find(from); r && find(to)) r->outputs.push_back(to);
}

void setValue(Node node, double v) {
  if (auto* r = find(node)) {
    r->value = v;
    r->events.push_back({"set", v, currentTime()});
  }
}
double value(Node node) {
  auto* r = find(node);
  return r ? r->value : 0;
}
void setValueAtTime(Node node, double v, double time) {
  if (auto* r = find(node)) {
    // The value changes at once even when time lies ahead; only the event keeps the time.
    r->value = v;
    r->events.push_back({"set", v, time});
  }
}
void linearRampToValueAtTime(Node node, double v, double time) {
  if (auto* r = find(node)) {
    r->value = v;  // the value the ramp ends on
    r->events.push_back({"ramp", v, time});
  }
}

Node createSource(const SourceSettings& settings, std::function<void()> onEnded) {
  if (!st().context) return 0;
  Node id = make("source", 0);
  // Looked up after make, as an earlier pointer might no longer be valid.
  auto* r = find(id);
  r->settings = settings;
  auto b = st().buffers.find(settings.buffer);
  if (b != st().buffers.end()) r->url = b->second.first;
  st().onEnded[id] = std::move(onEnded);
  return id;
}

void setPlaybackRate(Node source, double rate) {
  if (auto* r = find(source)) r->settings.rate = rate;
}

void start(Node source, double when, double offset) {
  auto* r = find(source);
  // A source starts once; later calls change nothing.
  if (!r || r->startedAt) return;
  // A time already past is recorded as now.
  r->startedAt = std::max(when, currentTime());
  r->offset = offset;
  // A loop never ends by itself; a context that never started never plays.
  if (r->settings.loop || st().state != "running") return;
  auto b = st().buffers.find(r->settings.buffer);
  // An unknown buffer counts as zero long, so its source ends on the loop with no delay.
  double duration = b == st().buffers.end() ? 0 : b->second.second;
  double rate = r->settings.rate > 0 ? r->settings.rate : 1;
  // A 3 second sound from offset 1 at rate 2 ends after (3 - 1) / 2 * 1000 = 1000 ms. An offset
  // beyond the end gives 0, not a negative delay.
  double ms = std::max(0.0, duration - offset) / rate * 1000.0;
  st().endTimers[source] = sim::detail::schedule([source] { endSource(source); }, ms);
}

void stop(Node source) {
  auto* r = find(source);
  // Stopping a source that never started leaves its end callback waiting. After a natural end the
  // stop time is still recorded, but endSource does nothing more.
  if (!r || !r->startedAt || r->stoppedAt) return;
  r->stoppedAt = currentTime();
  endSource(source);
}

void release(Node) {}

void fetchAndDecode(const std::string& url, std::function<void(Decoded)> done) {
  st().fetches.push_back(url);
  Decoded d;
  auto it = st().files.find(url);
  // The outcome is settled here, at the call, and only its delivery waits: a file added during the
  // latency does not turn a 404 into a success. A missing context wins over a missing file.
  if (!st().context) {
    d.error = "no audio context";
  } else if (it == st().files.end()) {
    d.status = 404;
  } else if (!it->second.decodes) {
    d.error = "EncodingError: Unable to decode audio data";
  } else {
    d.ok = true;
    d.buffer = st().nextBuffer++;
    d.duration = it->second.duration;
    st().buffers[d.buffer] = {url, d.duration};
  }
  sim::detail::schedule([d, done = std::move(done)] { done(d); }, st().latencyMs);
}

bool canPlayOgg() { return st().audioElement && st().playsOgg; }

void exposeTestCommands(TestCommandHandler handler) { st().testCommands = std::move(handler); }
bool hasAudioElement() { return st().audioElement; }

}  // namespace audio

namespace sim {

const std::vector<AudioNodeRecord>& audioNodes() { return st().nodes; }
const AudioNodeRecord* audioNode(audio::Node id) { return find(id); }
// The pointers lead into the node list itself, so use them before another node is made.
std::vector<const AudioNodeRecord*> startedSources() {
  std::vector<const AudioNodeRecord*> out;
  for (const auto& n : st().nodes)
    if (n.kind == "source" && n.startedAt) out.push_back(&n);
  // Sources started at the same instant stay in creation order.
  std::stable_sort(out.begin(), out.end(),
                   [](const AudioNodeRecord* a, const AudioNodeRecord* b) { return *a->startedAt < *b->startedAt; });
  return out;
}
const std::vector<std::string>& audioFetches() { return st().fetches; }
void setAudioFile(const std::string& url, double durationSeconds) { st().files[url] = {durationSeconds, true}; }
void setUndecodableAudioFile(const std::string& url) { st().files[url] = {0, false}; }
bool runAudioTestCommand(const std::string& command, const std::string& argument,
                         std::function<void(std::string)> done) {
  // On false, done is dropped without being called.
  if (!st().testCommands) return false;
  st().testCommands(command, argument, std::move(done));
  return true;
}
void setAudioLatency(double ms) { st().latencyMs = ms; }
void setAudioCanStart(bool canStart) { st().canStart = canStart; }
void setAudioContextAvailable(bool available) { st().contextAvailable = available; }
void setStereoPannerAvailable(bool available) { st().stereoPanner = available; }
void setAudioElement(bool present, bool playsOgg) {
  st().audioElement = present;
  st().playsOgg = playsOgg;
}

namespace detail {
// Node and buffer ids begin again at 1, so ids kept from before may name different things.
void resetAudio() { st() = State{}; }
// Draws from the same counter as fetched buffers, so the ids cannot clash, and leaves the fetch
// list alone.
int32_t addSimBuffer(const std::string& url, double duration) {
  audio::Buffer b = st().nextBuffer++;
  st().buffers[b] = {url, duration};
  return b;
}
}  // namespace detail

}  // namespace sim
}  // namespace page
