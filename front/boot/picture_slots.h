#pragma once
// The boot's call into the dungeon picture: built on the canvas "view".
namespace boot {

struct BootSlots;

void fillPictureSlots(BootSlots& slots);
struct Page;
// What ?testing=1 may ask of the picture: "pictureArt" reports the door
// pictures' sizes and seam columns as "doorArt" (JSON), and "partyWhere"
// the party's tile and the picture's facing as "partyX", "partyY" and
// "facing".
void exposePictureToPageTests(Page& p);

}  // namespace boot
