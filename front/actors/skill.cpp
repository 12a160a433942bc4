/*
 * Speaks a skill's level, then either the levels still to gain or that it is at its maximum, then
 * its description if there is one.
 */
#include "actors/skill.h"

#include "content/lookups.h"
#include "content/text_names.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace actors {

std::string Skill::spokenName() const { return db::skillName(name); }

std::string Skill::description() const {
  const db::SkillMasterRow* row = db::skillRow(type);
  return row ? db::skillDescription(row->skill_name) : std::string();
}

void Skill::describe() const {
  auto& speech = speech::speechManager();
  speech.speak(text::text("actors.skill.level", {{"level", level}}));
  // Also true above the maximum, so the count spoken below is at least 1: level 3 of 5 gives 2.
  if (level >= maxLevel)
    speech.speak(text::text("actors.skill.maxed"));
  else
    speech.speak(text::text("actors.skill.canRaise", {{"count", maxLevel - level}}));
  std::string about = description();
  if (!about.empty()) speech.speak(about);
}

}  // namespace actors
