#pragma once
// What the current turn has gathered: the extra delay its attacks' weapons
// charge on top of the base attack delay. A fresh record starts each turn.
#include <cstdint>

namespace combat {

struct TurnAttributes {
  int32_t totalDelay = 0;
};

}  // namespace combat
