/*
 * Publishes numbers, texts and callable actions by name on one global object, which is created on
 * first use and shared by all three setters. Setting a name again replaces its property.
 */
#include <emscripten/val.h>

#include "page/testing.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {

namespace {
val testingStore() {
  val window = val::global("window");
  val store = window["__ambervaultTesting"];
  if (store.isUndefined() || store.isNull()) {
    store = val::object();
    window.set("__ambervaultTesting", store);
  }
  return store;
}
}  // namespace

void setTestingValue(std::string_view name, double value) { testingStore().set(std::string(name), value); }

void setTestingText(std::string_view name, std::string_view text) {
  testingStore().set(std::string(name), std::string(text));
}

void setTestingAction(std::string_view name, std::function<void(const std::string&)> action) {
  int32_t id = web::addCallback(
      [action = std::move(action)](val arg) {
        // Other arguments go through JavaScript's String, so the number 5 arrives as the text 5
        // and undefined as the word undefined.
        action(arg.isString() ? arg.as<std::string>() : val::global("String")(arg).as<std::string>());
      },
      false);
  testingStore().set(std::string(name), web::jsCallback(id));
}

}  // namespace page
