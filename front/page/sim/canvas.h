#pragma once
// Control of the simulated canvases: every replay logged as lines of text
// ("fillRect 0 0 512 342"), each canvas's backing and shown size, the
// device pixel ratio, and the images the simulated server holds.
#include <cstdint>
#include <string>
#include <vector>

#include "page/canvas.h"

namespace page::sim {

struct CanvasReplay {
  int32_t canvas = 0;  // the element's node
  double scale = 1;
  // One line per call: its name and arguments, numbers as the page writes
  // them, texts quoted, images as "image:N", patterns as "pattern:N".
  std::vector<std::string> calls;
};
const std::vector<CanvasReplay>& canvasReplays();
void clearCanvasReplays();

struct ShownCanvas {
  double width = 0;
  double height = 0;
  bool pixelated = false;
};
ShownCanvas shownCanvasSize(Element canvas);

void setDevicePixelRatio(double ratio);
// An image the server holds at url; loading any other address fails.
void setCanvasImage(const std::string& url, int width, int height, std::vector<uint8_t> rgba = {});
// Loads and decodes answer after this many milliseconds (default 5).
void setImageLatency(double ms);
// The width and height of every pattern made, in order.
std::vector<canvas::Size> canvasPatterns();

}  // namespace page::sim
