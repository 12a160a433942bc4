/*
 * Wraps the browser's timers, microtasks and animation frames so that C++ functions can be
 * scheduled and cancelled by id. The id is that of the trampoline callback, and a map ties it to
 * the browser's own handle while the request is pending. Firing and cancelling both erase the map
 * entry.
 */
#include <emscripten.h>
#include <emscripten/val.h>

#include <map>
#include <memory>

#include "page/clock.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {
// Our ids to the page's own handles, so that clearing works after the fact.
std::map<int32_t, val>& timers() {
  static std::map<int32_t, val> t;
  return t;
}
std::map<int32_t, val>& frames() {
  static std::map<int32_t, val> f;
  return f;
}
}  // namespace

double now() { return emscripten_get_now(); }

TimerId setTimeout(std::function<void()> fn, double ms) {
  // The lambda needs its own id, which is known once addCallback returns; the shared cell is
  // filled then.
  auto self = std::make_shared<int32_t>(0);
  *self = web::addCallback(
      [fn = std::move(fn), self](val) {
        // Erased before fn runs, so clearing this id from inside fn finds nothing and does no
        // harm.
        timers().erase(*self);
        fn();
      },
      true);
  timers().emplace(*self, val::global("setTimeout")(web::jsCallback(*self), ms));
  return *self;
}

void clearTimeout(TimerId id) {
  auto it = timers().find(id);
  // An id that has fired, was cleared or is unknown is ignored.
  if (it == timers().end()) return;
  val::global("clearTimeout")(it->second);
  timers().erase(it);
  // The one-shot callback will not fire now, so it must be released by hand.
  web::removeCallback(id);
}

// Returns no id: a queued microtask can't be cancelled.
void queueMicrotask(std::function<void()> fn) {
  int32_t id = web::addCallback([fn = std::move(fn)](val) { fn(); }, true);
  val::global("queueMicrotask")(web::jsCallback(id));
}

FrameId requestAnimationFrame(std::function<void(double)> fn) {
  auto self = std::make_shared<int32_t>(0);
  *self = web::addCallback(
      [fn = std::move(fn), self](val t) {
        frames().erase(*self);
        // The browser passes the frame's timestamp in milliseconds.
        fn(t.as<double>());
      },
      true);
  frames().emplace(*self, val::global("requestAnimationFrame")(web::jsCallback(*self)));
  return *self;
}

void cancelAnimationFrame(FrameId id) {
  auto it = frames().find(id);
  if (it == frames().end()) return;
  val::global("cancelAnimationFrame")(it->second);
  frames().erase(it);
  web::removeCallback(id);
}

double mathRandom() { return val::global("Math").call<double>("random"); }

}  // namespace page
