// What the player hears about an actor: its description, stats, points,
// experience, health, crime and calling.
#include <cmath>

#include "actors/actor.h"
#include "actors/constants.h"
#include "actors/job_lists.h"
#include "actors/stat_words.h"
#include "content/lookups.h"
#include "magic/condition_mold.h"
#include "magic/magic_mold.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"
#include "text/word_slots.h"

namespace actors {

namespace {

void say(const std::string& line) { speech::speechManager().speak(line); }

std::string trimmed(const std::string& s) {
  size_t from = s.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// A sentence of the description: trimmed (the spaced pronouns may start
// it), then a blank.
std::string sentence(const std::string& text) { return trimmed(text) + " "; }

std::vector<std::string> displayNames(const Body& parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.push_back(p->displayName());
  return out;
}

}  // namespace

std::string Actor::describe() const {
  std::string he = text::subjectPronoun(*this);
  std::string out;

  // 1. What it is.
  std::string what = text::sexWord(*this) + (race ? race->name : std::string());
  if (callingName)
    what += " " + *callingName;
  else if (hasJob())
    what += " " + jobListName(job);
  what = trimmed(what);
  out += sentence(named ? text::text("actors.describe.named", {{"name", name()}, {"description", what}})
                        : text::text("actors.describe.unnamed", {{"description", what}}));

  // 2. How it looks.
  out += sentence(text::text("actors.describe.appears", {{"he", he}, {"condition", healthCondition()}}));

  // 3. What it wears and wields: the sentences that name the items come
  // with the item code; a body holding nothing says so.
  bool holdsAnything = false;
  for (const auto& p : body) holdsAnything = holdsAnything || (p->wearing && p->worn) || (p->wielding && p->equipped);
  if (!holdsAnything) out += sentence(text::text("actors.describe.noEquipment", {{"he", he}}));

  // 5. Injuries.
  Body broken, missing, mangled;
  for (const auto& p : body) {
    auto parent = p->parent.lock();
    bool parentSevered = parent && parent->severed;
    if (p->broken && !p->severed && !parentSevered) broken.push_back(p);
    if (p->severed && !parentSevered) missing.push_back(p);
    if (p->useless && !p->severed && !p->broken && !parentSevered) mangled.push_back(p);
  }
  if (broken.empty() && missing.empty() && mangled.empty()) {
    out += sentence(text::text("actors.describe.noInjuries", {{"he", he}}));
  } else {
    std::string his = text::possessivePronoun(*this);
    if (!broken.empty())
      out += sentence(text::text("actors.describe.broken", {{"he", he}, {"parts", text::joinList(displayNames(broken))}}));
    if (!missing.empty())
      out += sentence(text::text("actors.describe.missing",
                                 {{"he", he}, {"his", his}, {"parts", text::joinList(displayNames(missing))}}));
    if (!mangled.empty())
      out += sentence(
          text::text("actors.describe.mangled", {{"he", he}, {"parts", text::joinList(displayNames(mangled))}}));
  }

  // 6. What the depths did to it.
  for (const std::string& tell : affixTells) out += sentence(tell);
  return out;
}

void Actor::describeStats() const {
  for (std::string_view stat : kSpokenStats) {
    double value = stat == "strength"       ? strength_
                   : stat == "intelligence" ? intelligence_
                   : stat == "coordination" ? coordination_
                   : stat == "creativity"   ? creativity_
                   : stat == "speed"        ? speed_
                                            : fortune;
    std::string label = "actors.stats." + std::string(stat) + ".label";
    say(text::text(label, {{"value", text::text(statWordKey(stat, value))}}));
  }
}

void Actor::describeExperience() const {
  // The cap of the player's game mode; the party's mode is not known here,
  // so the campaign's.
  int32_t cap = heroLevelCap(GameMode::Campaign);
  std::optional<int32_t> needed = db::experienceNeeded(experienceLevel, cap);
  if (needed) {
    say(text::text("actors.experience.needs", {{"name", name()},
                                               {"level", experienceLevel},
                                               {"needed", *needed - experience},
                                               {"next", experienceLevel + 1}}));
  } else {
    say(text::text("actors.experience.highest", {{"name", name()}, {"level", experienceLevel}}));
  }
}

void Actor::vitalStatus() const {
  say(text::text("actors.status.health", {{"current", std::ceil(hp)}, {"max", std::ceil(maxHP)}}));
  say(text::text("actors.status.magicPoints", {{"current", std::ceil(mp)}, {"max", std::ceil(maxMP)}}));
  say(text::text("actors.status.abilityPoints", {{"current", abilityPoints}, {"max", abilityPointsMax}}));
}

void Actor::healthStatus() const {
  vitalStatus();
  say(text::text("actors.status.overall", {{"condition", healthCondition()}}));
  if (dead) return;
  for (const auto& p : body) {
    std::string condition = p->condition();
    if (!condition.empty()) say(text::text("actors.status.part", {{"part", p->displayName()}, {"condition", condition}}));
  }
  std::vector<std::string> names;
  for (const auto& [effect, condition] : magic::SpellTracker::conditions())
    if (effect && condition && effect->active && effect->lists(this)) names.push_back(condition->name);
  for (const auto& [effect, spell] : magic::SpellTracker::spells())
    if (effect && spell && effect->active && effect->lists(this)) names.push_back(spell->spokenName());
  if (names.empty()) return;
  say(text::text("actors.status.activeEffects"));
  for (const auto& n : names) say(text::text("actors.status.effect", {{"name", n}}));
}

std::string Actor::getCrime() {
  crime = text::crimeFor(hasJob() ? job.front()->name : std::string());
  return crime;
}

std::string Actor::describeCalling() const {
  if (!callingName) return {};
  std::string first = !job.empty() ? job[0]->spokenName() : std::string();
  std::string second = job.size() > 1 ? job[1]->spokenName() : std::string();
  // A boon "Learn Fire Bolt." gives the gift "Fire Bolt".
  std::string learn = text::text("oubliette.boons.learn");
  std::string gift;
  size_t slot = learn.find("{ability}");
  if (slot != std::string::npos) {
    std::string before = learn.substr(0, slot), after = learn.substr(slot + 9);
    for (const std::string& boon : boons)
      if (boon.size() > before.size() + after.size() && boon.compare(0, before.size(), before) == 0 &&
          boon.compare(boon.size() - after.size(), after.size(), after) == 0) {
        gift = boon.substr(before.size(), boon.size() - before.size() - after.size());
        break;
      }
  }
  text::Params params{{"name", name()}, {"calling", *callingName}, {"first", first}, {"second", second}};
  if (gift.empty()) return text::text("actors.calling.describe", params);
  params.set("gift", gift);
  return text::text("actors.calling.describeWithGift", params);
}

}  // namespace actors
