// What the player hears about an actor: its description, stats, points,
// experience, health, crime and calling.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/constants.h"
#include "actors/job_lists.h"
#include "actors/stat_words.h"
#include "content/lookups.h"
#include "core/enum_names.h"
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

// Strips blanks from both ends but leaves tabs and line breaks. Text made of blanks alone comes
// back empty, which also keeps the substr below from starting at npos.
std::string trimmed(const std::string& s) {
  size_t from = s.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// A sentence of the description: trimmed (the spaced pronouns may start
// it), then a blank.
std::string sentence(const std::string& text) { return trimmed(text) + " "; }

// Reads each part without a null check, so the list must hold real parts. The order of the body is
// kept.
std::vector<std::string> displayNames(const Body& parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.push_back(p->displayName());
  return out;
}

}  // namespace

// Builds the text in a fixed order of sections, each adding whole sentences. Since every sentence
// ends in a blank, the result does too.
std::string Actor::describe() const {
  std::string he = text::subjectPronoun(*this);
  std::string out;

  // 1. What it is.
  std::string what = text::sexWord(*this) + (race ? race->name : std::string());
  // A calling name takes the place of the job list, so an actor with both is described by its
  // calling alone.
  if (callingName)
    what += " " + *callingName;
  else if (hasJob())
    what += " " + jobListName(job);
  what = trimmed(what);
  out += sentence(named ? text::text("actors.describe.named", {{"name", name()}, {"description", what}})
                        : text::text("actors.describe.unnamed", {{"description", what}}));

  // 2. How it looks.
  out += sentence(text::text("actors.describe.appears", {{"he", he}, {"condition", healthCondition()}}));

  // 3. What it wears and wields (a weapon in several hands once).
  std::string his = text::possessivePronoun(*this);
  // Worn and wielded things are gathered in one pass but spoken in two sentences, so each has its
  // own list.
  std::vector<std::string> wornItems, wieldedItems;
  std::vector<const items::Item*> wielded;
  for (const auto& p : body) {
    if (p->wearing && p->worn)
      wornItems.push_back(
          text::text("actors.describe.wornItem", {{"item", p->worn->name()}, {"his", his}, {"part", p->displayName()}}));
    // A weapon held in two hands hangs on both parts, so items are compared by address. It is
    // named once, with the first hand in body order, while two separate weapons of the same name
    // are both listed.
    if (p->wielding && p->equipped &&
        std::find(wielded.begin(), wielded.end(), p->equipped.get()) == wielded.end()) {
      wielded.push_back(p->equipped.get());
      wieldedItems.push_back(text::text("actors.describe.wieldedItem",
                                        {{"item", p->equipped->name()}, {"his", his}, {"part", p->displayName()}}));
    }
  }
  // Said when both lists are empty. An actor that wields something but wears nothing gets the
  // wielding sentence alone.
  if (wornItems.empty() && wieldedItems.empty()) out += sentence(text::text("actors.describe.noEquipment", {{"he", he}}));
  if (!wornItems.empty())
    out += sentence(text::text("actors.describe.wearing", {{"the", text::definiteArticle(*this)},
                                                           {"name", firstName()},
                                                           {"items", text::joinList(wornItems)}}));
  if (!wieldedItems.empty())
    out += sentence(text::text("actors.describe.wielding", {{"he", he}, {"items", text::joinList(wieldedItems)}}));

  // 4. What is stuck in it, by kind.
  for (const auto& p : body) {
    if (p->struckBY.empty()) continue;
    std::vector<StackType> kinds;
    // Runs parallel to kinds: groups[i] holds the items of kinds[i], so the two must grow
    // together.
    std::vector<std::vector<const items::Item*>> groups;
    for (const auto& lodged : p->struckBY) {
      if (!lodged) continue;
      auto at = std::find(kinds.begin(), kinds.end(), lodged->stackType);
      // Items with no stack type have nothing in common to count, so each opens its own group. Two
      // arrows and two such items give three groups, of sizes 2, 1 and 1.
      if (at == kinds.end() || lodged->stackType == StackType::None) {
        kinds.push_back(lodged->stackType);
        groups.push_back({lodged.get()});
      } else {
        groups[static_cast<size_t>(at - kinds.begin())].push_back(lodged.get());
      }
    }
    std::vector<std::string> stuck;
    for (const auto& group : groups) {
      const items::Item& first = *group.front();
      // The number spoken is how many items are lodged in the part. A lone item, or one that does
      // not stack, is named in full instead.
      if (first.stackable && group.size() > 1) {
        // Uses the text for the stack type when there is one, otherwise the singular name of the
        // group's first item.
        std::string kind = text::tryText("actors.describe.stuckKinds", enumName(first.stackType).value_or(""))
                               .value_or(first.singularName());
        stuck.push_back(text::text("actors.describe.stuckStack", {{"count", group.size()}, {"kind", kind}}));
      } else {
        for (const items::Item* i : group) stuck.push_back(text::text("actors.describe.stuckItem", {{"item", i->name()}}));
      }
    }
    if (stuck.empty()) continue;
    out += sentence(text::text("actors.describe.stuck",
                               {{"he", he}, {"items", text::joinList(stuck)}, {"his", his}, {"part", p->displayName()}}));
  }

  // 5. Injuries.
  Body broken, missing, mangled;
  for (const auto& p : body) {
    auto parent = p->parent.lock();
    // A part whose direct parent is gone is left out of all three lists, so a severed arm is
    // reported as missing without its hand being named as well. A part with no parent passes this
    // test.
    bool parentSevered = parent && parent->severed;
    if (p->broken && !p->severed && !parentSevered) broken.push_back(p);
    if (p->severed && !parentSevered) missing.push_back(p);
    // Severed outranks broken and broken outranks useless, so a part lands in at most one list and
    // its worst injury is the one told.
    if (p->useless && !p->severed && !p->broken && !parentSevered) mangled.push_back(p);
  }
  if (broken.empty() && missing.empty() && mangled.empty()) {
    out += sentence(text::text("actors.describe.noInjuries", {{"he", he}}));
  } else {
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

// Speaks a word for each stat in place of its number; statWordKey picks the word from the stat and
// its value.
void Actor::describeStats() const {
  for (std::string_view stat : kSpokenStats) {
    // The last branch takes whatever name is left, so a stat added to kSpokenStats needs its own
    // branch here or it will be spoken with the value of fortune.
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
  // The cap of the player's game mode (the campaign's without a player).
  auto player = getPlayer();
  int32_t cap = heroLevelCap(player ? player->mode : GameMode::Campaign);
  // An empty result stands for no further level under this cap, and the actor is then told it has
  // reached the highest.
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
  // Rounding up keeps a wounded actor from being heard at 0 while it has health left: 0.2 is
  // spoken as 1. The maximum is rounded the same way, so full health reads as equal numbers.
  say(text::text("actors.status.health", {{"current", std::ceil(hp)}, {"max", std::ceil(maxHP)}}));
  say(text::text("actors.status.magicPoints", {{"current", std::ceil(mp)}, {"max", std::ceil(maxMP)}}));
  say(text::text("actors.status.abilityPoints", {{"current", abilityPoints}, {"max", abilityPointsMax}}));
}

void Actor::healthStatus() const {
  vitalStatus();
  say(text::text("actors.status.overall", {{"condition", healthCondition()}}));
  // For the dead, the points and the overall condition are enough; parts and effects are not read
  // out.
  if (dead) return;
  for (const auto& p : body) {
    // A part with an empty condition has nothing to report and is passed over in silence.
    std::string condition = p->condition();
    if (!condition.empty()) say(text::text("actors.status.part", {{"part", p->displayName()}, {"condition", condition}}));
  }
  std::vector<std::string> names;
  // The tracker's lists cover more than this actor, so an effect counts when it is active and
  // lists this one. Conditions come before spells in what is spoken.
  for (const auto& [effect, condition] : magic::SpellTracker::conditions())
    if (effect && condition && effect->active && effect->lists(this)) names.push_back(condition->name);
  for (const auto& [effect, spell] : magic::SpellTracker::spells())
    if (effect && spell && effect->active && effect->lists(this)) names.push_back(spell->spokenName());
  // Checked before the heading, which would otherwise be spoken with nothing after it.
  if (names.empty()) return;
  say(text::text("actors.status.activeEffects"));
  for (const auto& n : names) say(text::text("actors.status.effect", {{"name", n}}));
}

// Stores the crime on the actor as well as returning it, so each call overwrites the stored one.
// Without a job an empty job name is looked up.
std::string Actor::getCrime() {
  crime = text::crimeFor(hasJob() ? job.front()->name : std::string());
  return crime;
}

std::string Actor::describeCalling() const {
  // Without a calling there is nothing to describe, and the caller gets an empty text.
  if (!callingName) return {};
  std::string first = !job.empty() ? job[0]->spokenName() : std::string();
  std::string second = job.size() > 1 ? job[1]->spokenName() : std::string();
  // A boon "Learn Fire Bolt." gives the gift "Fire Bolt".
  std::string learn = text::text("oubliette.boons.learn");
  std::string gift;
  // The text is fetched without a value so that its placeholder can be found and the words around
  // it used as a pattern. If the placeholder is absent, no gift is looked for.
  size_t slot = learn.find("{ability}");
  if (slot != std::string::npos) {
    // The 9 is the length of "{ability}", so after begins just behind the placeholder.
    std::string before = learn.substr(0, slot), after = learn.substr(slot + 9);
    for (const std::string& boon : boons)
      if (boon.size() > before.size() + after.size() && boon.compare(0, before.size(), before) == 0 &&
          boon.compare(boon.size() - after.size(), after.size(), after) == 0) {
        // With "Learn {ability}." the text before is 6 long and the text after is 1. "Learn Fire
        // Bolt." has 16 characters, so 9 are taken from position 6. The size test above asks for
        // at least one character between the two, and the first boon that fits wins.
        gift = boon.substr(before.size(), boon.size() - before.size() - after.size());
        break;
      }
  }
  text::Params params{{"name", name()}, {"calling", *callingName}, {"first", first}, {"second", second}};
  // When no boon fits the pattern, the plain wording is used, so the player hears no sentence with
  // an empty gift.
  if (gift.empty()) return text::text("actors.calling.describe", params);
  params.set("gift", gift);
  return text::text("actors.calling.describeWithGift", params);
}

}  // namespace actors
