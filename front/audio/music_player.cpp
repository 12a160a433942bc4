/*
 * Plays one music track at a time, either through a media element or through a decoded track,
 * never both. Each play first stops the old track, then picks the route from the host's traits;
 * the routes that fetch bytes share one loading path and differ in how they hand the bytes over.
 * Because fetching and decoding finish later, every play takes a number, and a continuation whose
 * number is out of date gives up. Fades are chains of single timers that move the level one step
 * per tick.
 */
#include "audio/music_player.h"

#include <algorithm>
#include <cmath>

#include "audio/uri_component.h"
#include "core/global_reset.h"
#include "page/console.h"
#include "page/host_traits.h"

namespace audio {

MusicPlayer::~MusicPlayer() {
  // The fade's callback holds a bare pointer to the player, so the timer must not outlive it.
  if (fadeTimer) page::clearTimeout(fadeTimer);
}

void MusicPlayer::defineTrack(const std::string& name, double volume) {
  trackVolumes[name] = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 1.0;
}

double MusicPlayer::baseVolume(const std::string& name) const {
  auto it = trackVolumes.find(name);
  return it == trackVolumes.end() ? 1 : it->second;
}

// Only muting gives 0; otherwise the result stays above it. Base 0.3 with offset -0.5 gives 0.05,
// and 0.9 with 0.3 gives 1.
double MusicPlayer::effectiveVolume(const std::string& name) const {
  if (muted) return 0;
  // The offset comes from stored preferences: one that is not a number
  // adds nothing rather than silencing or breaking every track.
  double v = baseVolume(name) + (std::isfinite(offset) ? offset : 0);
  if (v <= 0) v = 0.05;
  return std::clamp(v, 0.0, 1.0);
}

void MusicPlayer::setLevel(double value) {
  level = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0;
  if (decoded) {
    page::audio::setValue(decoded->gain, level);
  } else if (el) {
    page::audio::setMediaVolume(el, level);
    page::audio::setMediaMuted(el, level == 0);
  }
}

bool MusicPlayer::playing() const {
  // While loading there is nothing to ask yet, so the answer is whether the track will start once
  // loaded.
  if (loading) return !held;
  if (decoded) return !decoded->paused;
  return el && !page::audio::mediaPaused(el);
}

double MusicPlayer::currentTrackVolume() const { return current ? baseVolume(*current) : 0; }

double MusicPlayer::volume() const { return current ? effectiveVolume(*current) : 0; }

void MusicPlayer::pause() {
  if (loading) held = true;
  if (decoded) decoded->pause();
  if (el) page::audio::pauseMedia(el);
}

void MusicPlayer::resume() {
  if (loading) {
    held = false;
    return;
  }
  if (!current || !hasTrack() || playing()) return;
  // Takes in a mute or offset changed during the pause, and restores a level that a fade had
  // lowered.
  setLevel(effectiveVolume(*current));
  if (decoded) {
    decoded->play();
  } else {
    page::audio::playMedia(el, nullptr);  // a refusal here is not news
  }
}

std::string MusicPlayer::addressOf(const std::string& name) const {
  return baseUrl + encodeUriComponent(name) + ".mp3";
}

void MusicPlayer::play(const std::string& name, bool loop) {
  stop();
  // Taken after stop, which raises the counter itself; an earlier number would already be out of
  // date.
  const int64_t play = ++play_;
  current = name;
  // The name is kept even where nothing can play, so the volume getters still answer for it.
  if (!page::audio::hasAudioElement()) return;
  const std::string url = addressOf(name);
  const page::HostTraits& traits = page::hostTraits();
  if (traits.decodesMusic && page::audio::hasContext()) {
    decoded = std::make_shared<DecodedTrack>(loop);
    setLevel(effectiveVolume(name));
    std::weak_ptr<DecodedTrack> track = decoded;
    fetchInto(
        url,
        [track](page::audio::Bytes bytes, std::function<void(std::optional<std::string>)> done) {
          if (auto t = track.lock()) {
            t->load(bytes, [bytes, done](std::optional<std::string> error) {
              page::audio::releaseBytes(bytes);
              done(error);
            });
          }
        },
        [track] {
          if (auto t = track.lock()) t->play();
        });
    return;
  }
  el = page::audio::createMediaElement(loop);
  setLevel(effectiveVolume(name));
  if (!el) return;
  if (!traits.fetchesMusicBytes) {
    page::audio::setMediaSource(el, url);
    playElement(play);
    return;
  }
  // The element is copied by id; the handover runs only while this play is current, so the id
  // still names its element.
  page::audio::MediaElement element = el;
  fetchInto(
      url,
      [element](page::audio::Bytes bytes, std::function<void(std::optional<std::string>)> done) {
        std::string objectUrl = page::audio::createObjectUrl(bytes, "audio/mpeg");
        page::audio::releaseBytes(bytes);
        if (objectUrl.empty()) {
          done(std::string("the bytes could not be given an address"));
          return;
        }
        page::audio::setMediaSource(element, objectUrl);
        done(std::nullopt);
      },
      [this, play] { playElement(play); });
}

void MusicPlayer::playElement(int64_t play) {
  // The name is copied because current may have changed or been cleared by the time the answer
  // comes.
  page::audio::playMedia(el, [this, play, name = *current](std::optional<std::string> error) {
    if (error && currentPlay(play)) page::consoleWarn("music " + name + ": " + *error);
  });
}

void MusicPlayer::fetchInto(const std::string& url, Handover handover, std::function<void()> begin) {
  const int64_t play = play_;
  loading = true;
  held = false;
  page::audio::fetchBytes(url, [this, play, handover, begin](page::audio::Fetched f) {
    if (!currentPlay(play)) {
      // A track replaced while loading is dropped silently.
      if (f.ok) page::audio::releaseBytes(f.bytes);
      return;
    }
    if (!f.ok) {
      failed(play, f.error.empty() ? std::to_string(f.status) + " " + f.statusText : f.error);
      return;
    }
    handover(f.bytes, [this, play, begin](std::optional<std::string> error) {
      // Checked again because decoding takes time too, and another play or a stop may have come
      // since the fetch.
      if (!currentPlay(play)) return;
      if (error) {
        failed(play, *error);
        return;
      }
      loading = false;
      if (held) {
        held = false;  // a pause came meanwhile: silent until resumed
      } else {
        begin();
      }
    });
  });
}

void MusicPlayer::failed(int64_t play, const std::string& error) {
  if (!currentPlay(play)) return;
  loading = false;
  page::consoleWarn("music " + *current + ": " + error);
}

void MusicPlayer::stop() {
  cancelFade();
  if (el) {
    page::audio::pauseMedia(el);
    // The address must be read before the source is cleared, or an object URL could no longer be
    // revoked. A plain file address needs no such release.
    std::string src = page::audio::mediaSource(el);
    if (src.rfind("blob:", 0) == 0) page::audio::revokeObjectUrl(src);
    page::audio::setMediaSource(el, "");
    page::audio::releaseMediaElement(el);
    el = 0;
  }
  if (decoded) {
    decoded->stop();
    decoded.reset();
  }
  loading = false;
  held = false;
  current.reset();
  // Puts every fetch, decode or play answer still under way out of date, even when no new track
  // follows.
  ++play_;
}

void MusicPlayer::refreshVolume() {
  if (hasTrack() && current) setLevel(effectiveVolume(*current));
}

void MusicPlayer::cancelFade() {
  if (fadeTimer) page::clearTimeout(fadeTimer);
  fadeTimer = 0;
  // A flow awaiting a cancelled fade goes on rather than hanging.
  fade_.settle();
}

core::Signal MusicPlayer::fadeOut(double step, std::optional<std::string> next) {
  if (!hasTrack()) {
    if (next) play(*next);
    return core::Signal::settledNow();
  }
  // The old fade must be settled before its signal is replaced, or a flow awaiting it would never
  // go on.
  cancelFade();
  fade_ = core::Signal();
  core::Signal settled = fade_;
  // The least step also covers zero, negative and non-number steps, so the fade is sure to end:
  // from level 1 at 0.005 it takes about 200 ticks, or 20 s.
  double move = std::max(FADE_MIN_STEP, std::isfinite(step) ? step : FADE_MIN_STEP);
  fadeTimer = page::setTimeout([this, move, next] { fadeOutTick(move, next); }, FADE_TICK_MS);
  return settled;
}

// From level 0.8 a step of 0.03 reaches 0 on the 27th tick, after 2.7 s; a step of 3 does so on
// the first.
void MusicPlayer::fadeOutTick(double move, std::optional<std::string> next) {
  fadeTimer = 0;
  setLevel(std::max(0.0, level - move));
  if (level > 0) {
    fadeTimer = page::setTimeout([this, move, next] { fadeOutTick(move, next); }, FADE_TICK_MS);
    return;
  }
  core::Signal settled = fade_;
  stop();
  if (next) play(*next);
  settled.settle();
}

void MusicPlayer::fadeIn(const std::string& name, double step) {
  play(name);
  if (!hasTrack()) return;
  double target = effectiveVolume(name);
  // play has just set the full level, so it is emptied here before the first tick.
  setLevel(0);
  cancelFade();
  double move = std::max(FADE_MIN_STEP, std::isfinite(step) ? step : FADE_MIN_STEP);
  fadeTimer = page::setTimeout([this, move, target] { fadeInTick(move, target); }, FADE_TICK_MS);
}

void MusicPlayer::fadeInTick(double move, double target) {
  fadeTimer = 0;
  // The last step is cut to land on the target: 0.5 at 0.03 per tick takes 17 ticks. A muted
  // player has target 0 and stops after one.
  setLevel(std::min(target, level + move));
  if (level < target) fadeTimer = page::setTimeout([this, move, target] { fadeInTick(move, target); }, FADE_TICK_MS);
}

namespace {

std::unique_ptr<MusicPlayer>& slot() {
  static std::unique_ptr<MusicPlayer> p;
  return p;
}

// The reset destroys the player and the next musicPlayer() call makes a new one, so a reference
// must not be kept across a reset.
const core::ResetHook kReset([] { slot().reset(); });

}  // namespace

MusicPlayer& musicPlayer() {
  if (!slot()) slot() = std::make_unique<MusicPlayer>();
  return *slot();
}

}  // namespace audio
