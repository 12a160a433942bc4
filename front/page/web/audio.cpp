/*
 * Drives the browser's Web Audio objects and gives callers integer ids in their place.
 * createContext must succeed first; until then the calls that make nodes return 0, and calls on an
 * unknown id do nothing. One State holds the context, the table of nodes and decoded buffers, and
 * the callbacks of sources that have not ended. Ends of sources and results of fetches come back
 * through callbacks registered with the web trampoline.
 */
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <memory>

#include "page/audio.h"
#include "page/web/audio_context.h"
#include "page/web/trampoline.h"

using emscripten::val;

// In audio.js.
extern "C" {
emscripten::EM_VAL page_audio_fetch_decode(emscripten::EM_VAL ctx, const char* url);
void page_audio_resume(emscripten::EM_VAL ctx);
void page_audio_suspend(emscripten::EM_VAL ctx);
}

namespace page::audio {
namespace {

struct State {
  val ctx = val::undefined();
  std::map<int32_t, val> nodes;  // nodes and buffers share one id space
  // Holds a source from its creation until its end arrives; release consults it.
  std::map<int32_t, int32_t> endCallbacks;
  TestCommandHandler testCommands;
  int32_t nextId = 1;
};

State& st() {
  static State s;
  return s;
}

int32_t keep(val v) {
  int32_t id = st().nextId++;
  st().nodes.emplace(id, std::move(v));
  return id;
}

// Gives null for an id not in the table, 0 included, since ids start at 1. The pointer survives
// later insertions, as a std::map does not move its elements, but not the erasure of its own
// entry.
val* get(int32_t id) {
  auto it = st().nodes.find(id);
  return it == st().nodes.end() ? nullptr : &it->second;
}

// The node's AudioParam: gain for gain nodes, pan for panners.
val param(val& node) {
  val gain = node["gain"];
  return gain.isUndefined() ? node["pan"] : gain;
}

}  // namespace

namespace web_detail {
val context() { return st().ctx; }
int32_t keepValue(val value) { return keep(std::move(value)); }
}  // namespace web_detail

// Does nothing more once a context exists. When the constructor throws, ctx stays undefined, so a
// later call tries again.
bool createContext() {
  if (!st().ctx.isUndefined()) return true;
  try {
    val window = val::global("window");
    val ctor = window["AudioContext"];
    if (ctor.isUndefined()) ctor = window["webkitAudioContext"];
    if (ctor.isUndefined()) return false;
    st().ctx = ctor.new_();
    return true;
  } catch (...) {
    return false;
  }
}

bool hasContext() { return !st().ctx.isUndefined(); }

std::string contextState() { return hasContext() ? st().ctx["state"].as<std::string>() : ""; }

void resumeContext() {
  if (hasContext()) page_audio_resume(st().ctx.as_handle());
}

void suspendContext() {
  if (hasContext()) page_audio_suspend(st().ctx.as_handle());
}

double currentTime() { return hasContext() ? st().ctx["currentTime"].as<double>() : 0; }

Node destination() {
  // Kept at the first call that finds a context; before that it stays 0 and the next call looks
  // again.
  static Node id = 0;
  if (!id && hasContext()) id = keep(st().ctx["destination"]);
  return id;
}

Node createGain(double v) {
  if (!hasContext()) return 0;
  val g = st().ctx.call<val>("createGain");
  g["gain"].set("value", v);
  return keep(g);
}

bool hasStereoPanner() { return hasContext() && !st().ctx["createStereoPanner"].isUndefined(); }

Node createPanner(double pan) {
  if (!hasStereoPanner()) return 0;
  val p = st().ctx.call<val>("createStereoPanner");
  p["pan"].set("value", pan);
  return keep(p);
}

Node createShaper() { return hasContext() ? keep(st().ctx.call<val>("createWaveShaper")) : 0; }

void setShaperCurve(Node shaper, const std::vector<float>& curve) {
  val* s = get(shaper);
  if (!s) return;
  if (curve.empty()) {
    // A null curve makes the shaper pass the sound through unchanged.
    s->set("curve", val::null());
    return;
  }
  // The values are copied into an array of the page's own, so the caller's vector need not outlive
  // the call.
  val array = val::global("Float32Array").new_(static_cast<int32_t>(curve.size()));
  for (size_t i = 0; i < curve.size(); ++i) array.set(static_cast<int32_t>(i), curve[i]);
  s->set("curve", array);
}

void connect(Node from, Node to) {
  val* a = get(from);
  val* b = get(to);
  if (a && b) a->call<void>("connect", *b);
}

void setValue(Node node, double v) {
  if (val* n = get(node)) param(*n).set("value", v);
}

double value(Node node) {
  val* n = get(node);
  return n ? param(*n)["value"].as<double>() : 0;
}

void setValueAtTime(Node node, double v, double time) {
  if (val* n = get(node)) param(*n).call<void>("setValueAtTime", v, time);
}

void linearRampToValueAtTime(Node node, double v, double time) {
  if (val* n = get(node)) param(*n).call<void>("linearRampToValueAtTime", v, time);
}

Node createSource(const SourceSettings& settings, std::function<void()> onEnded) {
  // Without a context or a known buffer the result is 0 and onEnded is never called.
  val* buffer = get(settings.buffer);
  if (!hasContext() || !buffer) return 0;
  val s = st().ctx.call<val>("createBufferSource");
  s.set("buffer", *buffer);
  s.set("loop", settings.loop);
  // An empty or reversed range leaves the browser's defaults of 0 and 0, which loop the whole
  // buffer. A range of 2 to 6 repeats only those four seconds.
  if (settings.loop && settings.loopEnd > settings.loopStart) {
    s.set("loopStart", settings.loopStart);
    s.set("loopEnd", settings.loopEnd);
  }
  s["playbackRate"].set("value", settings.rate);
  Node id = keep(s);
  int32_t cb = web::addCallback(
      [id, onEnded = std::move(onEnded)](val) {
        // Both entries go before onEnded runs, so inside it the source's id is already unknown and
        // releasing it does nothing.
        st().endCallbacks.erase(id);
        st().nodes.erase(id);  // the graph drops a finished source
        if (onEnded) onEnded();
      },
      true);
  st().endCallbacks[id] = cb;
  s.set("onended", web::jsCallback(cb));
  return id;
}

void setPlaybackRate(Node source, double rate) {
  if (val* s = get(source)) (*s)["playbackRate"].set("value", rate);
}

void start(Node source, double when, double offset) {
  val* s = get(source);
  if (!s) return;
  // The browser throws when a source is started a second time; that call is then ignored.
  try {
    s->call<void>("start", when, offset);
  } catch (...) {
  }
}

// Stopping does not drop the handle; the ended event that follows does.
void stop(Node source) {
  val* s = get(source);
  if (!s) return;
  try {
    s->call<void>("stop");
  } catch (...) {
  }
}

void release(Node node) {
  // A source keeps its handle until it ends, so that its end still arrives.
  if (st().endCallbacks.count(node)) return;
  // This gives up only the table's reference; a node still at work in the audio graph plays on.
  st().nodes.erase(node);
}

void fetchAndDecode(const std::string& url, std::function<void(Decoded)> done) {
  auto shared = std::make_shared<std::function<void(Decoded)>>(std::move(done));
  // Each callback must know the other's id, and the second does not exist when the first is made,
  // so both read a shared pair that is filled in as they are registered.
  auto ids = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);
  ids->first = web::addCallback(
      [ids, shared](val buffer) {
        // Only one of the two outcomes can arrive, so whichever runs removes the other.
        web::removeCallback(ids->second);
        Decoded d;
        d.ok = true;
        d.duration = buffer["duration"].as<double>();
        // The buffer stays in the table until the caller releases this id.
        d.buffer = keep(buffer);
        (*shared)(d);
      },
      true);
  ids->second = web::addCallback(
      [ids, shared](val error) {
        web::removeCallback(ids->first);
        Decoded d;
        // A numeric status is an answer from the server: a rejection with status 404 sets d.status
        // to 404 and no error text. Other reasons become text. Null and undefined are sorted out
        // first because reading a property of them would throw.
        val status = error.isNull() || error.isUndefined() ? val::undefined() : error["status"];
        if (status.isNumber()) {
          d.status = status.as<int32_t>();
        } else {
          d.error = val::global("String")(error).as<std::string>();
        }
        (*shared)(d);
      },
      true);
  try {
    // Jumps to the handler below, so a missing context is reported through done like other
    // failures.
    if (!hasContext()) throw 0;
    // fetch + decodeAudioData as one promise, rejecting with {status} for a
    // response that is not ok.
    val promise = val::take_ownership(page_audio_fetch_decode(st().ctx.as_handle(), url.c_str()));
    promise.call<val>("then", web::jsCallback(ids->first), web::jsCallback(ids->second));
  } catch (...) {
    web::removeCallback(ids->first);
    val fail = web::jsCallback(ids->second);
    // Queued as a microtask so that done does not run before fetchAndDecode has returned. The
    // bound text has no numeric status and therefore arrives as d.error.
    val::global("queueMicrotask")(fail.call<val>("bind", val::null(), val("no audio context")));
  }
}

bool hasAudioElement() { return !val::global("window")["Audio"].isUndefined(); }

bool canPlayOgg() {
  if (!hasAudioElement()) return false;
  try {
    val el = val::global("document").call<val>("createElement", val("audio"));
    // canPlayType answers with an empty string when the type cannot be played, and otherwise with
    // "maybe" or "probably".
    return el.call<std::string>("canPlayType", val("audio/ogg; codecs=\"vorbis\"")) != "";
  } catch (...) {
    return false;
  }
}

}  // namespace page::audio

namespace page::audio {
namespace {

void audioTestCommand(std::string command, std::string argument, emscripten::val done) {
  if (!st().testCommands) {
    done(std::string("no test commands"));
    return;
  }
  // The lambda holds its own copy of done, so the handler may reply after this call has returned.
  st().testCommands(command, argument, [done](std::string reply) { done(reply); });
}

}  // namespace

void exposeTestCommands(TestCommandHandler handler) {
  st().testCommands = std::move(handler);
  // The property exists on the module only because of the binding at the end, so the two names
  // must match.
  val::global("window").set("__ambervaultAudio", val::module_property("audioTestCommand"));
}

}  // namespace page::audio

EMSCRIPTEN_BINDINGS(page_audio) { emscripten::function("audioTestCommand", &page::audio::audioTestCommand); }
