#pragma once
// Records one frame's drawing calls as a flat list (a call's name, then its
// arguments) and keeps the last frame's list, so the canvas is repainted
// only when the picture changed. Images and patterns compare by handle.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page/canvas.h"
#include "page/document.h"

namespace ui {

using page::canvas::Entry;

class CanvasRecorder {
 public:
  // The style as last set (a colour text or a pattern for the two styles).
  const Entry& fillStyle() const { return fill_; }
  const Entry& strokeStyle() const { return stroke_; }
  double lineWidth() const { return lineWidth_; }
  const std::string& font() const { return font_; }
  const std::string& textAlign() const { return textAlign_; }

  void setFillStyle(std::string_view colour);
  void setFillStyle(page::canvas::Pattern pattern);
  void setStrokeStyle(std::string_view colour);
  void setLineWidth(double width);
  void setFont(std::string_view font);
  void setTextAlign(std::string_view align);

  void fillRect(double x, double y, double w, double h);
  void strokeRect(double x, double y, double w, double h);
  void fillText(std::string_view text, double x, double y, std::optional<double> maxWidth = std::nullopt);
  void drawImage(page::canvas::Image image, double x, double y);
  // The source rectangle of the image into the target one.
  void drawImage(page::canvas::Image image, double sx, double sy, double sw, double sh, double dx, double dy,
                 double dw, double dh);
  void beginPath();
  void closePath();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void quadraticCurveTo(double cx, double cy, double x, double y);
  void arc(double x, double y, double radius, double start, double end, bool anticlockwise = false);
  void rect(double x, double y, double w, double h);
  void clip();
  void fill();
  void stroke();
  void save();
  void restore();

  // The current list becomes the previous one; a new frame starts empty.
  void begin();
  // The frame just recorded is the same as the one before.
  bool unchanged() const { return ops_ == previous_; }
  // Performs the current list on the canvas; a call of no known name
  // throws std::invalid_argument.
  void replay(page::Element canvas, double scale) const;

  const std::vector<Entry>& ops() const { return ops_; }
  std::vector<Entry>& mutableOps() { return ops_; }

 private:
  void call(std::string_view name);
  void number(double v);

  std::vector<Entry> ops_, previous_;
  Entry fill_{Entry::Kind::Text, 0, "#000", 0};
  Entry stroke_{Entry::Kind::Text, 0, "#000", 0};
  double lineWidth_ = 1;
  std::string font_ = "10px sans-serif";
  std::string textAlign_ = "start";
};

}  // namespace ui
