#pragma once
// Internal to the web backend: the page's nodes behind Element handles.
// Each node the game has seen carries its handle's number, so finding the
// handle of a node is one lookup; releasing a handle lets the node go.
#include <emscripten/val.h>

#include <cstdint>

#include "page/document.h"

namespace page::web {

emscripten::val& nodeOf(Element element);
// The handle of a node, made on first sight.
Element elementOf(const emscripten::val& node);
// The handle of a node just made, which has none yet.
Element adoptNode(const emscripten::val& node);
void forgetNode(Element element);
// Kept by the element-event and key facilities.
void dropListenersOf(Element element);
void dropKeyListenersOf(Element element);

}  // namespace page::web
