#include <emscripten/val.h>

#include "page/testing.h"

using emscripten::val;

namespace page {

void setTestingValue(std::string_view name, double value) {
  val window = val::global("window");
  val store = window["__ambervaultTesting"];
  if (store.isUndefined() || store.isNull()) {
    store = val::object();
    window.set("__ambervaultTesting", store);
  }
  store.set(std::string(name), value);
}

}  // namespace page
