#pragma once
// The device's view flags on the page: the two check boxes, the picture's
// panel and the stage's layout, and the picture fitted to its panel.
namespace boot {

struct Page;

// Shows the flags: the boxes, the picture's state, the panel and the
// first-person option (hidden with the picture off), and "no-view".
void applyViewFlags(Page& p);
// Fits the picture to its panel; nothing while the panel is hidden or has
// no width.
void fitDungeonView(Page& p);
// applyViewFlags now and on every change; the boxes change the flags; the
// panel's, the stage's and the window's size changes fit the picture.
void bindViewFlags(Page& p);

}  // namespace boot
