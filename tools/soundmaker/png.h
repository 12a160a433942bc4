#pragma once
// Writes 8-bit RGBA images as PNG files (and PNG bytes for icon files).
#include <cstdint>
#include <string>
#include <vector>

namespace soundmaker {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows top to bottom
};

std::vector<uint8_t> encodePng(const Image& image);
// An icon file holding each image as a PNG entry (each at most 256 pixels).
std::vector<uint8_t> encodeIco(const std::vector<Image>& images);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// Leaves a file that already holds these bytes untouched.
void writeFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace soundmaker
