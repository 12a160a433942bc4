/*
 * Builds the conditions that the status spells start, each makeCondition filling in a fresh object
 * that StatusSpell::takeHold then binds to its target and applies. Spells with a condition class
 * of their own set its fields directly, while the others take a generic condition from
 * StatusSpellTexts and add one change to it. Several of them read pending_ for the target's name,
 * so they may run only while takeHold has it set. Power matters just to curse, paralysis, sleep
 * and web, where it sets the number of turns.
 */
#include "magic/status_spells.h"

#include "actors/actor.h"
#include "content/text_names.h"
#include "core/random.h"
#include "magic/generic_condition.h"
#include "magic/petrify.h"
#include "magic/status_conditions.h"
#include "text/text.h"

namespace magic {

namespace {

// A condition configured wholly here, lasting that many turns.
std::shared_ptr<GenericCondition> makeGeneric(int32_t turns) {
  auto c = std::make_shared<GenericCondition>();
  c->activeTurns = turns;
  c->neverExpires = true;
  return c;
}

}  // namespace

// Applied and removed notices of the spells whose condition is generic.
std::shared_ptr<GenericCondition> StatusSpellTexts::generic(const StatusSpell& spell, const char* family,
                                                              const actors::Actor& target, int32_t turns) {
  // Both notices are composed now, with the name the target has at the cast, so the condition
  // needs no text family of its own later.
  auto c = makeGeneric(turns);
  c->name = db::abilityName(spell.name);
  std::string base = std::string("magic.spells.") + family + ".";
  c->appliedMessage = text::text(base + "applied", {{"name", target.name()}});
  c->removedMessage = text::text(base + "removed", {{"name", target.name()}});
  return c;
}


// The same figure, 2, goes to the damage the bearer deals and the damage it takes, so the frenzy
// cuts both ways.
std::shared_ptr<ConditionMold> MagicBerzerk::makeCondition(int32_t power) {
  (void)power;
  auto c = std::make_shared<ConditionBerzerk>();
  c->affectsMeleeDamageOffensively = c->affectsMeleeDamageDefensively = true;
  c->meleeDamageChangeOffensively = c->meleeDamageChangeDefensively = 2;
  c->neverExpires = true;
  return c;
}

// There is no test of hasPrecondition as in the base, because takeHold asks for this text only
// when the flag is set.
std::string MagicBerzerk::preconditionText() const {
  return text::text("magic.spells.berzerk.precondition",
                    {{"source", scrollOr(text::text("magic.spells.berzerk.enragingSpell", {{"caster", casterPhrase()}}))}});
}

std::shared_ptr<ConditionMold> MagicConfusion::makeCondition(int32_t power) {
  (void)power;
  auto c = std::make_shared<ConditionConfusion>();
  c->activeTurns = 5;
  c->neverExpires = false;
  return c;
}

std::shared_ptr<ConditionMold> MagicCurse::makeCondition(int32_t power) {
  auto c = std::make_shared<ConditionCurse>();
  // Power lengthens the curse turn for turn: power 3 gives 5 turns.
  c->activeTurns = 2 + power;
  c->neverExpires = true;
  return c;
}

// Differs from the base only in the type tested: the spell's own magicType is not consulted. The
// mere presence of a Curse entry decides, whatever its value, and the chance drawn afterwards is
// the same as the base's.
bool MagicCurse::resists(const actors::Actor& target, int32_t power) const {
  // A target with no word on curses is tested as against confusion.
  MagicType against = target.resistances.magicResistances.contains(MagicType::Curse) ? MagicType::Curse
                                                                                      : MagicType::Confusion;
  if (isResisted(against, target)) return true;
  return core::nextRandom() < generalResistance - 0.05 * power;
}

std::shared_ptr<ConditionMold> MagicDistract::makeCondition(int32_t power) {
  (void)power;
  auto c = StatusSpellTexts::generic(*this, textFamily, *pending_, 5);
  c->affectsMeleeAccuracyOffensively = true;
  // Distract and Focus work on the same field in opposite directions, 1.5 here against 0.5 there,
  // so a change in how it is read touches both.
  c->meleeAccuracyChangeOffensively = 1.5;
  return c;
}

std::shared_ptr<ConditionMold> MagicEmpower::makeCondition(int32_t power) {
  (void)power;
  auto c = StatusSpellTexts::generic(*this, textFamily, *pending_, 5);
  c->affectsStrength = true;
  // Enfeeble is the mirror of this, with the same field at -0.5.
  c->strengthChangeAmount = 0.5;
  return c;
}

std::shared_ptr<ConditionMold> MagicEnfeeble::makeCondition(int32_t power) {
  (void)power;
  auto c = StatusSpellTexts::generic(*this, textFamily, *pending_, 5);
  c->affectsStrength = true;
  c->strengthChangeAmount = -0.5;
  return c;
}

std::shared_ptr<ConditionMold> MagicEnlighten::makeCondition(int32_t power) {
  (void)power;
  auto c = StatusSpellTexts::generic(*this, textFamily, *pending_, 5);
  c->affectsIntelligence = true;
  // Mystify sets the same field to -0.5.
  c->intelligenceChangeAmount = 0.5;
  return c;
}

std::shared_ptr<ConditionMold> MagicFocus::makeCondition(int32_t power) {
  (void)power;
  auto c = StatusSpellTexts::generic(*this, textFamily, *pending_, 5);
  c->affectsMeleeAccuracyOffensively = true;
  c->meleeAccuracyChangeOffensively = 0.5;
  return c;
}

std::shared_ptr<ConditionMold> MagicHaste::makeCondition(int32_t power) {
  (void)power;
  auto c = std::make_shared<ConditionSpeedChange>();
  c->activeTurns = 5;
  c->affectsActionSpeed = true;
  // The sign chooses the condition's name as well as its working: ConditionSpeedChange calls
  // itself Slow only above 0, so -0.5 makes this Haste.
  c->actionSpeedChange = -0.5;
  c->neverExpires = false;
  return c;
}

std::shared_ptr<ConditionMold> MagicMystify::makeCondition(int32_t power) {
  (void)power;
  auto c = StatusSpellTexts::generic(*this, textFamily, *pending_, 5);
  c->affectsIntelligence = true;
  c->intelligenceChangeAmount = -0.5;
  return c;
}

std::shared_ptr<ConditionMold> MagicParalyze::makeCondition(int32_t power) {
  auto c = std::make_shared<ConditionParalysis>();
  c->missesTurn = true;
  // Power raises only the upper bound: at power 4 the bounds are 21 and 24.
  c->missedTurns = core::randomInt(21, 20 + power);
  c->fadesOnAction = true;
  c->affectsMeleeAccuracyDefensively = true;
  c->meleeAccuracyChangeDefensively = 0.01;
  c->neverExpires = true;
  // The text is made here, while pending_ still points to the target, and kept in the condition
  // for the turns it will miss.
  c->missedTurnMessage = spellText("unableToMove", *pending_);
  return c;
}

// The end of the four turns matters here as well as the start: this is the one spell in the group
// that sets actOnExpire. Both flags must be in place before takeHold applies the condition.
std::shared_ptr<ConditionMold> MagicPetrify::makeCondition(int32_t power) {
  (void)power;
  auto c = std::make_shared<ConditionPetrify>();
  c->activeTurns = 4;
  c->actOnExpire = true;
  c->justApplied = true;
  return c;
}

std::shared_ptr<ConditionMold> MagicSilence::makeCondition(int32_t power) {
  (void)power;
  auto c = std::make_shared<ConditionSilence>();
  c->activeTurns = 5;
  c->neverExpires = true;
  return c;
}

std::shared_ptr<ConditionMold> MagicSleep::makeCondition(int32_t power) {
  auto c = std::make_shared<ConditionSleep>();
  c->missesTurn = true;
  // Power 4 draws between the bounds 1 and 4, so a stronger spell can still give a short sleep.
  c->missedTurns = core::randomInt(1, power);
  // Sleep ends on a hit as well as on an action, whereas paralysis sets only fadesOnAction.
  c->fadesOnAction = c->fadesOnHit = true;
  c->affectsMeleeAccuracyDefensively = c->affectsMeleeDamageDefensively = true;
  c->meleeAccuracyChangeDefensively = 0.01;
  c->meleeDamageChangeDefensively = 2;
  c->neverExpires = true;
  c->missedTurnMessage = spellText("asleep", *pending_);
  return c;
}

std::string MagicSleep::preconditionText() const {
  return text::text("magic.spells.sleep.precondition",
                    {{"source", scrollOr(text::text("magic.spells.sleep.soothingSpell", {{"caster", casterPhrase()}}))}});
}

std::shared_ptr<ConditionMold> MagicSlow::makeCondition(int32_t power) {
  (void)power;
  auto c = std::make_shared<ConditionSpeedChange>();
  c->activeTurns = 5;
  c->affectsActionSpeed = true;
  // Above 0, so the shared speed condition takes the name Slow; the size is twice that of Haste's
  // -0.5.
  c->actionSpeedChange = 1;
  c->neverExpires = false;
  return c;
}

std::shared_ptr<ConditionMold> MagicWeb::makeCondition(int32_t power) {
  auto c = std::make_shared<ConditionWeb>();
  // The web gives an even chance of losing a turn instead of the missesTurn flag that sleep and
  // paralysis set. At power 4 missedTurns is drawn with the bounds 3 and 6.
  c->hasChanceToMissTurn = true;
  c->chanceToMissTurn = 0.5;
  c->missedTurns = core::randomInt(3, power + 2);
  c->affectsMeleeAccuracyOffensively = true;
  c->meleeAccuracyChangeOffensively = 1.5;
  c->neverExpires = true;
  c->missedTurnMessage = spellText("covered", *pending_);
  return c;
}

}  // namespace magic
