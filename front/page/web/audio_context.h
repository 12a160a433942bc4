#pragma once
// Internal to the web backend: the audio facility's context and its table
// of nodes and buffers, shared with the music path's decoding.
#include <emscripten/val.h>

#include <cstdint>

namespace page::audio::web_detail {

// The context, undefined before createContext.
emscripten::val context();
// Keeps a value (a decoded buffer) under a new id of the graph's table.
int32_t keepValue(emscripten::val value);

}  // namespace page::audio::web_detail
