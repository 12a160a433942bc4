#pragma once
// Control of the simulated touches: an event delivered to every listener,
// answering whether its default was kept from happening.
#include "page/touch.h"

namespace page::sim {

bool touch(const TouchEvent& event);
// Listeners currently listening.
int touchListeners();

}  // namespace page::sim
