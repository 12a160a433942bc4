/*
 * Fills the word slots of story templates with words drawn from the "labels" lists, and builds
 * crime lines from a job's templates in the same way.
 */
#include "text/word_slots.h"

#include "core/random.h"
#include "text/text.h"

namespace text {

int32_t defaultSlotDraw(int32_t n) { return core::randomInt(0, n); }

std::string expandWordSlots(std::string_view tmpl, const SlotDraw& draw) {
  if (tmpl.find('|') == std::string_view::npos) return std::string(tmpl);
  std::string joined;
  std::vector<std::string> slots;
  size_t start = 0;
  while (true) {
    size_t bar = tmpl.find('|', start);
    std::string_view piece = tmpl.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
    // "a |&Relative| cried" splits into "a ", "&Relative" and " cried"; only the piece starting
    // with "&" is a slot. The joined text keeps it as a marker for the second pass.
    if (!piece.empty() && piece.front() == '&') slots.emplace_back(piece);
    joined.append(piece);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  for (const std::string& slot : slots) {
    std::vector<std::string> words = textListFor("labels", std::string_view(slot).substr(1));
    // Draws even for an empty list, so the number of draws depends on the template alone.
    int32_t at = draw(static_cast<int32_t>(words.size()));
    std::string word = at >= 0 && static_cast<size_t>(at) < words.size() ? words[static_cast<size_t>(at)] : "";
    size_t pos = joined.find(slot);
    if (pos != std::string::npos) joined.replace(pos, slot.size(), word);
  }
  return joined;
}

std::string crimeFor(std::string_view jobName) {
  std::vector<std::string> templates = textListFor("jobs.crimes", jobName);
  // Drawn before the empty check, so a job without templates still uses up its draw.
  int32_t at = core::randomInt(0, static_cast<int32_t>(templates.size()));
  if (templates.empty()) return "";
  return expandWordSlots(templates[static_cast<size_t>(at)]);
}

}  // namespace text
