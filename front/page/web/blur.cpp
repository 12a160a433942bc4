#include <emscripten/val.h>

#include <map>

#include "page/blur.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {

std::map<BlurListenerId, val>& registrations() {
  static std::map<BlurListenerId, val> r;
  return r;
}

}  // namespace

BlurListenerId addWindowBlurListener(std::function<void()> listener) {
  int32_t id = web::addCallback([listener = std::move(listener)](val) { listener(); }, false);
  val js = web::jsCallback(id);
  // In the bubble phase the window hears only its own blur, not that of
  // each element losing focus inside it.
  val::global("window").call<void>("addEventListener", std::string("blur"), js, false);
  registrations().emplace(id, js);
  return id;
}

void removeWindowBlurListener(BlurListenerId id) {
  auto it = registrations().find(id);
  if (it == registrations().end()) return;
  val::global("window").call<void>("removeEventListener", std::string("blur"), it->second, false);
  web::removeCallback(id);
  registrations().erase(it);
}

}  // namespace page
