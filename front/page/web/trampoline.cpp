#include "page/web/trampoline.h"

#include <emscripten/bind.h>

#include <map>
#include <string>

#include "page/callbacks.h"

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

emscripten::val jsCallback(int32_t id) {
  // embind checks the argument count, and the page calls callbacks with
  // none (timers) or several (events): always pass exactly the first.
  static emscripten::val factory = emscripten::val::global("Function").new_(
      std::string("fire"), std::string("id"), std::string("return (value) => fire(id, value);"));
  static emscripten::val fire = emscripten::val::module_property("pageFire");
  return factory(fire, id);
}

emscripten::val jsPromiseCallback(int32_t id) {
  static emscripten::val factory = emscripten::val::global("Function").new_(
      std::string("fire"), std::string("id"),
      std::string("return () => new Promise((resolve) => fire(id, resolve));"));
  static emscripten::val fire = emscripten::val::module_property("pageFire");
  return factory(fire, id);
}

}  // namespace page::web

EMSCRIPTEN_BINDINGS(page_trampoline) { emscripten::function("pageFire", &page::web::pageFire); }
