/*
 * Builds PNG and ICO data in memory and writes byte vectors to disk. encodePng packs the pixel
 * rows with zlib into a single IDAT chunk, and encodeIco stores such PNGs whole behind a directory
 * of sizes and offsets. PNG numbers are big-endian and ICO numbers little-endian, so the two
 * formats have their own put helpers, which must not be mixed. Failed compression or writing
 * throws std::runtime_error.
 */
#include "png.h"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundmaker {
namespace {

// Highest byte first: 0x01020304 goes out as 01 02 03 04.
void put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Lowest byte first; bits above the sixteenth are dropped by the casts.
void putLe16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void putLe32(std::vector<uint8_t>& out, uint32_t v) {
  putLe16(out, v & 0xffff);
  putLe16(out, v >> 16);
}

// The length counts the data alone, while the CRC covers type and data, so those two are joined in
// body first. type must point to at least four characters.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  put32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

std::vector<uint8_t> encodePng(const Image& image) {
  std::vector<uint8_t> raw;
  // One filter byte per row plus four bytes per pixel: a 2 x 2 image takes 2 * (2 * 4 + 1) = 18
  // bytes.
  raw.reserve(static_cast<size_t>(image.height) * (static_cast<size_t>(image.width) * 4 + 1));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    // Rows are found by position alone, so rgba must really hold width * height * 4 bytes.
    auto row = image.rgba.begin() + static_cast<long>(y) * image.width * 4;
    raw.insert(raw.end(), row, row + image.width * 4);
  }
  // packedSize goes into compress2 as the room available and comes back as the length used, hence
  // the resize afterwards.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    throw std::runtime_error("png: compression failed");
  packed.resize(packedSize);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(image.width));
  put32(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  return out;
}

std::vector<uint8_t> encodeIco(const std::vector<Image>& images) {
  std::vector<std::vector<uint8_t>> pngs;
  for (const auto& image : images) pngs.push_back(encodePng(image));
  std::vector<uint8_t> out;
  putLe16(out, 0);
  putLe16(out, 1);  // icon
  putLe16(out, static_cast<uint32_t>(images.size()));
  // Image data starts after the 6-byte header and one 16-byte entry per image: with two images the
  // first PNG lies at 38, the second at 38 plus the first one's size.
  uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    // The size field is one byte, and the icon format reads 0 as 256.
    out.push_back(static_cast<uint8_t>(images[i].width >= 256 ? 0 : images[i].width));
    out.push_back(static_cast<uint8_t>(images[i].height >= 256 ? 0 : images[i].height));
    out.push_back(0);  // no palette
    out.push_back(0);
    putLe16(out, 1);   // planes
    putLe16(out, 32);  // bits per pixel
    putLe32(out, static_cast<uint32_t>(pngs[i].size()));
    putLe32(out, offset);
    offset += static_cast<uint32_t>(pngs[i].size());
  }
  for (const auto& png : pngs) out.insert(out.end(), png.begin(), png.end());
  return out;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends here, since the stream stays in its failed state through the write.
  if (!file) throw std::runtime_error("cannot write " + path);
}

void writeFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ifstream old(path, std::ios::binary);
  // A file that cannot be opened, such as one not there yet, goes straight to the write.
  if (old) {
    std::vector<uint8_t> held((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
    if (held == bytes) return;
  }
  writeFile(path, bytes);
}

}  // namespace soundmaker
