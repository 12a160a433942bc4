/*
 * Numbers spell effects from one resettable counter, and answers and speaks for an effect's
 * targets. Matching is by actor identity.
 */
#include "magic/spell_effect.h"

#include <algorithm>

#include "actors/actor.h"
#include "core/global_reset.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace magic {

namespace {
int32_t& spellId() {
  static int32_t id = 0;
  return id;
}
const core::ResetHook kReset([] { spellId() = 0; });
}  // namespace

// Hands out the current value and then advances it, so the first id after a reset is 0.
int32_t nextSpellId() { return spellId()++; }

bool SpellEffect::lists(const actors::Actor* actor) const {
  return actor && std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return t.get() == actor; });
}

void SpellEffect::speakFade() const {
  if (targets.size() > 1) {
    speech::speechManager().speak(text::text("magic.effectFaded", {{"name", name}}));
    return;
  }
  // Speaks for the first target that is not null and stops; with none, nothing is said.
  for (const auto& target : targets) {
    if (!target) continue;
    std::string the = text::definiteArticle(*target);
    // An article such as " the" loses its leading space before going into the sentence.
    if (!the.empty() && the.front() == ' ') the.erase(0, 1);
    speech::speechManager().speak(
        text::text("magic.effectFadedFrom", {{"name", name}, {"the", the}, {"target", target->name()}}));
    return;
  }
}

}  // namespace magic
