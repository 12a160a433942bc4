// The game module's entry in the page. main returns at once; the runtime
// stays alive and the game runs from the page's event loop.
#include "boot/boot.h"

int main() {
  boot::onModuleLoad();
  return 0;
}
