#include "images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace soundmaker {
namespace {

struct Rgba {
  double r, g, b, a;
};

Rgba mix(Rgba under, Rgba over) {
  double a = over.a;
  return {under.r + (over.r - under.r) * a, under.g + (over.g - under.g) * a,
          under.b + (over.b - under.b) * a, std::max(under.a, a)};
}

Rgba lerp(Rgba p, Rgba q, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

struct Point {
  double x, y;
};

bool insidePolygon(const std::vector<Point>& poly, double x, double y) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  }
  return inside;
}

uint32_t hash(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7feb352dU;
  v ^= v >> 15;
  v *= 0x846ca68bU;
  v ^= v >> 16;
  return v;
}

const Rgba kGold{0.96, 0.74, 0.25, 1};
const Rgba kGoldDark{0.70, 0.46, 0.12, 1};
const Rgba kAmber{1.0, 0.62, 0.20, 1};
const Rgba kNight{0.05, 0.06, 0.16, 1};
const Rgba kDusk{0.33, 0.20, 0.36, 1};
const Rgba kMound{0.09, 0.10, 0.12, 1};

// The crown: a band with three points, centred on cx, standing on base,
// width w. Returns its colour or nothing (alpha 0).
Rgba crown(double x, double y, double cx, double base, double w) {
  double h = w * 0.62;
  std::vector<Point> shape = {
      {cx - w / 2, base},          {cx - w / 2, base - h * 0.9}, {cx - w / 4, base - h * 0.45},
      {cx, base - h},              {cx + w / 4, base - h * 0.45}, {cx + w / 2, base - h * 0.9},
      {cx + w / 2, base},
  };
  if (!insidePolygon(shape, x, y)) return {0, 0, 0, 0};
  // The band at the foot is darker; three jewels sit on it.
  if (y > base - h * 0.22) {
    for (double jx : {cx - w / 4, cx, cx + w / 4}) {
      double d = std::hypot(x - jx, y - (base - h * 0.11));
      if (d < h * 0.07) return {0.75, 0.12, 0.16, 1};
    }
    return kGoldDark;
  }
  double shine = std::clamp((base - y) / h, 0.0, 1.0);
  return lerp(kGold, Rgba{1.0, 0.90, 0.55, 1}, shine * 0.6);
}

// The night scene of the title and thumbnail: sky, stars, moon, the mound
// with its lit vault door, the crown resting on its top.
Rgba scene(double x, double y, double aspect) {
  double horizon = 0.78;
  Rgba c = lerp(kNight, kDusk, std::pow(y / horizon, 2.2));
  // Stars: a sparse hashed grid.
  int gx = static_cast<int>(x * 220), gy = static_cast<int>(y * 220);
  uint32_t h = hash(static_cast<uint32_t>(gx * 7919 + gy * 104729));
  if (y < horizon * 0.8 && h % 97 == 0) {
    double sx = (gx + 0.5) / 220.0, sy = (gy + 0.5) / 220.0;
    double d = std::hypot(x - sx, y - sy) * 220;
    c = mix(c, Rgba{1, 0.97, 0.9, std::clamp(1.2 - d * 2.2, 0.0, 1.0) * (0.4 + (h % 5) * 0.12)});
  }
  // Moon with a soft halo.
  double mx = aspect * 0.80, my = 0.22, mr = 0.075;
  double md = std::hypot(x - mx, y - my);
  c = mix(c, Rgba{0.95, 0.92, 0.80, std::clamp(0.25 * std::exp(-(md - mr) * 9), 0.0, 0.25)});
  if (md < mr) c = Rgba{0.96, 0.94, 0.84, 1};
  // The mound.
  double cx = aspect * 0.5;
  double top = horizon - 0.36 * std::exp(-std::pow((x - cx) / (0.30 * std::max(1.0, aspect * 0.6)), 2));
  if (y > top) {
    double shade = std::clamp((y - top) * 1.6, 0.0, 1.0);
    c = lerp(Rgba{0.16, 0.17, 0.20, 1}, kMound, shade);
    // The vault door: an arch glowing amber.
    double dw = 0.07, dh = 0.15, dbase = horizon + 0.02;
    bool inDoor = (std::abs(x - cx) < dw && y > dbase - dh && y < dbase) ||
                  std::hypot(x - cx, y - (dbase - dh)) < dw;
    if (inDoor) c = lerp(kAmber, Rgba{1, 0.85, 0.5, 1}, (dbase - y) / (dh + dw));
  }
  // The ground in front and the door's light on it.
  if (y > horizon + 0.02) {
    c = lerp(Rgba{0.07, 0.07, 0.09, 1}, Rgba{0.03, 0.03, 0.04, 1}, (y - horizon) * 4);
    double glow = std::exp(-std::pow((x - cx) / 0.12, 2) - (y - horizon) * 10);
    c = mix(c, Rgba{kAmber.r, kAmber.g, kAmber.b, 0.5 * glow});
  }
  Rgba k = crown(x, y, cx, top + 0.005, 0.16);
  if (k.a > 0) c = k;
  return c;
}

Rgba iconPixel(double x, double y) {
  // A rounded square of night with the crown over a lit arch.
  double r = 0.18;
  double qx = std::max(std::abs(x - 0.5) - (0.5 - r), 0.0), qy = std::max(std::abs(y - 0.5) - (0.5 - r), 0.0);
  if (std::hypot(qx, qy) > r) return {0, 0, 0, 0};
  Rgba c = lerp(kNight, Rgba{0.18, 0.12, 0.28, 1}, y);
  bool arch = (std::abs(x - 0.5) < 0.16 && y > 0.62 && y < 0.9) || std::hypot(x - 0.5, y - 0.62) < 0.16;
  if (arch) c = kAmber;
  Rgba k = crown(x, y, 0.5, 0.5, 0.78);
  if (k.a > 0) c = k;
  return c;
}

Image render(int width, int height, const std::function<Rgba(double, double)>& pixel, int samples) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  double scale = 1.0 / height;
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples; ++sy) {
        for (int sx = 0; sx < samples; ++sx) {
          Rgba c = pixel((px + (sx + 0.5) / samples) * scale, (py + (sy + 0.5) / samples) * scale);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      uint8_t* out = &image.rgba[(static_cast<size_t>(py) * width + px) * 4];
      double n = samples * samples;
      auto byte = [](double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
      out[0] = byte(a > 0 ? r / a : 0);
      out[1] = byte(a > 0 ? g / a : 0);
      out[2] = byte(a > 0 ? b / a : 0);
      out[3] = byte(a / n);
    }
  }
  return image;
}

}  // namespace

Image drawIcon(int size) {
  return render(size, size, iconPixel, 6);
}

Image drawThumbnail(int width, int height) {
  double aspect = static_cast<double>(width) / height;
  return render(width, height, [aspect](double x, double y) { return scene(x, y, aspect); }, 3);
}

Image drawTitle(int width, int height) {
  // One bit: the night scene dithered to black and white over a 4 x 4
  // ordered matrix, with the caption's box left white.
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  double aspect = static_cast<double>(width) / height;
  // The scene sits lower than in the wide picture, so the crown stays
  // clear of the caption.
  Image image = render(width, height, [aspect](double x, double y) { return scene(x, y - 0.1, aspect); }, 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
      double light = (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255;
      // Lifted, so the dark sky keeps some dots and the moon stays white.
      light = std::clamp(light * 1.6 + 0.04, 0.0, 1.0);
      bool white = light * 16 > kBayer[y % 4][x % 4] + 0.5;
      bool caption = x >= kCaptionBox[0] && x < kCaptionBox[0] + kCaptionBox[2] && y >= kCaptionBox[1] &&
                     y < kCaptionBox[1] + kCaptionBox[3];
      uint8_t v = white || caption ? 255 : 0;
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  }
  return image;
}

Image drawDoor(int width, int height) {
  // An arched door of planks: black frame, white boards, a black gap
  // between boards (the columns a side view keeps), a ring handle; clear
  // around the arch.
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0)};
  double radius = width / 2.0;
  int frame = std::max(1, width / 20);
  int boards = width >= 50 ? 5 : (width >= 30 ? 4 : 3);
  double inner = width - 2.0 * frame;
  auto put = [&](int x, int y, uint8_t v) {
    uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = p[1] = p[2] = v;
    p[3] = 255;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      double cx = x + 0.5 - radius, cy = y + 0.5 - radius;
      bool inArch = y + 0.5 >= radius || std::hypot(cx, cy) <= radius;
      if (!inArch) continue;
      bool edge = x < frame || x >= width - frame || y >= height - frame ||
                  (y + 0.5 < radius + frame && std::hypot(cx, cy) > radius - frame);
      if (edge) {
        put(x, y, 0);
        continue;
      }
      double along = (x - frame) / inner * boards;
      int board = static_cast<int>(along);
      bool gap = board > 0 && static_cast<int>((x - 1 - frame) / inner * boards) < board;
      put(x, y, gap ? 0 : 255);
    }
  }
  // The ring handle, right of the middle board.
  int hx = static_cast<int>(width * 0.72), hy = static_cast<int>(height * 0.58);
  int r = std::max(1, width / 16);
  for (int y = hy - r; y <= hy + r; ++y)
    for (int x = hx - r; x <= hx + r; ++x)
      if (x >= 0 && x < width && y >= 0 && y < height && std::abs(std::hypot(x - hx, y - hy) - r) < 0.8)
        put(x, y, 0);
  return image;
}

void writeImages(const std::string& folder, const std::string& dataFolder) {
  std::filesystem::create_directories(folder + "/assets");
  writeFile(folder + "/favicon.ico", encodeIco({drawIcon(16), drawIcon(32), drawIcon(48)}));
  writeFile(folder + "/thumbnail.png", encodePng(drawThumbnail(640, 360)));
  writeFile(folder + "/assets/title.png", encodePng(drawTitle(kTitleWidth, kTitleHeight)));
  if (dataFolder.empty()) return;
  std::filesystem::create_directories(dataFolder + "/images");
  for (size_t i = 0; i < kDoorSizes.size(); ++i) {
    std::vector<uint8_t> png = encodePng(drawDoor(kDoorSizes[i][0], kDoorSizes[i][1]));
    writeFileIfChanged(dataFolder + "/images/door-" + std::to_string(i + 1) + ".png", png);
  }
}

}  // namespace soundmaker
