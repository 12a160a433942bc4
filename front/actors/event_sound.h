#pragma once
// A creature's sound for one kind of event (struck, killed...), and the
// six of them that a species and each of its creatures carry. A sound may
// alternate between two cues, one after the other.
#include <cstdint>
#include <optional>
#include <string>

namespace actors {

class EventSound {
 public:
  static constexpr const char* saveClass = "EventSound";

  // No cue, disabled.
  EventSound() = default;
  // Enabled, alternating between the two cues, the first one next.
  static EventSound alternating(std::string first, std::string second);
  // Enabled, one cue, followed by a pause of delayMs.
  static EventSound single(std::optional<std::string> cue, int32_t delayMs = 250);

  // The cue to play now. An alternating sound gives its two cues in turn:
  // every call that plays moves on to the other one.
  std::optional<std::string> nextCue();
  // The cue nextCue would give, without moving on (for asking whether the
  // sound has one).
  std::optional<std::string> peekCue() const;
  // Whether it is enabled and has a cue that is not empty.
  bool hasCue() const;
  // Sets the first cue.
  void setCue(std::optional<std::string> cue) { cue_ = std::move(cue); }

  std::optional<std::string> cue_;
  std::optional<std::string> alternateCue;
  bool alternate = false;
  bool firstCue = false;  // the first cue plays next
  double volume = 0;
  int32_t delay = 250;  // ms of pause after the cue
  bool enabled = false;
  double lastPlayed = 0;

  bool operator==(const EventSound&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("cue_", self.cue_);
    v("alternateCue", self.alternateCue);
    v("alternate", self.alternate);
    v("firstCue", self.firstCue);
    v("volume", self.volume);
    v("delay", self.delay);
    v("enabled", self.enabled);
    v("lastPlayed", self.lastPlayed);
  }
};

struct EventSounds {
  static constexpr const char* saveClass = "EventSounds";

  EventSound struck, broadcast, attack, encountered, killed, idle;

  // A copy of each (sounds are values: the copy alternates on its own).
  EventSounds clone() const { return *this; }
  bool operator==(const EventSounds&) const = default;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("struck", self.struck);
    v("broadcast", self.broadcast);
    v("attack", self.attack);
    v("encountered", self.encountered);
    v("killed", self.killed);
    v("idle", self.idle);
  }
};

}  // namespace actors
