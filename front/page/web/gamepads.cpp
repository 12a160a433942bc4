/*
 * Takes a snapshot of the connected gamepads. A JavaScript helper supplies the support state and
 * the browser's pad list, and each live pad is copied into plain C++ values. Fields of an
 * unexpected type get fallbacks, so one odd pad does not spoil the reading.
 */
#include <emscripten/val.h>

#include <cmath>

#include "page/gamepads.h"

using emscripten::val;

// In web/gamepads.js: {support, pads} with the page's own pad list.
extern "C" emscripten::EM_VAL pageReadGamepads();

namespace page {
namespace {

bool present(const val& v) { return !v.isUndefined() && !v.isNull(); }

double numberOr(const val& v, double fallback) { return v.isNumber() ? v.as<double>() : fallback; }

int lengthOf(const val& list) {
  if (!present(list)) return 0;
  val n = list["length"];
  return n.isNumber() ? n.as<int>() : 0;
}

PadState readPad(const val& pad) {
  PadState p;
  p.index = static_cast<int32_t>(numberOr(pad["index"], 0));
  p.id = pad["id"].isString() ? pad["id"].as<std::string>() : std::string();
  val mapping = pad["mapping"];
  p.standard = mapping.isString() && mapping.as<std::string>() == "standard";
  val buttons = pad["buttons"];
  int nb = lengthOf(buttons);
  p.buttons.reserve(static_cast<size_t>(nb));
  for (int i = 0; i < nb; ++i) {
    val b = buttons[i];
    PadButtonState s;
    if (present(b)) {
      s.pressed = b["pressed"].isTrue();
      // Without a numeric value, a pressed button counts as 1 and a released one as 0.
      s.value = numberOr(b["value"], s.pressed ? 1 : 0);
    }
    // A missing button is still added in its default state, so later buttons keep their indices.
    p.buttons.push_back(s);
  }
  val axes = pad["axes"];
  int na = lengthOf(axes);
  p.axes.reserve(static_cast<size_t>(na));
  // NaN marks an unreadable axis, which keeps its place and can be told from a centred 0.
  for (int i = 0; i < na; ++i) p.axes.push_back(numberOr(axes[i], std::nan("")));
  return p;
}

}  // namespace

PadReading readGamepads() {
  // The helper hands over its handle, and this val releases it.
  val result = val::take_ownership(pageReadGamepads());
  PadReading r;
  std::string support = result["support"].as<std::string>();
  if (support == "none") return r;
  if (support == "blocked") {
    r.support = PadSupport::Blocked;
    return r;
  }
  r.support = PadSupport::Ok;
  // The list holds null in the slots of pads that are gone.
  val pads = result["pads"];
  int n = lengthOf(pads);
  for (int i = 0; i < n; ++i) {
    val pad = pads[i];
    if (!present(pad)) continue;
    val connected = pad["connected"];
    // Just an explicit false skips the pad; one without the field is kept.
    if (connected.isFalse()) continue;
    r.pads.push_back(readPad(pad));
  }
  return r;
}

}  // namespace page
