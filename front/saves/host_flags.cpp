/*
 * Answers questions about where the page runs from two sources. Host traits are asked of the page
 * layer at each call, while the facts learned at run time sit in one shared record that setters
 * overwrite and getters read. A global reset returns that record to its defaults, which also drops
 * an installed hand-back.
 */
#include "saves/host_flags.h"

#include <utility>

#include "core/global_reset.h"
#include "page/host.h"
#include "page/host_traits.h"

namespace saves {
namespace {

struct Learned {
  bool screenReaderAtStart = false;
  bool touchPlay = false;
  std::function<void()> handBack;
};

// Built on first use, so a call during static initialisation still finds it constructed.
Learned& learned() {
  static Learned l;
  return l;
}

const core::ResetHook kReset([] { learned() = Learned{}; });

}  // namespace

bool isMobile() { return page::hostTraits().mobile; }
bool isDesktop() { return page::hostTraits().desktop; }
bool isNativeShell() { return page::hasHost(); }
bool canExitApp() { return page::hostTraits().canExitApp; }

bool screenReaderAtStart() { return learned().screenReaderAtStart; }
void setScreenReaderAtStart(bool running) { learned().screenReaderAtStart = running; }

bool isTouchPlay() { return learned().touchPlay; }
void setTouchPlay(bool on) { learned().touchPlay = on; }

bool canHandTouchBack() { return static_cast<bool>(learned().handBack); }
void setTouchHandBack(std::function<void()> handBack) { learned().handBack = std::move(handBack); }
void handTouchBack() {
  if (learned().handBack) learned().handBack();
}

}  // namespace saves
