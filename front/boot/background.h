#pragma once
// The page going to the background and coming back: the running game puts
// its run away when the page is hidden or left and comes back when it is
// shown, and where the system asks for it the audio rests meanwhile.
namespace boot {

struct Page;

void installBackgroundHandlers(Page& p);
// With whether the page is hidden now; nothing where the system does not
// need it.
void pauseAudioWhileHidden(bool hidden);

}  // namespace boot
