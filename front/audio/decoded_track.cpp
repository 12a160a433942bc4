/*
 * Plays a decoded buffer through a new source node for each start, since a Web Audio source cannot
 * be restarted. A play before decoding only records the wish, which load then fulfils. A pause
 * drops the node and keeps the offset for the next start.
 */
#include "audio/decoded_track.h"

#include <cmath>

namespace audio {

DecodedTrack::DecodedTrack(bool loopFlag) : loop(loopFlag), gain(page::audio::createGain(1)) {
  page::audio::connect(gain, page::audio::destination());
}

void DecodedTrack::load(page::audio::Bytes bytes, std::function<void(std::optional<std::string>)> done) {
  std::weak_ptr<DecodedTrack> weak = weak_from_this();
  page::audio::decodeBytes(bytes, [weak, done](page::audio::Decoded d) {
    auto self = weak.lock();
    if (!self) return;
    if (!d.ok) {
      if (done) done(d.error.empty() ? std::string("the bytes do not decode") : d.error);
      return;
    }
    self->buffer = d.buffer;
    self->duration = d.duration;
    if (self->wanted && self->paused) self->start();
    if (done) done(std::nullopt);
  });
}

void DecodedTrack::play() {
  wanted = true;
  if (buffer && paused) start();
}

void DecodedTrack::pause() {
  wanted = false;
  if (!node) return;
  offset = page::audio::currentTime() - startedAt;
  page::audio::Node old = node;
  node = 0;  // its end, arriving later, is no longer this track's
  page::audio::stop(old);
  page::audio::release(old);
  paused = true;
}

void DecodedTrack::stop() {
  // Pausing first ends the source before its gain goes; with the buffer cleared, a later play
  // starts nothing.
  pause();
  page::audio::setValue(gain, 0);
  page::audio::release(gain);
  gain = 0;
  buffer = 0;
}

void DecodedTrack::start() {
  std::weak_ptr<DecodedTrack> weak = weak_from_this();
  auto ended = std::make_shared<page::audio::Node>(0);
  page::audio::SourceSettings settings;
  settings.buffer = buffer;
  settings.loop = loop;
  // The node's id is known only after creation, so the callback compares against a shared cell
  // filled in below.
  node = page::audio::createSource(settings, [weak, ended] {
    auto self = weak.lock();
    if (!self || self->node != *ended) return;
    self->node = 0;
    self->paused = true;
    self->offset = 0;
  });
  *ended = node;
  if (!node) return;
  page::audio::connect(node, gain);
  // A loop's offset counts on past the end: 130 s in a 60 s track resumes at 10.
  double at = duration > 0 ? std::fmod(offset, duration) : 0;
  page::audio::start(node, 0, at);
  // Started at context time 10 from offset 3 this is 7, so a pause at 12 yields offset 5.
  startedAt = page::audio::currentTime() - at;
  paused = false;
}

}  // namespace audio
