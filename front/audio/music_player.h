#pragma once
// The music: one track at a time streamed from an MP3 file, with a base
// volume per track and one player-wide offset, faded out and in on a 100 ms
// timer. It does not pass through the sound engine's categories or master
// volume. A plain browser plays the file from its address; a native host
// fetches the bytes and plays them from an object URL; a host that cannot
// play elements beside the audio context decodes the track into it.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "audio/decoded_track.h"
#include "core/signal.h"
#include "page/audio.h"
#include "page/clock.h"

namespace audio {

// Level change per 100 ms tick of a fade.
inline constexpr double FADE_STANDARD = 0.01;
inline constexpr double FADE_QUICK = 0.03;
// A floor change: the first tick empties the level.
inline constexpr double FADE_CUT = 3;
// Every fade moves at least this much per tick.
inline constexpr double FADE_MIN_STEP = 0.005;
inline constexpr double FADE_TICK_MS = 100;

class MusicPlayer {
 public:
  MusicPlayer() = default;
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;
  ~MusicPlayer();

  // A volume that is not a number counts as 1, as a name never defined.
  void defineTrack(const std::string& name, double volume);
  double effectiveVolume(const std::string& name) const;
  void setLevel(double level);
  bool hasTrack() const { return el || decoded; }
  bool playing() const;
  double currentTrackVolume() const;
  double volume() const;
  void pause();
  void resume();
  void play(const std::string& name, bool loop = true);
  void stop();
  void refreshVolume();
  // Settles when the level reaches 0 and the next track (when given) has
  // started, or when a later fade, play or stop cancels this one.
  core::Signal fadeOut(double step, std::optional<std::string> next = std::nullopt);
  void fadeIn(const std::string& name, double step);

  // "audio/music/" + the URI-encoded name + ".mp3".
  std::string addressOf(const std::string& name) const;

  std::map<std::string, double> trackVolumes;
  double offset = 0;
  bool muted = false;
  std::optional<std::string> current;
  double level = 0;
  page::audio::MediaElement el = 0;
  std::shared_ptr<DecodedTrack> decoded;
  bool loading = false;
  bool held = false;
  page::TimerId fadeTimer = 0;
  std::string baseUrl = "audio/music/";

 private:
  using Handover = std::function<void(page::audio::Bytes, std::function<void(std::optional<std::string>)>)>;
  double baseVolume(const std::string& name) const;
  void cancelFade();
  void fetchInto(const std::string& url, Handover handover, std::function<void()> begin);
  void failed(int64_t play, const std::string& error);
  void playElement(int64_t play);
  void fadeOutTick(double step, std::optional<std::string> next);
  void fadeInTick(double step, double target);
  bool currentPlay(int64_t play) const { return play == play_ && current.has_value(); }

  int64_t play_ = 0;  // counts plays, so a late continuation knows its own
  core::Signal fade_ = core::Signal::settledNow();
};

// The game's one music player.
MusicPlayer& musicPlayer();

}  // namespace audio
