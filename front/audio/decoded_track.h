#pragma once
// A music track decoded into the sound engine's audio context and played
// there as a buffer source through its own gain, for the one system whose
// audio elements cannot play beside the context. It keeps its place across
// a pause by remembering how far into the buffer it was.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "page/audio.h"

namespace audio {

class DecodedTrack : public std::enable_shared_from_this<DecodedTrack> {
 public:
  explicit DecodedTrack(bool loop);
  DecodedTrack(const DecodedTrack&) = delete;
  DecodedTrack& operator=(const DecodedTrack&) = delete;

  // Decodes the bytes; done receives the error text when they do not decode.
  // Once decoded it starts when playback is wanted.
  void load(page::audio::Bytes bytes, std::function<void(std::optional<std::string> error)> done);
  void play();
  void pause();
  void stop();

  bool loop;
  page::audio::Node gain = 0;
  page::audio::Buffer buffer = 0;
  double duration = 0;
  page::audio::Node node = 0;
  double startedAt = 0;  // context time at which the buffer's start would have played
  double offset = 0;     // seconds into the buffer to resume at
  bool wanted = false;
  bool paused = true;

 private:
  void start();
};

}  // namespace audio
