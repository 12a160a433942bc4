#pragma once
// The screen-reader and speech-synthesis output library the speech thread
// speaks through: a registry of backends by id, each with a feature mask
// and the operations that mask offers. The Linux build has its own
// (linux_library.h); tests use a scripted one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace speech {

// Feature bits of a backend.
namespace feature {
inline constexpr uint32_t kAvailable = 0x1;  // for a screen reader: it runs
inline constexpr uint32_t kOutput = 0x20;    // has output, used instead of speak
inline constexpr uint32_t kIsSpeaking = 0x40;
inline constexpr uint32_t kStop = 0x80;
inline constexpr uint32_t kVolume = 0x400;
inline constexpr uint32_t kRate = 0x1000;
inline constexpr uint32_t kPitch = 0x4000;
inline constexpr uint32_t kRefreshVoices = 0x10000;
inline constexpr uint32_t kCurrentVoice = 0x100000;
inline constexpr uint32_t kSetVoice = 0x200000;
}  // namespace feature

// Backend ids. The entries "for other platforms" are ids that no backend
// of this build answers to, except the one the system voices' list gives
// to eSpeak NG.
enum class BackendId : int32_t {
  NVDA = 1,
  JAWS,
  ZDSR,
  PCTalker,
  ZoomText,
  OtherPlatformReaderA,
  OtherPlatformReaderB,
  BoyPCReader,
  SenseReader,
  OtherPlatformReaderC,
  Orca,
  UIA,
  SAPI = 50,
  OneCore,
  ESpeakNG,
  SpeechDispatcher,
  Spiel,
};

const std::vector<BackendId>& screenReaderPriority();
const std::vector<BackendId>& systemVoicePriority();

// Success, or the error text of a failed library call.
struct Status {
  std::string error;
  bool failed = false;
  static Status ok() { return {}; }
  static Status fail(std::string why) { return {std::move(why), true}; }
};

template <class T>
struct Result {
  std::optional<T> value;
  std::string error;
  static Result of(T v) { return {std::move(v), {}}; }
  static Result fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

struct LibraryVoice {
  std::string name;
  std::string language;
  std::string id;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual uint32_t features() = 0;
  virtual Status initialize() = 0;
  virtual Result<std::string> name() = 0;
  // Both queue the text behind what is being said unless interrupt is set.
  virtual Status speak(const std::string& text, bool interrupt) = 0;
  virtual Status output(const std::string& text, bool interrupt) = 0;
  virtual Status stop() = 0;
  virtual Result<bool> isSpeaking() = 0;
  // Each from 0 to 1.
  virtual Status setRate(double rate) = 0;
  virtual Status setPitch(double pitch) = 0;
  virtual Status setVolume(double volume) = 0;
  virtual Status refreshVoices() = 0;
  virtual Result<std::vector<LibraryVoice>> voices() = 0;
  virtual Result<LibraryVoice> currentVoice() = 0;
  virtual Status setVoice(const LibraryVoice& voice) = 0;
};

class Library {
 public:
  virtual ~Library() = default;
  // Starts the library; with a notice, it calls it (from any thread) when
  // the set of available backends may have changed.
  virtual Status start(std::function<void()> availabilityNotice) = 0;
  // The backend under id, or nothing when there is none or it cannot be made.
  virtual std::unique_ptr<Backend> create(BackendId id) = 0;
  virtual void shutdown() = 0;
};

}  // namespace speech
