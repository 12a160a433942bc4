/*
 * Puts controller readings into sentences. A raw movement is first turned into a pad token,
 * through the pad's own profile when there is one and by fixed button and axis numbers otherwise,
 * and the token is then named in the current controller style. An empty token means that no
 * control was recognised, and the text says so. Restless axes and surveyed pads have reports of
 * their own.
 */
#include "input/pad_descriptions.h"

#include <cmath>

#include "core/numbers.h"
#include "input/pad_axes.h"
#include "input/pad_naming.h"
#include "input/pad_profile.h"
#include "input/pad_tokens.h"
#include "text/text.h"

namespace input {
namespace {

std::string twoDecimals(double v) { return core::toFixed(v, 2); }

// The index must agree first, then the kind. For an axis or trigger it is enough to be on the
// control's side of rest: rest -1, direction 1 and value -0.4 give 0.6, a match. No press
// threshold is applied here.
bool sourceMatches(const ControlSource& s, const RawMovement& m) {
  if (s.index != m.index) return false;
  if (m.kind == "button") return s.kind == SourceKind::Button;
  switch (s.kind) {
    // A stored value of 0.71 accepts a reading of 0.6, which is 0.11 away.
    case SourceKind::Hat: return std::fabs(s.value - m.value) <= kPadHatMatch;
    case SourceKind::Axis:
    case SourceKind::Trigger: return (m.value - s.rest) * s.direction > 0;
    default: return false;
  }
}

// Direction 1 puts Right or Up above rest, and -1 puts it below. With y direction -1, rest 0 and
// value -0.8 the product is 0.8, so the token ends in Up. A value exactly at rest counts as Left
// or Down.
std::string stickSide(const std::optional<StickReference>& stick, const char* name, const RawMovement& m) {
  if (!stick) return "";
  auto side = [&](const AxisReference& a) { return (m.value - a.rest) * a.direction > 0; };
  if (stick->x.valid && stick->x.index == m.index) return std::string("Pad:") + name + (side(stick->x) ? "Right" : "Left");
  if (stick->y.valid && stick->y.index == m.index) return std::string("Pad:") + name + (side(stick->y) ? "Up" : "Down");
  return "";
}

// Named controls are tried before the sticks, and the first match in their order wins; a control
// with no source is passed over. A button movement stops there, as sticks are read from axes.
std::string throughProfile(const PadProfile& profile, const RawMovement& m) {
  for (const auto& [name, source] : profile.controls)
    if (source && sourceMatches(*source, m)) return "Pad:" + name;
  if (m.kind != "axis") return "";
  std::string token = stickSide(profile.leftStick, "LeftStick", m);
  return token.empty() ? stickSide(profile.rightStick, "RightStick", m) : token;
}

std::string throughStandard(const RawMovement& m) {
  if (m.kind == "button") return std::string(padButtonToken(m.index).value_or(""));
  // On the vertical axes 1 and 3 a value below rest means Up.
  bool below = m.value < m.rest;
  switch (m.index) {
    case 0: return below ? "Pad:LeftStickLeft" : "Pad:LeftStickRight";
    case 1: return below ? "Pad:LeftStickUp" : "Pad:LeftStickDown";
    case 2: return below ? "Pad:RightStickLeft" : "Pad:RightStickRight";
    case 3: return below ? "Pad:RightStickUp" : "Pad:RightStickDown";
    default: return "";
  }
}

void appendSpaced(std::string& out, const std::string& part) {
  if (!out.empty()) out += " ";
  out += part;
}

}  // namespace

std::string controlOfRawInput(const RawMovement& movement) {
  if (const PadProfile* profile = padProfileFor(movement.id)) return throughProfile(*profile, movement);
  return throughStandard(movement);
}

std::string describeRawInput(const RawMovement& m) {
  std::string token = controlOfRawInput(m);
  std::string control = token.empty() ? text::text("controller.nothing")
                                      : padControlName(token, currentControllerStyle(), NameForm::Spoken);
  if (m.kind == "button") {
    // The value is spoken for a partly pressed button, 0.5 as "0.50"; a reading of 0 or 1 leaves
    // it out.
    if (m.value > 0 && m.value < 1)
      return text::text("controller.raw.buttonAt", {{"index", m.index}, {"value", twoDecimals(m.value)}, {"control", control}});
    return text::text("controller.raw.button", {{"index", m.index}, {"control", control}});
  }
  return text::text("controller.raw.axis", {{"index", m.index}, {"value", twoDecimals(m.value)}, {"control", control}});
}

std::string describeRestlessAxes(const std::vector<RestlessAxis>& axes) {
  if (axes.empty()) return "";
  std::string list;
  for (const auto& a : axes) {
    if (!list.empty()) list += "; ";
    list += text::text("controller.restless.axis",
                       {{"index", a.index}, {"low", twoDecimals(a.low)}, {"high", twoDecimals(a.high)}});
  }
  return text::text("controller.restless.report", {{"count", static_cast<int32_t>(axes.size())}, {"list", list}});
}

std::string describeGamepadSurvey(const GamepadSurvey& survey) {
  if (survey.support == "none") return text::text("controller.survey.noSupport");
  if (survey.support == "blocked") return text::text("controller.survey.blocked");
  if (survey.pads.empty()) return text::text("controller.survey.noneVisible");
  std::string out = text::text("controller.survey.visible", {{"count", static_cast<int32_t>(survey.pads.size())}});
  // Pads are numbered from 1, but a lone pad gets no number.
  bool numbered = survey.pads.size() > 1;
  int32_t number = 1;
  for (const auto& pad : survey.pads) {
    text::Params p{{"id", pad.id}, {"buttons", pad.buttons}, {"axes", pad.axes}, {"style", controllerStyleName(pad.style)}};
    if (numbered) p.set("number", number);
    std::string line = text::text(numbered ? "controller.survey.numberedPad" : "controller.survey.pad", p);
    // A profile reads the pad whatever layout it reports.
    if (pad.profiled) {
      line += " " + text::text("controller.survey.profiled");
    } else if (!pad.standard) {
      line += " " + text::text("controller.survey.nonStandard");
    }
    appendSpaced(out, line);
    ++number;
  }
  appendSpaced(out, text::text("controller.survey.instructions"));
  return out;
}

}  // namespace input
