#pragma once
// The one way JavaScript calls back into the game: a table of C++ callbacks
// by id, fired through Module.pageFire(id, value). Nothing needs Asyncify.
#include <emscripten/val.h>

#include <cstdint>
#include <functional>

namespace page::web {

// Registers fn; a one-shot callback is dropped after its first call.
int32_t addCallback(std::function<void(emscripten::val)> fn, bool once);
void removeCallback(int32_t id);
// A JavaScript function that fires the callback with its first argument.
emscripten::val jsCallback(int32_t id);
// A JavaScript function that returns a promise and fires the callback with
// the promise's resolve function, which the C++ side calls when it is done.
emscripten::val jsPromiseCallback(int32_t id);

}  // namespace page::web
