#pragma once
// The first-person view's perspective: frames of the depths ahead, lateral
// positions of the lanes, and the perspective-correct mapping between a
// point's depth fraction along a side wall and its screen column.
namespace ui {

struct DepthFrame {
  double left, right, top, bottom;
  bool operator==(const DepthFrame&) const = default;
};

// The scale of the frame at the near edge of depth d (clamped to 0..5).
double depthScale(int d);
// The frame of depth d, rounded as the page rounds.
DepthFrame frameAt(int d);
// The screen x of lane offset o (0 the centre, 0.5 the edge of the centre
// lane) at depth d.
double lateral(int d, double offset);

// A side wall from nearX (scale c) to farX (scale u): the x of depth
// fraction t along it, and the fraction at x.
double sideWallX(double nearX, double farX, double c, double u, double t);
double sideWallT(double nearX, double farX, double c, double u, double x);

}  // namespace ui
