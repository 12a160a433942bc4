#pragma once
// The page's audio graph: one audio context with gain, stereo panner, wave
// shaper and buffer source nodes, and fetching with decoding of sound files.
// Nodes are opaque handles; a handle of 0 is "no node". Every callback runs
// later from the page's event loop. Nothing here throws into the game: a
// failed browser call is ignored or reported through the callback.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace page::audio {

using Node = int32_t;    // a node of the graph
using Buffer = int32_t;  // a decoded sound

// Creates the context (once); false when the page cannot make one.
bool createContext();
bool hasContext();
// "running", "suspended" or "closed"; "" without a context.
std::string contextState();
void resumeContext();
void suspendContext();
// The context's clock in seconds.
double currentTime();

Node destination();
Node createGain(double value);
bool hasStereoPanner();
Node createPanner(double pan);
Node createShaper();
// Sets the shaper's curve; an empty curve removes it.
void setShaperCurve(Node shaper, const std::vector<float>& curve);
void connect(Node from, Node to);

// The node's gain (gain node) or pan (panner) value.
void setValue(Node node, double value);
double value(Node node);
void setValueAtTime(Node node, double value, double time);
void linearRampToValueAtTime(Node node, double value, double time);

struct SourceSettings {
  Buffer buffer = 0;
  bool loop = false;
  double loopStart = 0;  // used when loopEnd > loopStart
  double loopEnd = 0;
  double rate = 1;
};
// A buffer source; onEnded runs once when its playback ends or it is stopped.
Node createSource(const SourceSettings& settings, std::function<void()> onEnded);
void setPlaybackRate(Node source, double rate);
void start(Node source, double when, double offset);
void stop(Node source);  // errors (never started, already stopped) ignored
// Forgets a node the game no longer uses (the graph may keep it playing).
void release(Node node);

struct Decoded {
  bool ok = false;
  Buffer buffer = 0;
  double duration = 0;  // seconds
  int32_t status = 0;   // the HTTP status of a response that was not ok, else 0
  std::string error;    // when not ok and status is 0
};
// Fetches url and decodes it in the context.
void fetchAndDecode(const std::string& url, std::function<void(Decoded)> done);

// Whether the page's audio element can play Ogg Vorbis; false without one.
bool canPlayOgg();
bool hasAudioElement();

}  // namespace page::audio

namespace page::audio {

// Page tests (with ?testing=1) drive the sound through
// window.__ambervaultAudio(command, argument, done); done receives the
// handler's reply text. Natively, sim::runAudioTestCommand calls it.
using TestCommandHandler =
    std::function<void(const std::string& command, const std::string& argument, std::function<void(std::string)> done)>;
void exposeTestCommands(TestCommandHandler handler);

}  // namespace page::audio
