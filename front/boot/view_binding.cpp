/*
 * Carries the saved view flags to the page and the check boxes' changes back to the flags. A box
 * only writes its flag; the change handler then updates the page, so changes from elsewhere take
 * the same path. Sizing is separate and runs again whenever the layout moves.
 */
#include "boot/view_binding.h"

#include <algorithm>

#include "boot/boot.h"
#include "game/dialog_place.h"
#include "boot/page_elements.h"
#include "page/element_events.h"
#include "page/fields.h"
#include "page/focus.h"
#include "page/document.h"
#include "page/layout.h"
#include "saves/host_flags.h"
#include "saves/view_flags.h"

namespace boot {
namespace {

// What the touch-play rows below and around the picture take of the
// stage's height, in root font sizes: the transcript's least height, the
// game interface's row and the two gaps.
constexpr double kTouchRowsRem = 5.5 + 3.25 + 2 * 0.75;
// Stands in for the root font size when the page can't tell it.
constexpr double kUnreadableFontPx = 16;
constexpr double kPictureMinHeight = 342;
constexpr double kPictureBottomMargin = 24;

}  // namespace

void applyViewFlags(Page& p) {
  const saves::ViewFlags& f = saves::viewFlags();
  if (auto box = page::getElementById("show-view")) page::setFieldChecked(*box, f.view);
  if (auto box = page::getElementById("first-person")) page::setFieldChecked(*box, f.firstPerson);
  if (p.picture) {
    p.picture->setEnabled(f.view);
    p.picture->setFirstPerson(f.firstPerson);
  }
  if (auto panel = page::getElementById("view-panel")) panel->setHidden(!f.view);
  if (auto option = enclosing("first-person", "option")) option->setHidden(!f.view);
  if (auto stage = page::getElementById("stage")) stage->toggleClass("no-view", !f.view);
}

void fitDungeonView(Page& p) {
  auto panel = page::getElementById("view-panel");
  // A hidden panel has no useful size, so the picture keeps its last fit until the panel is shown.
  if (!p.picture || !panel || panel->hidden()) return;
  std::optional<page::Box> box = page::elementBox("view-panel");
  if (!box || box->width == 0) return;
  if (saves::isTouchPlay()) {
    page::Box stage = page::elementBox("stage").value_or(page::Box{});
    double rem = page::rootFontSize().value_or(kUnreadableFontPx);
    // The rows take 10.25 rem: at 16 px that is 164 px, so a stage 800 px high leaves 636 for the
    // picture.
    p.picture->fit(box->width, stage.height - kTouchRowsRem * rem);
  } else {
    // With the panel's top at 100, a window 900 px high gives 776, while one of 400 px would give
    // 276 and is raised to 342.
    p.picture->fit(box->width, std::max(kPictureMinHeight, page::windowInnerHeight() - box->top - kPictureBottomMargin));
  }
}

void bindViewFlags(Page& p) {
  // The listeners keep this pointer, so the page must outlive them.
  Page* bp = &p;
  for (const char* id : {"show-view", "first-person"}) {
    auto box = page::getElementById(id);
    if (!box) continue;
    bool view = std::string_view(id) == "show-view";
    page::Element b = *box;
    page::addChangeListener(b, [b, view] {
      // Only the box's own flag is set in the patch.
      saves::ViewFlagsPatch patch;
      (view ? patch.view : patch.firstPerson) = page::fieldChecked(b);
      saves::setViewFlags(patch);
      page::blurElement(b);
    });
  }
  saves::onViewFlagsChange([bp](const saves::ViewFlags&) {
    game::publishDialogPlace();
    // The panel must be shown before the fit, which skips a hidden one.
    applyViewFlags(*bp);
    fitDungeonView(*bp);
  });
  page::observeResize({"view-panel", "stage"}, [bp] { fitDungeonView(*bp); });
  page::addWindowResizeListener([bp] { fitDungeonView(*bp); });
  applyViewFlags(p);
  fitDungeonView(p);
}

}  // namespace boot
