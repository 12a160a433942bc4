// The first-person view: the corridor ahead drawn lane by lane from the
// farthest cells to the nearest, walls, doors seen ahead and from the side,
// stairs and items, on a one-point perspective centred on (170, 171).
#include <algorithm>
#include <cmath>

#include "dungeon/dungeon.h"
#include "dungeon/room.h"
#include "ui/door_seams.h"
#include "ui/dungeon_view.h"
#include "ui/view_geometry.h"

namespace ui {
namespace {

constexpr int kViewWidth = 340, kViewHeight = 342;
constexpr const char* kTitleFont = "bold 12px \"Chicago\", \"Charcoal\", \"Geneva\", sans-serif";

using Frame = DepthFrame;

// Looks at the floor in the viewer's terms: u cells ahead and p cells to the right. Facing north,
// cell(2, 1) is two up and one to the east of at.
struct Sight {
  const dungeon::Dungeon& floor;
  dungeon::Point at, facing;
  dungeon::Point cell(int u, int p) const {
    return {at.x + u * facing.x - p * facing.y, at.y + u * facing.y + p * facing.x};
  }
  // Cells off the grid, not yet visited, hidden or sealed all count as closed, so they are drawn
  // as wall and the picture gives none of them away.
  bool open(dungeon::Point c) const {
    if (!floor.inflatedGrid.contains(c)) return false;
    const dungeon::Cell& t = floor.inflatedGrid(c);
    return t.visited && !t.hidden && !t.sealed;
  }
  bool open(int u, int p) const { return open(cell(u, p)); }
  // The parity of x tells which way a door stands: looking east or west, doors at even x face the
  // viewer; looking north or south, those at odd x do. The other doors are side doors.
  bool facesViewer(dungeon::Point c) const {
    if (!floor.inflatedGrid.contains(c) || !floor.inflatedGrid(c).door) return false;
    bool eastWest = facing.x != 0;
    return (c.x % 2 == 0) == eastWest;
  }
  bool sideDoor(dungeon::Point c) const {
    return floor.inflatedGrid.contains(c) && floor.inflatedGrid(c).door && !facesViewer(c);
  }
};

}  // namespace

void DungeonView::wallFace(const Column& c) {
  setPattern(patterns_.mid, "#999");
  pen_.fillRect(c.left, c.top, c.right - c.left, c.bottom - c.top);
  // The half pixel puts a line of width 1 on whole pixels instead of across two.
  pen_.strokeRect(c.left + 0.5, c.top + 0.5, c.right - c.left, c.bottom - c.top);
}

void DungeonView::doorFrame(const Column& c, int depth) {
  double width = c.right - c.left, height = c.bottom - c.top, centre = (c.left + c.right) / 2;
  // Depths outside 1 to 4 and pictures not loaded give 0, which leads to the drawn arch below.
  page::canvas::Image art = depth >= 1 && depth <= 4 ? doorArt_[depth - 1] : 0;
  if (art) {
    page::canvas::Size size = page::canvas::imageSize(art);
    // The picture keeps its own size, centred and standing on the bottom of the column, so it has
    // to be made to suit its depth.
    pen_.drawImage(art, roundHalfUp(centre - size.width / 2.0), c.bottom - size.height);
    return;
  }
  // A column 100 wide and 200 high gets a door of 42 by 156.
  double w = std::max(6.0, roundHalfUp(0.42 * width)), h = std::max(8.0, roundHalfUp(0.78 * height));
  double x = roundHalfUp(centre - w / 2), y = c.bottom - h;
  pen_.setFillStyle("#fff");
  pen_.fillRect(x, y, w, h);
  pen_.setLineWidth(std::max(1.0, roundHalfUp(width / 60)));
  pen_.beginPath();
  pen_.moveTo(x, c.bottom);
  pen_.lineTo(x, y + 0.15 * h);
  pen_.quadraticCurveTo(x + w / 2, y - 0.12 * h, x + w, y + 0.15 * h);
  pen_.lineTo(x + w, c.bottom);
  pen_.closePath();
  pen_.stroke();
  // The other shapes stroke with the width they find, so it goes back to 1.
  pen_.setLineWidth(1);
}

// Draws a door on the wall between depths d and d + 1, covering the part of its length from 0.2 to
// 0.8. The picture is laid on in vertical strips one pixel wide.
void DungeonView::sideDoor(int d, double offset, bool leftWall) {
  double nearX = lateral(d, offset), farX = lateral(d + 1, offset);
  // A wall seen edge on has no width, and along would divide by zero.
  if (nearX == farX) return;
  double c = depthScale(d), u = depthScale(d + 1);
  Frame nearF = frameAt(d), farF = frameAt(d + 1);
  auto xOf = [&](double t) { return sideWallX(nearX, farX, c, u, t); };
  auto tOf = [&](double x) { return sideWallT(nearX, farX, c, u, x); };
  // Two measures are in use: top and bottom edges are straight on screen, so heights go linearly
  // with x, while the place in the picture goes through sideWallT, which takes depth into account.
  auto along = [&](double x) { return (x - nearX) / (farX - nearX); };
  auto bottomAt = [&](double x) { return nearF.bottom + (farF.bottom - nearF.bottom) * along(x); };
  auto heightAt = [&](double x) {
    double top = nearF.top + (farF.top - nearF.top) * along(x);
    return 0.78 * (bottomAt(x) - top);
  };
  double x0 = xOf(0.2), x1 = xOf(0.8);
  page::canvas::Image art = 0;
  double tallest = std::max(heightAt(x0), heightAt(x1));
  for (page::canvas::Image image : doorArt_) {
    if (!image) continue;
    // The first loaded picture is the fallback. After it, the last one at least as tall as the
    // door's taller end wins.
    if (!art) art = image;
    if (page::canvas::imageSize(image).height >= tallest) art = image;
  }
  if (!art) {
    pen_.setFillStyle("#fff");
    pen_.beginPath();
    pen_.moveTo(x0, bottomAt(x0) - heightAt(x0));
    pen_.lineTo(x1, bottomAt(x1) - heightAt(x1));
    pen_.lineTo(x1, bottomAt(x1));
    pen_.lineTo(x0, bottomAt(x0));
    pen_.closePath();
    pen_.fill();
    pen_.stroke();
    return;
  }
  page::canvas::Size size = page::canvas::imageSize(art);
  const std::vector<bool>& seams = seamsOf(art);
  int first = static_cast<int>(std::floor(std::min(x0, x1)));
  int last = static_cast<int>(std::ceil(std::max(x0, x1))) - 1;
  // Maps 0.2 to 0.8 along the wall onto the whole picture: for a width of 60, the middle at 0.5
  // gives column 30.
  auto sourceOf = [&](double x) { return (tOf(x) - 0.2) / 0.6 * size.width; };
  for (int x = std::max(first, 0); x <= std::min(last, kViewWidth - 1); ++x) {
    int column;
    // The door's two ends show the picture's outer columns, which seamColumn leaves out of its
    // search. The comparison uses the unclipped ends, so a door cut off by the view's edge gets no
    // false border there.
    if (x == first) {
      column = 0;
    } else if (x == last) {
      column = size.width - 1;
    } else {
      column = seamColumn(seams, sourceOf(x), sourceOf(x + 1));
    }
    // The left wall shows the picture mirrored.
    if (leftWall) column = size.width - 1 - column;
    double h = heightAt(x + 0.5);
    pen_.drawImage(art, column, 0, 1, size.height, x, bottomAt(x + 0.5) - h, 1, h);
  }
}

void DungeonView::stairsGlyph(const Column& near, const Column& far, bool down) {
  double centre = (near.left + near.right) / 2;
  double nearW = near.right - near.left, farW = far.right - far.left;
  double step = (near.bottom - far.bottom) / 4;
  pen_.setFillStyle("#fff");
  for (int i = 0; i < 4; ++i) {
    // The bars go from the full far width at i = 0 to half the near width at i = 3. With 80 far
    // and 200 near, they run from 80 to 100 wide.
    double half = farW / 2 + (nearW / 4 - farW / 2) * i / 3;
    double y = roundHalfUp(far.bottom + step * i);
    double x = roundHalfUp(centre - half);
    double w = roundHalfUp(2 * half), h = std::max(1.0, roundHalfUp(step));
    pen_.fillRect(x, y, w, h);
    pen_.strokeRect(x + 0.5, y + 0.5, w, h);
  }
  pen_.setFillStyle("#000");
  pen_.setFont(kTitleFont);
  pen_.setTextAlign("center");
  pen_.fillText(down ? "\u25BC" : "\u25B2", centre, roundHalfUp((far.bottom + near.bottom) / 2) + 4);
  // Text drawn later expects the default alignment.
  pen_.setTextAlign("start");
}

void DungeonView::itemGlyph(const Column& near, const Column& far) {
  // The box is 35% of the floor tile's height on screen, and at least 4 pixels.
  double side = std::max(4.0, roundHalfUp(0.35 * (near.bottom - far.bottom)));
  double centre = (near.left + near.right) / 2 + 0.18 * (near.right - near.left);
  double x = roundHalfUp(centre - side / 2), bottom = roundHalfUp((near.bottom + far.bottom) / 2);
  pen_.setFillStyle("#fff");
  pen_.fillRect(x, bottom - side, side, side);
  pen_.strokeRect(x + 0.5, bottom - side + 0.5, side, side);
  pen_.beginPath();
  pen_.moveTo(x + 0.5, bottom - 0.6 * side + 0.5);
  pen_.lineTo(x + side + 0.5, bottom - 0.6 * side + 0.5);
  pen_.stroke();
}

// Paints back to front, so that nearer shapes cover farther ones and no visibility test is needed.
// Cells beyond a wall may be drawn too; the face of the nearer wall then hides them.
void DungeonView::firstPersonView(const dungeon::Dungeon& floor, dungeon::Point at) {
  Sight sight{floor, at, facing_};
  auto column = [](int u, int p) {
    Frame f = frameAt(u);
    return Column{lateral(u, p - 0.5), lateral(u, p + 0.5), f.top, f.bottom};
  };
  pen_.save();
  pen_.beginPath();
  pen_.rect(0, 0, kViewWidth, kViewHeight);
  // Outer lanes can reach past the view, where the map and the status panel lie. The clip holds
  // until the restore at the end.
  pen_.clip();
  pen_.setFillStyle("#fff");
  pen_.fillRect(0, 0, kViewWidth, kViewHeight / 2);
  setPattern(patterns_.light, "#ddd");
  pen_.fillRect(0, kViewHeight / 2, kViewWidth, kViewHeight / 2);
  // Lanes go from the outside in, so the middle one is painted last.
  for (int p : {-3, 3, -2, 2, -1, 1, 0}) {
    for (int u = 4; u >= 0; --u) {
      if (!sight.open(u, p)) continue;
      Column near = column(u, p), far = column(u + 1, p);
      // The floor tile.
      setPattern(patterns_.light, "#ddd");
      pen_.beginPath();
      pen_.moveTo(near.left + 0.5, near.bottom + 0.5);
      pen_.lineTo(near.right + 0.5, near.bottom + 0.5);
      pen_.lineTo(far.right + 0.5, far.bottom + 0.5);
      pen_.lineTo(far.left + 0.5, far.bottom + 0.5);
      pen_.closePath();
      pen_.fill();
      pen_.stroke();
      // An open cell beyond the last depth drawn is closed with a light panel, which sets a
      // corridor that goes on apart from one ending in a wall.
      if (u == 4 && sight.open(5, p)) {
        setPattern(patterns_.light, "#ddd");
        pen_.fillRect(far.left, far.top, far.right - far.left, far.bottom - far.top);
        pen_.strokeRect(far.left + 0.5, far.top + 0.5, far.right - far.left, far.bottom - far.top);
      }
      if (!sight.open(u + 1, p)) wallFace(far);
      for (int side : {-1, 1}) {
        // Lanes off the middle draw only the wall on their outer side; lane 0 draws both.
        if ((p < 0 && side > 0) || (p > 0 && side < 0)) continue;
        dungeon::Point beside = sight.cell(u, p + side);
        // A side door stands in an open cell, yet the wall is still drawn there, since the door is
        // painted onto it.
        bool door = sight.open(beside) && sight.sideDoor(beside);
        if (sight.open(beside) && !door) continue;
        double offset = p + side * 0.5;
        Frame nf = frameAt(u), ff = frameAt(u + 1);
        double nx = lateral(u, offset), fx = lateral(u + 1, offset);
        setPattern(patterns_.dark, "#666");
        pen_.beginPath();
        pen_.moveTo(nx + 0.5, nf.top + 0.5);
        pen_.lineTo(fx + 0.5, ff.top + 0.5);
        pen_.lineTo(fx + 0.5, ff.bottom + 0.5);
        pen_.lineTo(nx + 0.5, nf.bottom + 0.5);
        pen_.closePath();
        pen_.fill();
        pen_.stroke();
        if (door) sideDoor(u, offset, side < 0);
      }
      dungeon::Point here = sight.cell(u, p);
      // A door across the corridor stands at the near edge of its cell, so it comes after the
      // cell's floor and walls and covers them. The viewer's own cell is left out.
      if (u > 0 && sight.facesViewer(here)) {
        wallFace(near);
        doorFrame(near, u);
      }
      if (u > 0) {
        for (const auto& room : floor.rooms) {
          // Matching the first tile alone gives a room one glyph, however many of its cells are in
          // view.
          if (!room || room->firstTile().x != here.x || room->firstTile().y != here.y) continue;
          if (room->downstair) stairsGlyph(near, far, true);
          if (room->upstair && !stairsUpAreRubble_) stairsGlyph(near, far, false);
        }
      }
      // Unlike stairs, items also show in the viewer's own cell.
      if (!floor.itemsAt(here).empty()) itemGlyph(near, far);
    }
  }
  // Lifts the clip before the border and the panels that follow.
  pen_.restore();
  pen_.strokeRect(0.5, 0.5, kViewWidth - 1, kViewHeight - 1);
}

}  // namespace ui
