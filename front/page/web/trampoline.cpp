/*
 * Holds C++ callbacks in a table by id and lets JavaScript fire them through the exported
 * pageFire. JavaScript functions carry only the id, so removeCallback takes effect at once even
 * while the page still holds such a function: pageFire ignores ids it cannot find.
 */
#include "page/web/trampoline.h"

#include <emscripten/bind.h>

#include <map>
#include <string>

#include "page/callbacks.h"

// In trampoline.js.
extern "C" {
emscripten::EM_VAL page_js_callback(int32_t id);
emscripten::EM_VAL page_js_promise_callback(int32_t id);
}

namespace page::web {
namespace {

struct Entry {
  std::function<void(emscripten::val)> fn;
  bool once;
};

std::map<int32_t, Entry>& table() {
  static std::map<int32_t, Entry> t;
  return t;
}

int32_t nextId = 1;

void pageFire(int32_t id, emscripten::val arg) {
  auto it = table().find(id);
  if (it == table().end()) return;  // removed, or a one-shot that already ran
  std::function<void(emscripten::val)> fn;
  if (it->second.once) {
    // A one-shot leaves the table before it runs, so firing its id again from inside the callback
    // does nothing.
    fn = std::move(it->second.fn);
    table().erase(it);
  } else {
    fn = it->second.fn;  // a copy: the callback may remove itself
  }
  runGuarded([&] { fn(arg); });
}

}  // namespace

int32_t addCallback(std::function<void(emscripten::val)> fn, bool once) {
  int32_t id = nextId++;
  table().emplace(id, Entry{std::move(fn), once});
  return id;
}

void removeCallback(int32_t id) { table().erase(id); }

emscripten::val jsCallback(int32_t id) { return emscripten::val::take_ownership(page_js_callback(id)); }

emscripten::val jsPromiseCallback(int32_t id) {
  return emscripten::val::take_ownership(page_js_promise_callback(id));
}

}  // namespace page::web

EMSCRIPTEN_BINDINGS(page_trampoline) { emscripten::function("pageFire", &page::web::pageFire); }
