/*
 * Forwards each line to the browser console at its own level, first copying the view into a string
 * that can cross to JavaScript.
 */
#include <emscripten/val.h>

#include "page/console.h"

using emscripten::val;

namespace page {

void consoleLog(std::string_view line) { val::global("console").call<void>("log", std::string(line)); }
void consoleWarn(std::string_view line) { val::global("console").call<void>("warn", std::string(line)); }
void consoleError(std::string_view line) { val::global("console").call<void>("error", std::string(line)); }

}  // namespace page
