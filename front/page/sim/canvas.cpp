// The simulated canvases: replays logged as text, sizes kept per canvas,
// images served from a table or decoded from the PNG bytes the game holds
// (8-bit RGBA without interlacing, as the game's own pictures are).
#include "page/sim/canvas.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include "page/sim/loop.h"

namespace page {
namespace {

// Pixels run row by row from the top, four bytes each; a decoded image holds exactly width *
// height * 4 of them.
struct SimImage {
  canvas::Size size;
  std::vector<uint8_t> rgba;
};

// Everything the simulated canvases remember sits in this one object, so a reset is a single
// assignment. Images and patterns draw their handles from the same counter, which starts at 1
// because 0 is the handle that reports a failed load.
struct State {
  std::vector<sim::CanvasReplay> replays;
  std::map<int32_t, canvas::Size> backing;
  std::map<int32_t, sim::ShownCanvas> shown;
  double ratio = 1;
  double latency = 5;
  std::map<std::string, SimImage> served;
  std::map<int32_t, SimImage> images;
  std::vector<canvas::Size> patterns;
  int32_t nextHandle = 1;
};

State& st() {
  static State s;
  return s;
}

// Gives the shortest digits that read back as the same double, so 0.1 stays "0.1". Negative zero
// loses its sign.
std::string numberText(double v) {
  if (std::isnan(v)) return "NaN";
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string text(buffer, result.ptr);
  return text == "-0" ? "0" : text;
}

std::string entryText(const canvas::Entry& e) {
  using Kind = canvas::Entry::Kind;
  switch (e.kind) {
    case Kind::Call: return e.text;
    case Kind::Number: return numberText(e.number);
    case Kind::Text: return "\"" + e.text + "\"";
    case Kind::Flag: return e.number != 0 ? "true" : "false";
    case Kind::ImageHandle: return "image:" + std::to_string(e.handle);
    case Kind::PatternHandle: return "pattern:" + std::to_string(e.handle);
    case Kind::Absent: return "undefined";
  }
  return "";
}

uint32_t big32(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Picks whichever of left (a), above (b) and upper left (c) lies closest to a + b - c; ties go to
// a, then b. With a=10, b=20, c=12 the estimate is 18, the distances are 8, 2 and 6, and the
// result is 20.
uint8_t paeth(int a, int b, int c) {
  int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Nothing for bytes that are not such a PNG.
std::optional<SimImage> decodePng(std::string_view png) {
  const auto* p = reinterpret_cast<const unsigned char*>(png.data());
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 33 bytes are the signature (8) and a complete IHDR chunk (25). The size test must come first,
  // since memcmp reads eight bytes.
  if (png.size() < 33 || std::memcmp(p, kSignature, 8) != 0) return std::nullopt;
  SimImage image;
  std::string packed;
  size_t at = 8;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence 12 bytes
  // besides the data.
  while (at + 12 <= png.size()) {
    uint32_t length = big32(p + at);
    std::string_view type(png.data() + at + 4, 4);
    // Comparing with what is left, instead of adding to length, keeps a huge length from wrapping;
    // the loop condition keeps the subtraction from going below zero.
    if (length > png.size() - at - 12) return std::nullopt;
    const unsigned char* data = p + at + 8;
    if (type == "IHDR") {
      if (length < 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) return std::nullopt;
      image.size = {static_cast<int>(big32(data)), static_cast<int>(big32(data + 4))};
    } else if (type == "IDAT") {
      // The IDAT chunks are pieces of a single zlib stream, so they are joined before anything is
      // unpacked.
      packed.append(reinterpret_cast<const char*>(data), length);
    }
    at += 12 + length;
  }
  if (image.size.width <= 0 || image.size.height <= 0 || image.size.width > 4096 || image.size.height > 4096)
    return std::nullopt;
  size_t stride = static_cast<size_t>(image.size.width) * 4;
  // Each row carries one filter byte ahead of its pixels: a 2 by 3 image has a stride of 8, 27 raw
  // bytes and 24 bytes of pixels.
  std::vector<uint8_t> raw((stride + 1) * image.size.height);
  // Goes in as the room available and comes back as the bytes written, so a stream that ends early
  // is caught by the comparison below.
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK ||
      rawSize != raw.size())
    return std::nullopt;
  image.rgba.resize(stride * image.size.height);
  for (int y = 0; y < image.size.height; ++y) {
    const uint8_t* in = &raw[y * (stride + 1)];
    uint8_t* out = &image.rgba[y * stride];
    // Filters refer to bytes already decoded, so the rows above are read from the output, not from
    // raw. Neighbours outside the image count as 0.
    const uint8_t* up = y > 0 ? out - stride : nullptr;
    for (size_t i = 0; i < stride; ++i) {
      int a = i >= 4 ? out[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
      int v = in[1 + i];
      switch (in[0]) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += paeth(a, b, c); break;
        default: return std::nullopt;
      }
      // The sum wraps modulo 256, as the filters require: 250 + 10 is stored as 4.
      out[i] = static_cast<uint8_t>(v);
    }
  }
  return image;
}

// The handle is taken only when the delay has passed, so handles follow the order of completion,
// not of request. Without an image, done receives 0.
void deliver(std::optional<SimImage> image, std::function<void(canvas::Image)> done) {
  sim::detail::schedule(
      [image = std::move(image), done = std::move(done)]() mutable {
        canvas::Image handle = 0;
        if (image) {
          handle = st().nextHandle++;
          st().images.emplace(handle, std::move(*image));
        }
        done(handle);
      },
      st().latency);
}

}  // namespace

namespace canvas {

void replay(Element element, const std::vector<Entry>& list, double scale) {
  sim::CanvasReplay r{element.node(), scale, {}};
  std::string* line = nullptr;
  for (const Entry& e : list) {
    if (e.kind == Entry::Kind::Call) {
      r.calls.push_back(e.text);
      // Refreshed after every push_back, because growing the vector may move the strings.
      // Arguments before the first call have no line and are dropped.
      line = &r.calls.back();
    } else if (line) {
      *line += " " + entryText(e);
    }
  }
  st().replays.push_back(std::move(r));
}

Size backingSize(Element element) {
  auto it = st().backing.find(element.node());
  // 300 by 150 is the size HTML gives a canvas that sets none.
  return it == st().backing.end() ? Size{300, 150} : it->second;
}

void setBackingSize(Element element, Size size) { st().backing[element.node()] = size; }

void setShownSize(Element element, double width, double height, bool pixelated) {
  st().shown[element.node()] = {width, height, pixelated};
}

double devicePixelRatio() { return st().ratio; }

Pattern createPattern(int width, int height, const std::vector<uint8_t>&) {
  st().patterns.push_back({width, height});
  return st().nextHandle++;
}

void loadImage(const std::string& url, std::function<void(Image)> done) {
  auto it = st().served.find(url);
  // The pending load gets its own copy, so serving another picture at this url meanwhile does not
  // change it.
  deliver(it == st().served.end() ? std::nullopt : std::optional<SimImage>(it->second), std::move(done));
}

// Decoding happens at once and only the answer waits, so the bytes behind png need not outlive
// this call.
void imageFromPng(std::string_view png, std::function<void(Image)> done) { deliver(decodePng(png), std::move(done)); }

Size imageSize(Image image) {
  auto it = st().images.find(image);
  return it == st().images.end() ? Size{} : it->second.size;
}

std::vector<uint8_t> imagePixels(Image image) {
  auto it = st().images.find(image);
  return it == st().images.end() ? std::vector<uint8_t>{} : it->second.rgba;
}

}  // namespace canvas

namespace sim {

const std::vector<CanvasReplay>& canvasReplays() { return st().replays; }
void clearCanvasReplays() { st().replays.clear(); }

ShownCanvas shownCanvasSize(Element element) {
  auto it = st().shown.find(element.node());
  return it == st().shown.end() ? ShownCanvas{} : it->second;
}

void setDevicePixelRatio(double ratio) { st().ratio = ratio; }

void setCanvasImage(const std::string& url, int width, int height, std::vector<uint8_t> rgba) {
  if (rgba.empty()) rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  st().served[url] = SimImage{{width, height}, std::move(rgba)};
}

void setImageLatency(double ms) { st().latency = ms; }

std::vector<canvas::Size> canvasPatterns() { return st().patterns; }

namespace detail {
void resetCanvas() { st() = State{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
