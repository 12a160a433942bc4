/*
 * Records canvas calls as a flat list of entries, each call's name followed by its arguments in
 * order, and later hands the list to the page to be drawn. Style setters also remember their
 * latest value in a member. begin starts a new list and keeps the finished one as the previous;
 * replay reads the current list without changing it.
 */
#include "ui/canvas_recorder.h"

#include <stdexcept>

namespace ui {
namespace {

// The values are given by position: kind, number, text, handle. Those a kind does not use are zero
// or empty.
Entry textEntry(std::string_view text) { return Entry{Entry::Kind::Text, 0, std::string(text), 0}; }
Entry patternEntry(page::canvas::Pattern p) { return Entry{Entry::Kind::PatternHandle, 0, {}, p}; }

}  // namespace

// Must come before the call's arguments, since an argument belongs to the nearest call entry in
// front of it.
void CanvasRecorder::call(std::string_view name) { ops_.push_back(Entry{Entry::Kind::Call, 0, std::string(name), 0}); }
void CanvasRecorder::number(double v) { ops_.push_back(Entry{Entry::Kind::Number, v, {}, 0}); }

void CanvasRecorder::setFillStyle(std::string_view colour) {
  // Kept as a whole entry because the fill may be a colour or a pattern. Both overloads record the
  // same "fillStyle" call, and the kind of its argument tells them apart.
  fill_ = textEntry(colour);
  call("fillStyle");
  ops_.push_back(fill_);
}
void CanvasRecorder::setFillStyle(page::canvas::Pattern pattern) {
  fill_ = patternEntry(pattern);
  call("fillStyle");
  ops_.push_back(fill_);
}
void CanvasRecorder::setStrokeStyle(std::string_view colour) {
  stroke_ = textEntry(colour);
  call("strokeStyle");
  ops_.push_back(stroke_);
}
void CanvasRecorder::setLineWidth(double width) {
  lineWidth_ = width;
  call("lineWidth");
  number(width);
}
void CanvasRecorder::setFont(std::string_view font) {
  font_ = std::string(font);
  call("font");
  ops_.push_back(textEntry(font));
}
void CanvasRecorder::setTextAlign(std::string_view align) {
  textAlign_ = std::string(align);
  call("textAlign");
  ops_.push_back(textEntry(align));
}

void CanvasRecorder::fillRect(double x, double y, double w, double h) {
  call("fillRect");
  for (double v : {x, y, w, h}) number(v);
}
void CanvasRecorder::strokeRect(double x, double y, double w, double h) {
  call("strokeRect");
  for (double v : {x, y, w, h}) number(v);
}
void CanvasRecorder::fillText(std::string_view text, double x, double y, std::optional<double> maxWidth) {
  call("fillText");
  ops_.push_back(textEntry(text));
  number(x);
  number(y);
  if (maxWidth) {
    number(*maxWidth);
  } else {
    // An empty entry takes the place of the absent width, so "fillText" always has four arguments.
    ops_.push_back(Entry{});
  }
}
void CanvasRecorder::drawImage(page::canvas::Image image, double x, double y) {
  call("drawImage");
  ops_.push_back(Entry{Entry::Kind::ImageHandle, 0, {}, image});
  number(x);
  number(y);
}
void CanvasRecorder::drawImage(page::canvas::Image image, double sx, double sy, double sw, double sh, double dx,
                               double dy, double dw, double dh) {
  // Needs a name of its own: argument counts are looked up by name alone, and this form has nine
  // arguments where the plain "drawImage" has three.
  call("drawImagePart");
  ops_.push_back(Entry{Entry::Kind::ImageHandle, 0, {}, image});
  for (double v : {sx, sy, sw, sh, dx, dy, dw, dh}) number(v);
}
void CanvasRecorder::beginPath() { call("beginPath"); }
void CanvasRecorder::closePath() { call("closePath"); }
void CanvasRecorder::moveTo(double x, double y) {
  call("moveTo");
  number(x);
  number(y);
}
void CanvasRecorder::lineTo(double x, double y) {
  call("lineTo");
  number(x);
  number(y);
}
void CanvasRecorder::quadraticCurveTo(double cx, double cy, double x, double y) {
  call("quadraticCurveTo");
  for (double v : {cx, cy, x, y}) number(v);
}
void CanvasRecorder::arc(double x, double y, double radius, double start, double end, bool anticlockwise) {
  call("arc");
  for (double v : {x, y, radius, start, end}) number(v);
  // The direction is stored in the number field as 1 or 0, with a kind that marks it as a flag.
  ops_.push_back(Entry{Entry::Kind::Flag, anticlockwise ? 1.0 : 0.0, {}, 0});
}
void CanvasRecorder::rect(double x, double y, double w, double h) {
  call("rect");
  for (double v : {x, y, w, h}) number(v);
}
void CanvasRecorder::clip() { call("clip"); }
void CanvasRecorder::fill() { call("fill"); }
void CanvasRecorder::stroke() { call("stroke"); }
void CanvasRecorder::save() { call("save"); }
void CanvasRecorder::restore() { call("restore"); }

void CanvasRecorder::begin() {
  // Swapping keeps the finished list without copying it. What ops_ holds afterwards is the list
  // from before that, which is why it must be cleared.
  previous_.swap(ops_);
  ops_.clear();
}

void CanvasRecorder::replay(page::Element canvas, double scale) const {
  // Checks every call name before anything is drawn, so an unknown one throws with the canvas
  // untouched rather than half painted. The arguments themselves are not checked here.
  for (const Entry& e : ops_)
    if (e.kind == Entry::Kind::Call && !page::canvas::argumentCount(e.text))
      throw std::invalid_argument("CanvasRecorder: unknown call " + e.text);
  page::canvas::replay(canvas, ops_, scale);
}

}  // namespace ui
