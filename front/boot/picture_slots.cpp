#include "boot/picture_slots.h"

#include <memory>

#include "boot/boot_slots.h"
#include "page/document.h"
#include "ui/dungeon_view.h"

namespace boot {

void fillPictureSlots(BootSlots& slots) {
  slots.createDungeonView.fill([](ui::DungeonViewOptions options) -> std::unique_ptr<ui::DungeonPicture> {
    auto view = std::make_unique<ui::DungeonView>(options);
    if (auto canvas = page::getElementById("view")) view->attach(*canvas);
    return view;
  });
}

}  // namespace boot
