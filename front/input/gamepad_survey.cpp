/*
 * Takes one reading of the page's pads and copies it into plain values, a snapshot that later
 * connections do not change.
 */
#include "input/gamepad_survey.h"

#include "input/pad_profile.h"
#include "page/gamepads.h"

namespace input {

GamepadSurvey surveyGamepads() {
  page::PadReading reading = page::readGamepads();
  GamepadSurvey s;
  switch (reading.support) {
    case page::PadSupport::Ok: s.support = "ok"; break;
    case page::PadSupport::Blocked: s.support = "blocked"; break;
    case page::PadSupport::None: s.support = "none"; break;
  }
  for (const auto& pad : reading.pads) {
    // Notes whether the id has a profile, without keeping the profile itself.
    s.pads.push_back({pad.id, static_cast<int32_t>(pad.buttons.size()), static_cast<int32_t>(pad.axes.size()),
                      pad.standard, padProfileFor(pad.id) != nullptr, controllerStyleOf(pad.id)});
  }
  return s;
}

}  // namespace input
