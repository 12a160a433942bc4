/*
 * Builds the dungeon view for the boot's slot and gives page tests two ways to look into it. Both
 * test actions find the view through bootPage() when they run, so they follow the picture current
 * at that moment, and report nothing when what they need is absent.
 */
#include "boot/picture_slots.h"

#include <memory>

#include "actors/player.h"
#include "boot/boot.h"
#include "boot/boot_slots.h"
#include "game/game.h"
#include "page/canvas.h"
#include "page/document.h"
#include "page/testing.h"
#include "ui/door_seams.h"
#include "ui/dungeon_view.h"

namespace boot {

void fillPictureSlots(BootSlots& slots) {
  slots.createDungeonView.fill([](ui::DungeonViewOptions options) -> std::unique_ptr<ui::DungeonPicture> {
    auto view = std::make_unique<ui::DungeonView>(options);
    // Without the canvas the view is still returned, just not attached.
    if (auto canvas = page::getElementById("view")) view->attach(*canvas);
    return view;
  });
}

void exposePictureToPageTests(Page&) {
  page::setTestingAction("pictureArt", [](const std::string&) {
    // Null both when no picture exists and when it is another kind of DungeonPicture.
    auto* view = dynamic_cast<ui::DungeonView*>(bootPage().picture.get());
    if (!view) return;
    std::string json = "[";
    for (page::canvas::Image image : view->doorArt()) {
      page::canvas::Size size = page::canvas::imageSize(image);
      int seams = 0;
      for (bool seam : ui::doorSeams(size.width, size.height, page::canvas::imagePixels(image))) seams += seam;
      // Anything longer than the opening bracket means an entry is already there. One 32 by 48
      // image with 2 seams gives [[32,48,2]].
      if (json.size() > 1) json += ",";
      json += "[" + std::to_string(size.width) + "," + std::to_string(size.height) + "," + std::to_string(seams) + "]";
    }
    page::setTestingText("doorArt", json + "]");
  });
  page::setTestingAction("partyWhere", [](const std::string&) {
    auto* view = dynamic_cast<ui::DungeonView*>(bootPage().picture.get());
    std::shared_ptr<game::Game> g = bootPage().currentGame;
    if (!view || !g || !g->player) return;
    page::setTestingValue("partyX", g->player->position.x);
    page::setTestingValue("partyY", g->player->position.y);
    page::setTestingText("facing", view->facingName());
  });
}

}  // namespace boot
