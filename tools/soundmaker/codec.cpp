/*
 * Turns Pcm buffers into complete Ogg Vorbis, MP3 or 16-bit RIFF byte strings in memory, hashes
 * byte vectors with SHA-1, and reads compressed files from disk back into Pcm. The functions share
 * no state: each codec routine sets up its own library handles, feeds the clip in chunks, drains
 * what the library holds back, and releases the handles. Samples are interleaved throughout, so
 * channel ch of frame i sits at i * channels + ch, while the libraries work with one array per
 * channel. Failures surface as std::runtime_error, and the explicit throws release open handles
 * first.
 */
#include "codec.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundmaker {
namespace {

// The header and body are separate blocks owned by the stream, and a later page call may reuse
// them, so both are copied at once.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Clamping comes before scaling, so 1.2 becomes 32767 instead of wrapping. The range is symmetric:
// -1 gives -32767, and 0.5 gives 16383.5, rounded to 16384.
int16_t toShort(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// n must lie in 1..31, because n = 0 would shift by 32, which is undefined.
uint32_t rotl(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

}  // namespace

std::vector<uint8_t> encodeOgg(const Pcm& pcm, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("vorbis: cannot set up the encoder");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "ambervault soundmaker");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x41564c54);  // a fixed serial: the same input gives the same bytes
  std::vector<uint8_t> out;
  ogg_packet header, headerComment, headerCode;
  // A Vorbis stream has to open with these three packets in this order: identification, comment,
  // setup.
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing closes the page even when it is not full, so the audio packets start on a fresh page,
  // as the Ogg mapping of Vorbis demands.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

  const int64_t frames = pcm.frames();
  const int64_t chunk = 1024;
  // The test is <= so that one extra pass runs with n = 0 to mark the end. 2500 frames give passes
  // of 1024, 1024, 452 and 0; an empty clip goes straight to the end mark.
  for (int64_t done = 0; done <= frames;) {
    int64_t n = std::min(chunk, frames - done);
    if (n <= 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      // libvorbis owns this buffer, with one array per channel, so the interleaved samples are
      // split here and then committed by the matching vorbis_analysis_wrote.
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (int64_t i = 0; i < n; ++i)
        for (int32_t ch = 0; ch < pcm.channels; ++ch)
          buffer[ch][i] = pcm.samples[static_cast<size_t>((done + i) * pcm.channels + ch)];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    }
    // Blocks overlap and lag behind the input, so one chunk may yield none or several. All must be
    // drained before more samples go in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
      }
    }
    // Leaves only after the last blocks are drained; without it, adding n = 0 would repeat this
    // pass forever.
    if (n <= 0) break;
    done += n;
  }
  while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
  // Released in reverse order of setup: the block depends on dsp, and dsp on info, so info goes
  // last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

std::vector<uint8_t> encodeMp3(const Pcm& pcm, int32_t kbps) {
  lame_global_flags* lame = lame_init();
  if (!lame) throw std::runtime_error("lame: cannot start the encoder");
  lame_set_num_channels(lame, pcm.channels);
  lame_set_in_samplerate(lame, pcm.rate);
  lame_set_out_samplerate(lame, pcm.rate);
  lame_set_brate(lame, kbps);
  lame_set_mode(lame, pcm.channels == 2 ? JOINT_STEREO : MONO);
  lame_set_quality(lame, 5);
  lame_set_bWriteVbrTag(lame, 1);  // the header lets players trim the encoder's delay and padding
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    throw std::runtime_error("lame: bad parameters");
  }
  std::vector<uint8_t> out;
  const int64_t frames = pcm.frames();
  const int64_t chunk = 4096;
  // LAME's stated worst case is 1.25 times the samples plus 7200 bytes, here 5120 + 7200 = 12320.
  std::vector<unsigned char> buffer(static_cast<size_t>(chunk * 5 / 4 + 7200));
  std::vector<float> left(static_cast<size_t>(chunk)), right(static_cast<size_t>(chunk));
  for (int64_t done = 0; done < frames; done += chunk) {
    int64_t n = std::min(chunk, frames - done);
    // LAME's float input uses the 16-bit scale, hence the factor 32767. With one channel the right
    // index adds channels - 1 = 0, so both sides read the same sample.
    for (int64_t i = 0; i < n; ++i) {
      left[static_cast<size_t>(i)] = pcm.samples[static_cast<size_t>((done + i) * pcm.channels)] * 32767.0f;
      right[static_cast<size_t>(i)] = pcm.samples[static_cast<size_t>((done + i) * pcm.channels + pcm.channels - 1)] * 32767.0f;
    }
    int written = lame_encode_buffer_float(lame, left.data(), right.data(), static_cast<int>(n), buffer.data(),
                                           static_cast<int>(buffer.size()));
    // Zero is normal while LAME gathers a full frame; only negative values are errors.
    if (written < 0) {
      lame_close(lame);
      throw std::runtime_error("lame: encoding failed");
    }
    out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  }
  int written = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
  if (written > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  // Rewrite the first frame with the finished header (lengths, delay).
  std::vector<unsigned char> tag(8192);
  // This works only after the flush, when the totals are known. The tag replaces the placeholder
  // frame at the front, so the length of the output does not change.
  size_t tagSize = lame_get_lametag_frame(lame, tag.data(), tag.size());
  if (tagSize > 0 && tagSize <= out.size()) std::copy(tag.begin(), tag.begin() + static_cast<long>(tagSize), out.begin());
  lame_close(lame);
  return out;
}

std::vector<uint8_t> waveBytes(const Pcm& pcm) {
  std::vector<uint8_t> out;
  // Writes the low bytes first, as RIFF needs: put(44100, 4) gives 44 AC 00 00 in hex.
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&out](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(t[i]));
  };
  uint32_t dataSize = static_cast<uint32_t>(pcm.samples.size() * 2);
  tag("RIFF");
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  put(36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  // The format chunk is 16 bytes long: type 1 (plain PCM), channels, rate, bytes per second, bytes
  // per frame, bits per sample. Mono at 44100 gives 88200 bytes per second and 2 per frame.
  put(16, 4);
  put(1, 2);
  put(static_cast<uint32_t>(pcm.channels), 2);
  put(static_cast<uint32_t>(pcm.rate), 4);
  put(static_cast<uint32_t>(pcm.rate * pcm.channels * 2), 4);
  put(static_cast<uint32_t>(pcm.channels * 2), 2);
  put(16, 2);
  tag("data");
  put(dataSize, 4);
  for (float v : pcm.samples) put(static_cast<uint16_t>(toShort(v)), 2);
  return out;
}

std::string sha1Hex(const std::vector<uint8_t>& bytes) {
  uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
  std::vector<uint8_t> msg = bytes;
  uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
  // Padding is a 0x80 byte, zeros up to 56 modulo 64, then the bit length taken before padding,
  // high byte first. Three bytes fill one block (3 + 1 + 52 + 8), while 56 bytes need two.
  msg.push_back(0x80);
  while (msg.size() % 64 != 56) msg.push_back(0);
  for (int i = 7; i >= 0; --i) msg.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  for (size_t off = 0; off < msg.size(); off += 64) {
    uint32_t w[80];
    for (int i = 0; i < 16; ++i)
      w[i] = static_cast<uint32_t>(msg[off + 4 * i]) << 24 | static_cast<uint32_t>(msg[off + 4 * i + 1]) << 16 |
             static_cast<uint32_t>(msg[off + 4 * i + 2]) << 8 | msg[off + 4 * i + 3];
    for (int i = 16; i < 80; ++i) w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
    for (int i = 0; i < 80; ++i) {
      uint32_t f, k;
      if (i < 20) f = (b & c) | (~b & d), k = 0x5A827999;
      else if (i < 40) f = b ^ c ^ d, k = 0x6ED9EBA1;
      else if (i < 60) f = (b & c) | (b & d) | (c & d), k = 0x8F1BBCDC;
      else f = b ^ c ^ d, k = 0xCA62C1D6;
      uint32_t t = rotl(a, 5) + f + e + k + w[i];
      // The shift runs from e upward, so each variable takes its neighbour's old value, and t is
      // computed before any of them changes.
      e = d, d = c, c = rotl(b, 30), b = a, a = t;
    }
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e;
  }
  char hex[41];
  // Each call writes eight digits and a terminator that the next call overwrites; the last
  // terminator lands in hex[40], hence 41 bytes.
  for (int i = 0; i < 5; ++i) std::snprintf(hex + 8 * i, 9, "%08x", h[i]);
  return std::string(hex, 40);
}

Pcm decodeOgg(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path + ": not an Ogg Vorbis file");
  vorbis_info* info = ov_info(&file, -1);
  Pcm pcm;
  pcm.channels = info->channels;
  pcm.rate = static_cast<int32_t>(info->rate);
  int section = 0;
  for (;;) {
    float** channels = nullptr;
    // n counts frames per channel and may be below 4096. Zero is the end; a negative value also
    // covers a gap in the data, so a partly readable file is rejected.
    long n = ov_read_float(&file, &channels, 4096, &section);
    if (n == 0) break;
    if (n < 0) {
      ov_clear(&file);
      throw std::runtime_error(path + ": damaged Ogg Vorbis data");
    }
    for (long i = 0; i < n; ++i)
      for (int32_t ch = 0; ch < pcm.channels; ++ch) pcm.samples.push_back(channels[ch][i]);
  }
  ov_clear(&file);
  return pcm;
}

Pcm decodeMp3(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unreadable path leaves the vector empty, so one check covers both cases. The extra
  // parentheses keep this line from parsing as a function declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) throw std::runtime_error(path + ": empty or missing");
  hip_t hip = hip_decode_init();
  if (!hip) throw std::runtime_error("mp3: cannot start the decoder");
  Pcm pcm;
  std::vector<short> left(1152 * 8), right(1152 * 8);
  mp3data_struct info;
  // Zeroed fields fail the > 0 tests below, so Pcm keeps its defaults until a frame header has
  // been parsed.
  std::memset(&info, 0, sizeof info);
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t n = std::min<size_t>(4096, bytes.size() - pos);
    int got = hip_decode1_headers(hip, bytes.data() + pos, n, left.data(), right.data(), &info);
    pos += n;
    while (got > 0) {
      if (info.stereo > 0) pcm.channels = info.stereo;
      if (info.samplerate > 0) pcm.rate = info.samplerate;
      for (int i = 0; i < got; ++i) {
        pcm.samples.push_back(left[static_cast<size_t>(i)] / 32768.0f);
        if (pcm.channels == 2) pcm.samples.push_back(right[static_cast<size_t>(i)] / 32768.0f);
      }
      // A call with zero new bytes fetches further frames from the data already fed; one 4096-byte
      // chunk can hold several.
      got = hip_decode1_headers(hip, bytes.data(), 0, left.data(), right.data(), &info);
    }
    if (got < 0) {
      hip_decode_exit(hip);
      throw std::runtime_error(path + ": damaged MP3 data");
    }
  }
  hip_decode_exit(hip);
  if (pcm.samples.empty()) throw std::runtime_error(path + ": no MP3 frames");
  return pcm;
}

}  // namespace soundmaker
