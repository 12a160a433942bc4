// A canvas's drawing in the browser: the draw list crosses as one array of
// (kind, value) numbers and one list of texts, and canvas.js performs it in
// one call; images and patterns are kept on the JavaScript side by handle.
#include <emscripten/val.h>

#include <utility>

#include "page/canvas.h"
#include "page/web/nodes.h"
#include "page/web/trampoline.h"

using emscripten::val;

// In canvas.js.
extern "C" {
// Both EM_VAL handles stay owned by the caller. The codes array must hold count doubles, two for
// each draw entry, and is lent just for the length of the call.
void page_canvas_replay(emscripten::EM_VAL canvas, const double* codes, int count, emscripten::EM_VAL texts,
                        double scale);
int page_canvas_pattern(int width, int height, const uint8_t* rgba);
void page_canvas_load(const char* url, emscripten::EM_VAL done);
void page_canvas_decode(const uint8_t* bytes, int length, emscripten::EM_VAL done);
int page_canvas_image_width(int image);
int page_canvas_image_height(int image);
int page_canvas_image_pixels(int image, uint8_t* out, int length);
}

namespace page::canvas {
namespace {

// The calls' numbers, in canvas.js's order.
int callCode(const std::string& name) {
  // A name's position is its code: fillStyle is 0, fillRect is 5, restore is 21. Inserting a name
  // anywhere but at the end shifts the codes after it, so canvas.js has to change in step.
  static const char* const kNames[] = {"fillStyle", "strokeStyle", "lineWidth", "font",      "textAlign", "fillRect",
                                       "strokeRect", "fillText",   "drawImage", "drawImagePart", "beginPath",
                                       "closePath", "moveTo",      "lineTo",    "quadraticCurveTo", "arc", "rect",
                                       "clip",      "fill",        "stroke",    "save",      "restore"};
  for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i)
    if (name == kNames[i]) return i;
  // An unknown name yields -1, which replay writes as the value like any other code.
  return -1;
}

// Calls start before returning, so the starters may capture their caller's arguments by reference.
// The one-shot callback takes a number as the image handle and turns any other result into 0.
void whenLoaded(std::function<void(Image)> done, const std::function<void(val)>& start) {
  int32_t cb = web::addCallback([done = std::move(done)](val v) { done(v.isNumber() ? v.as<int>() : 0); }, true);
  start(web::jsCallback(cb));
}

}  // namespace

// A Call entry "fillRect" followed by a number entry 10 becomes kind, 5, kind, 10.
void replay(Element canvas, const std::vector<Entry>& list, double scale) {
  std::vector<double> codes;
  codes.reserve(list.size() * 2);
  val texts = val::array();
  int textCount = 0;
  for (const Entry& e : list) {
    codes.push_back(static_cast<double>(e.kind));
    switch (e.kind) {
      case Entry::Kind::Call: codes.push_back(callCode(e.text)); break;
      case Entry::Kind::Text:
        texts.call<void>("push", e.text);
        // Texts can't travel in a number array, so the value is the text's index: the first text
        // gets 0, the second 1.
        codes.push_back(textCount++);
        break;
      case Entry::Kind::ImageHandle:
      case Entry::Kind::PatternHandle: codes.push_back(e.handle); break;
      default: codes.push_back(e.number); break;
    }
  }
  // The codes and texts are locals, so the drawing has to finish within this call.
  page_canvas_replay(web::nodeOf(canvas).as_handle(), codes.data(), static_cast<int>(codes.size()),
                     texts.as_handle(), scale);
}

Size backingSize(Element canvas) {
  val& node = web::nodeOf(canvas);
  return {node["width"].as<int>(), node["height"].as<int>()};
}

// Setting a canvas's width or height clears its bitmap and resets its drawing state, even when the
// size is unchanged.
void setBackingSize(Element canvas, Size size) {
  val& node = web::nodeOf(canvas);
  node.set("width", size.width);
  node.set("height", size.height);
}

// Changes just the CSS size; the bitmap keeps its backing size and is stretched to fit.
void setShownSize(Element canvas, double width, double height, bool pixelated) {
  val style = web::nodeOf(canvas)["style"];
  style.set("width", std::to_string(width) + "px");
  style.set("height", std::to_string(height) + "px");
  style.set("imageRendering", std::string(pixelated ? "pixelated" : "auto"));
}

double devicePixelRatio() {
  val ratio = val::global("window")["devicePixelRatio"];
  // A missing, zero, negative or NaN ratio falls back to 1.
  return ratio.isNumber() && ratio.as<double>() > 0 ? ratio.as<double>() : 1;
}

Pattern createPattern(int width, int height, const std::vector<uint8_t>& rgba) {
  // Four bytes per pixel, so 16 by 16 needs 1024. The cast comes first so that the product is not
  // computed in int; a mismatch gives handle 0.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return 0;
  return page_canvas_pattern(width, height, rgba.data());
}

void loadImage(const std::string& url, std::function<void(Image)> done) {
  whenLoaded(std::move(done), [&](val cb) { page_canvas_load(url.c_str(), cb.as_handle()); });
}

void imageFromPng(std::string_view png, std::function<void(Image)> done) {
  whenLoaded(std::move(done), [&](val cb) {
    page_canvas_decode(reinterpret_cast<const uint8_t*>(png.data()), static_cast<int>(png.size()), cb.as_handle());
  });
}

Size imageSize(Image image) { return {page_canvas_image_width(image), page_canvas_image_height(image)}; }

// Returns four bytes per pixel, or an empty vector when the size is not positive or the pixels
// can't be read.
std::vector<uint8_t> imagePixels(Image image) {
  Size size = imageSize(image);
  if (size.width <= 0 || size.height <= 0) return {};
  std::vector<uint8_t> out(static_cast<size_t>(size.width) * size.height * 4);
  if (!page_canvas_image_pixels(image, out.data(), static_cast<int>(out.size()))) return {};
  return out;
}

}  // namespace page::canvas
