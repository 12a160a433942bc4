/*
 * Marks the mostly dark columns of a picture, then uses those marks to choose one source column
 * for a range, preferring a seam.
 */
#include "ui/door_seams.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::vector<bool> doorSeams(int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<bool> seams(std::max(width, 0), false);
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return seams;
  for (int x = 0; x < width; ++x) {
    int opaque = 0, dark = 0;
    for (int y = 0; y < height; ++y) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (p[3] < 128) continue;
      ++opaque;
      if (p[0] + p[1] + p[2] < 384) ++dark;
    }
    // Strictly more than 60%: of 10 opaque pixels 6 dark ones are no seam, 7 are. A fully
    // transparent column never is.
    seams[x] = opaque > 0 && dark * 10 > opaque * 6;
  }
  return seams;
}

int seamColumn(const std::vector<bool>& seams, double from, double to) {
  int width = static_cast<int>(seams.size());
  if (width <= 2) return width / 2;
  // The ends may come in either order. From 10.2 to 13 searches columns 10 to 12.
  int first = std::max(1, static_cast<int>(std::floor(std::min(from, to))));
  int last = std::min(width - 2, static_cast<int>(std::ceil(std::max(from, to))) - 1);
  for (int x = first; x <= last; ++x)
    if (seams[x]) return x;
  int centre = width / 2;
  if (!seams[centre]) return centre;
  double middle = (from + to) / 2;
  return std::clamp(middle < centre ? centre - 1 : centre + 1, 0, width - 1);
}

}  // namespace ui
