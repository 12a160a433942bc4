#pragma once
// Word slots of story templates: "|&Relative|" becomes one word drawn from
// the label's list under "labels". Every "|" of a template disappears;
// text right after a slot stays attached ("|&Undesirable|s": "beggars").
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// Given a list's length n, the position of the word to use. A position
// outside the list gives an empty word.
using SlotDraw = std::function<int32_t(int32_t n)>;

// The random source's randomInt(0, n): one draw.
int32_t defaultSlotDraw(int32_t n);

// Each slot costs one draw, also when its label is unknown or empty (the
// slot then disappears); a template without "|" costs none.
std::string expandWordSlots(std::string_view tmpl, const SlotDraw& draw = defaultSlotDraw);

// A hero's crime line for its first job's English name: one of the job's
// templates (one draw over their number, also when there are none),
// expanded; empty for a job without templates.
std::string crimeFor(std::string_view jobName);

}  // namespace text
