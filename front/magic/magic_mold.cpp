/*
 * Implements what spells share: checking whether a cast may go ahead, weighing a new effect
 * against those already on a target, and wording who or what cast it. beginCast must run before
 * the refusal and cost checks, because it stores the caster and the scroll flag they read. The
 * comparison walks the tracker's spells, and the effects that lose are removed through the
 * tracker.
 */
#include "magic/magic_mold.h"

#include <algorithm>

#include "actors/actor.h"
#include "core/enum_names.h"
#include "magic/opposing_element.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

namespace {

template <typename E>
std::string memberText(const char* family, E value) {
  return text::textOr(family, enumName(value).value_or(""));
}

// The actors a cast's target names.
ActorList actorsOf(const CastTarget& target) {
  if (const auto* a = std::get_if<ActorPtr>(&target)) return *a ? ActorList{*a} : ActorList{};
  if (const auto* as = std::get_if<ActorList>(&target)) return *as;
  return {};
}

}  // namespace

MagicMold::MagicMold(MagicType kind, const ActorPtr& who) : magicType(kind), caster(who) {
  abilityClass = AbilityClass::Magic;
  removesOnDeath = true;
  type = AbilityType::Active;
  isMagic = true;
  tracker = &spellTracker();
}

Element MagicMold::getOpposingElement(Element e) { return opposingElement(e); }

SpellEffectCompareResult MagicMold::newOrBetterEffect(const actors::Actor& target, SpellEffectType kind,
                                                      double amount) const {
  if (amount != 0)
    for (const auto& [found, spell] : SpellTracker::spells()) {
      if (!found || !found->active || !found->lists(&target)) continue;
      const double* existing = found->effects.get(kind);
      if (!existing) continue;
      // Against an existing 3, a new 5 or 3 replaces it and 2 is refused; against -3, a new -5
      // replaces it and -2 is refused. The sign tested is the new amount's, so a new 1 also
      // replaces an existing -2.
      bool beats = amount > 0 ? amount >= *existing : amount <= *existing;
      if (beats) return {found, true, true};
      return {nullptr, false, false};
    }
  return {nullptr, false, true};
}

bool MagicMold::newOrOverwriteSpell(const SpellEffect& candidate) {
  std::vector<std::shared_ptr<SpellEffect>> replaced;
  for (const auto& target : candidate.targets) {
    if (!target) continue;
    for (const auto& [kind, amount] : candidate.effects) {
      SpellEffectCompareResult r = newOrBetterEffect(*target, kind, amount);
      if (!r.isBetter) return false;
      // One old effect may lose to several of the new amounts; the search keeps it from being
      // removed twice.
      if (r.replace && r.effect && std::find(replaced.begin(), replaced.end(), r.effect) == replaced.end())
        replaced.push_back(r.effect);
    }
  }
  SpellTracker& t = tracker ? *tracker : spellTracker();
  // Removal waits until every target and amount has passed, so a refusal on the second target
  // leaves the first one's effects in place.
  for (const auto& e : replaced) t.removeEffect(e);
  return true;
}

// Silence stops a scroll too, since only the cost check exempts scrolls. The actors come from the
// spell's targets field, so that must be set before this call; item targets never count as hidden.
bool MagicMold::checkStandardSpellFailures(combat::Encounter* battle) const {
  (void)battle;
  if (!enoughMP()) return true;
  auto who = caster.lock();
  if (who && SpellTracker::staticEffectActiveOnActor(SpellEffectType::Silence, who.get())) return true;
  for (const auto& t : actorsOf(targets))
    if (t && SpellTracker::staticEffectActiveOnActor(SpellEffectType::Hidden, t.get())) return true;
  return false;
}

CastResult MagicMold::cast(const CastAttributes& attributes) {
  (void)attributes;
  return {false, text::text("magic.dummyParentMethod")};
}

std::shared_ptr<actors::Actor> MagicMold::beginCast(const CastAttributes& a) {
  // A cast that names no caster keeps the one stored earlier.
  if (a.caster) caster = a.caster;
  // Once set, the scroll flag stays set on this object, even for a later cast that is not from a
  // scroll.
  castFromScroll = castFromScroll || a.castFromScroll;
  encounter = a.encounter;
  const auto* pointed = std::get_if<std::shared_ptr<actors::Actor>>(&a.target);
  return pointed ? *pointed : nullptr;
}

std::optional<CastResult> MagicMold::refuseCastAtCreature(const CastAttributes& a,
                                                          const std::shared_ptr<actors::Actor>& target) {
  // A scroll never reaches castOn, so a spell's own override of it has no say here.
  if (castFromScroll) {
    if (!target) return CastResult{false, text::text("magic.nothingHappens")};
    return std::nullopt;
  }
  CastResult can = castOn(a.target);
  if (!can.spellCast) return can;
  if (!target) return CastResult{false, text::text("magic.objectTypeMismatch")};
  return std::nullopt;
}

CastResult MagicMold::castOn(const CastTarget& target) {
  (void)target;
  if (enoughMP()) return {true, ""};
  auto who = caster.lock();
  return {false, text::text("magic.lacksPower", {{"name", who ? who->name() : std::string()}})};
}

void MagicMold::describe() const {
  std::string said = description();
  auto& speech = speech::speechManager();
  if (!said.empty()) speech.speak(said);
  speech.speak(text::text("magic.spells.describe.costs", {{"name", spokenName()}, {"count", mpCost}}));
  speech.speak(text::text("magic.spells.describe.kind",
                          {{"disposition", memberText("magic.spells.describe.dispositions", disposition)},
                           {"school", memberText("magic.spells.describe.schools", school)}}));
}

std::string MagicMold::casterPhrase() const {
  auto who = caster.lock();
  if (who && who->named) return who->name();
  return text::text("magic.castBy.unnamedCaster", {{"caster", who ? who->name() : std::string()}});
}

std::string MagicMold::scrollOr(const std::string& otherwise) const {
  if (cardSource) return *cardSource;
  if (castFromScroll) return text::text("magic.castBy.scroll", {{"caster", casterPhrase()}});
  return otherwise;
}

std::string MagicMold::spellSource() const {
  return scrollOr(text::text("magic.castBy.spell", {{"caster", casterPhrase()}}));
}

bool MagicMold::enoughMP() const {
  if (castFromScroll) return true;
  auto who = caster.lock();
  // A cost equal to the points left is enough; a caster that no longer exists cannot pay.
  return who && mpCost <= who->mp;
}

}  // namespace magic
