// Touches in the browser: touch.js listens without passive handling and
// hands each event over as a plain object.
#include <emscripten/val.h>

#include <map>

#include "page/touch.h"
#include "page/web/nodes.h"
#include "page/web/trampoline.h"

using emscripten::val;

// In touch.js.
extern "C" {
int page_touch_listen(emscripten::EM_VAL target, emscripten::EM_VAL callback);
void page_touch_take(int id, int taking);
void page_touch_stop(int id);
}

namespace page {
namespace {

// Listener ids come from touch.js and callback ids from the trampoline, two separate series. The
// map links them so that stopping a listener can also free its callback.
std::map<TouchListenerId, int32_t>& callbacks() {
  static std::map<TouchListenerId, int32_t> c;
  return c;
}

}  // namespace

TouchListenerId listenToTouches(std::optional<Element> target, std::function<void(const TouchEvent&)> listener) {
  int32_t cb = web::addCallback(
      [listener = std::move(listener)](val e) {
        TouchEvent event;
        event.type = e["type"].as<std::string>();
        event.time = e["time"].as<double>();
        val spots = e["changed"];
        int n = spots["length"].as<int>();
        for (int i = 0; i < n; ++i) {
          val s = spots[i];
          // The id is read as a double because a JavaScript number may not fit in 32 bits.
          event.changed.push_back({static_cast<int64_t>(s["id"].as<double>()), s["x"].as<double>(), s["y"].as<double>()});
        }
        listener(event);
      },
      false);
  val node = target ? web::nodeOf(*target) : val::global("document");
  // as_handle only lends a handle, and the temporary from jsCallback lets go of its own when this
  // statement ends.
  TouchListenerId id = page_touch_listen(node.as_handle(), web::jsCallback(cb).as_handle());
  callbacks()[id] = cb;
  return id;
}

void setTouchesTaken(TouchListenerId id, bool taking) { page_touch_take(id, taking ? 1 : 0); }

// JavaScript is told to stop before the callback goes. An id without an entry still reaches
// page_touch_stop, but frees nothing here.
void stopListeningToTouches(TouchListenerId id) {
  page_touch_stop(id);
  if (auto it = callbacks().find(id); it != callbacks().end()) {
    web::removeCallback(it->second);
    callbacks().erase(it);
  }
}

}  // namespace page
