#pragma once
// The page's audio graph: one audio context with gain, stereo panner, wave
// shaper and buffer source nodes, and fetching with decoding of sound files.
// Nodes are opaque handles; a handle of 0 is "no node". Every callback runs
// later from the page's event loop. Nothing here throws into the game: a
// failed browser call is ignored or reported through the callback.
#include <cstdint>
#include <functional>
#include <optional>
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

// The music path: audio elements that stream a file, outside the graph.
// An element is a handle; 0 is "no element". Setting a volume outside
// [0, 1] or a value that is not a number is refused here, not thrown.
using MediaElement = int32_t;
// Bytes fetched and kept on the page's side, unread by the game.
using Bytes = int32_t;

// A paused element with the loop flag; 0 when the page has no audio
// elements.
MediaElement createMediaElement(bool loop);
void setMediaVolume(MediaElement element, double volume);
void setMediaMuted(MediaElement element, bool muted);
void setMediaSource(MediaElement element, const std::string& url);
std::string mediaSource(MediaElement element);
// play(): done receives nothing when playback began, else the error text
// of the refusal.
void playMedia(MediaElement element, std::function<void(std::optional<std::string> error)> done);
void pauseMedia(MediaElement element);
bool mediaPaused(MediaElement element);
bool mediaEnded(MediaElement element);
// Forgets an element the game is done with (after pausing it and clearing
// its source).
void releaseMediaElement(MediaElement element);

struct Fetched {
  bool ok = false;
  int32_t status = 0;
  std::string statusText;
  Bytes bytes = 0;    // when ok
  std::string error;  // a failure before any response (network)
};
// fetch(url) and its bytes.
void fetchBytes(const std::string& url, std::function<void(Fetched)> done);
// URL.createObjectURL over a blob of the bytes with the type; the bytes
// handle itself stays valid until released.
std::string createObjectUrl(Bytes bytes, const std::string& type);
void revokeObjectUrl(const std::string& url);
void releaseBytes(Bytes bytes);
// Decodes fetched bytes in the context.
void decodeBytes(Bytes bytes, std::function<void(Decoded)> done);

}  // namespace page::audio

namespace page::audio {

// Page tests (with ?testing=1) drive the sound through
// window.__ambervaultAudio(command, argument, done); done receives the
// handler's reply text. Natively, sim::runAudioTestCommand calls it.
using TestCommandHandler =
    std::function<void(const std::string& command, const std::string& argument, std::function<void(std::string)> done)>;
void exposeTestCommands(TestCommandHandler handler);

}  // namespace page::audio
