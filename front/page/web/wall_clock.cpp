/*
 * Reads the current time and makes random UUIDs through the browser's own globals.
 */
#include <emscripten/val.h>

#include "page/wall_clock.h"

using emscripten::val;

namespace page {

double wallClockMs() { return val::global("Date").call<double>("now"); }

std::string randomUuid() { return val::global("crypto").call<std::string>("randomUUID"); }

}  // namespace page
