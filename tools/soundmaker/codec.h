#pragma once
// The sound maker's file formats: Ogg Vorbis (libvorbis) for cue sounds,
// MP3 (libmp3lame) for music, the 16-bit wave form whose SHA-1 names a
// sound in the records, and decoding of both for checks.
#include <cstdint>
#include <string>
#include <vector>

namespace soundmaker {

// Interleaved samples in -1..1.
struct Pcm {
  int32_t channels = 1;
  int32_t rate = 44100;
  std::vector<float> samples;
  int64_t frames() const { return static_cast<int64_t>(samples.size()) / channels; }
};

std::vector<uint8_t> encodeOgg(const Pcm& pcm, float quality);
std::vector<uint8_t> encodeMp3(const Pcm& pcm, int32_t kbps);
// The RIFF wave file of the sound as 16-bit PCM.
std::vector<uint8_t> waveBytes(const Pcm& pcm);
std::string sha1Hex(const std::vector<uint8_t>& bytes);

// Decodes a whole file; throws std::runtime_error when it does not decode.
Pcm decodeOgg(const std::string& path);
Pcm decodeMp3(const std::string& path);

}  // namespace soundmaker
