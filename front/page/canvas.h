#pragma once
// A canvas element's 2D drawing: a list of calls replayed at once, the
// canvas's backing size apart from the size it is shown at, the device
// pixel ratio, repeating patterns made from pixels and images loaded from
// an address or from PNG bytes. Images and patterns are handles; 0 is
// "none". A failed browser call is ignored, never thrown into the game.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/document.h"

namespace page::canvas {

using Image = int32_t;
using Pattern = int32_t;

// One entry of a draw list: a call's name, then its arguments.
struct Entry {
  enum class Kind : uint8_t { Call, Number, Text, Flag, ImageHandle, PatternHandle, Absent };
  Kind kind = Kind::Absent;
  double number = 0;
  std::string text;    // a call's name or a text argument
  int32_t handle = 0;  // an image or pattern
  bool operator==(const Entry& other) const = default;
};

// The calls a list may hold, with how many arguments follow each name:
// fillStyle, strokeStyle (a colour text or a pattern), lineWidth, font,
// textAlign, fillRect, strokeRect, fillText (text, x, y, width or absent),
// drawImage (image, x, y), drawImagePart (image, source x, y, w, h, target
// x, y, w, h), beginPath, closePath, moveTo, lineTo, quadraticCurveTo, arc
// (x, y, radius, start, end, anticlockwise flag), rect, clip, fill, stroke,
// save, restore. Nothing for any other name.
std::optional<int> argumentCount(std::string_view call);

// Performs the list on the canvas's 2D context, first reset to the given
// drawing scale with smoothing off. The list holds only known calls.
void replay(Element canvas, const std::vector<Entry>& list, double scale);

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size& other) const = default;
};
// The canvas's pixel size (its width and height attributes).
Size backingSize(Element canvas);
void setBackingSize(Element canvas, Size size);
// The size it is shown at, in page units; pixelated scales without smoothing.
void setShownSize(Element canvas, double width, double height, bool pixelated);
// window.devicePixelRatio; 1 when the page does not say.
double devicePixelRatio();

// A pattern repeating these pixels (RGBA, rows top to bottom).
Pattern createPattern(int width, int height, const std::vector<uint8_t>& rgba);

// Loads an image; done gets its handle, or 0 when it fails to load.
void loadImage(const std::string& url, std::function<void(Image)> done);
// Decodes PNG bytes into an image; done as for loadImage.
void imageFromPng(std::string_view png, std::function<void(Image)> done);
Size imageSize(Image image);
// Its pixels as RGBA rows top to bottom; empty when unknown.
std::vector<uint8_t> imagePixels(Image image);

}  // namespace page::canvas
