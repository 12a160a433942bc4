/*
 * Packs a value in a single zlib call and unpacks it chunk by chunk, since the unpacked size is
 * not known beforehand. Both functions end the zlib stream before they check the outcome and
 * throw.
 */
#include "saves/deflate.h"

#include <zlib.h>

#include <stdexcept>

namespace saves {
namespace {
// Negative window bits select a raw stream; 15 is the largest window.
constexpr int kRawWindowBits = -15;
constexpr int kMemLevel = 8;

Bytef* input(std::string_view bytes) { return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data())); }
}  // namespace

std::string deflateRaw(std::string_view bytes, int level) {
  z_stream z{};
  if (deflateInit2(&z, level, Z_DEFLATED, kRawWindowBits, kMemLevel, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("the compressor could not start");
  // deflateBound gives the worst-case size, so one Z_FINISH call has room to end the stream;
  // total_out then trims the excess.
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
  z.next_in = input(bytes);
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("the value could not be compressed");
  return out;
}

std::string inflateRaw(std::string_view bytes, size_t maxBytes) {
  z_stream z{};
  if (inflateInit2(&z, kRawWindowBits) != Z_OK) throw std::runtime_error("the decompressor could not start");
  z.next_in = input(bytes);
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char chunk[16384];
  int rc = Z_OK;
  // Truncated input ends the loop too: with no input left, inflate cannot progress and returns
  // Z_BUF_ERROR.
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - z.avail_out);
    // Checked after each chunk, so the output passes the limit by at most 16384 bytes before the
    // loop stops.
    if (out.size() > maxBytes) rc = Z_MEM_ERROR;
  }
  bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (out.size() > maxBytes) throw std::runtime_error("the packed value is too large");
  if (!whole) throw std::runtime_error("the packed value is not a whole DEFLATE stream");
  return out;
}

}  // namespace saves
