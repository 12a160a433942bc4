#pragma once
// Two facts about this installation kept in the store, each a JSON true or
// false that reads false when absent (or unreadable): the game crashed
// since its last successful save, and the intro music has been heard.
// Their keys are the store's (store_keys.h: kCrashedKey, kIntroHeardKey).
#include "saves/store_keys.h"

namespace saves {

struct StatusFlags {
  static bool crashed();
  static void setCrashed(bool on);
  static bool introHeard();
  static void setIntroHeard(bool on);
};

}  // namespace saves
