/*
 * Draws tarot cards and turns each into a blow or an arcanum's effect, and rolls the damage
 * multipliers of a fortune reading. AbilityDrawCard::act fills one Reading with the battle,
 * teller, target, level and fortune, then loops: chooseCard picks a card and playCard carries it
 * out on that same Reading. Fortune counts twice in a draw, as the number of tries and against
 * reversal. AbilityReadFortune::act stands apart and keeps its state on the encounter, where
 * multipliersChanged blocks a second reading.
 */
#include "abilities/tarot.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/race.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "combat/combat_engine.h"
#include "core/random.h"
#include "magic/magic_mold.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/word_slots.h"
#include "text/text.h"

namespace abilities {

ActorList livingOnly(const ActorList& actors) { return Technique::living(actors); }

// Without a battle or a teller the side is simply empty, which playCard treats as nobody to
// affect.
ActorList tellerFriends(const Reading& r) {
  if (!r.e || !r.teller) return {};
  return livingOnly(r.e->getMyFriendsList(*r.teller));
}

ActorList tellerEnemies(const Reading& r) {
  if (!r.e || !r.teller) return {};
  return livingOnly(r.e->getMyEnemyList(*r.teller));
}

// Null entries are dropped along with the affected actors, so the result can be dereferenced
// without another check.
ActorList withoutEffect(const ActorList& actors, SpellEffectType type) {
  ActorList out;
  for (const auto& a : actors)
    if (a && !combat::effectOn(type, *a)) out.push_back(a);
  return out;
}

bool anyWithoutEffect(const ActorList& actors, SpellEffectType type) { return !withoutEffect(actors, type).empty(); }

// Useless and severed parts are skipped whatever their hp, so an actor whose only harm is a lost
// part does not count as hurt.
bool hasHurtPart(const actors::Actor& actor) {
  return std::any_of(actor.body.begin(), actor.body.end(),
                     [](const auto& p) { return !p->useless && !p->severed && p->hp < p->maxHP; });
}

bool canBeHealed(const actors::Actor& actor) {
  return actor.undead == UndeadType::None && actor.healthRatio() >= 0.1;
}

// A race's abilities count as much as a job's, and a single spell in either is enough.
bool usesMagic(const actors::Actor& actor) {
  if (actor.race)
    for (const auto& a : actor.race->abilities)
      if (a && a->isSpell()) return true;
  for (const auto& j : actor.job)
    for (const auto& a : j->abilities)
      if (a && a->isSpell()) return true;
  return false;
}

// Major arcana are sorted out first, so their suit is never read. For them the None result also
// keeps a card away from the resistance table.
Element cardElement(const Card& card) {
  if (card.isMajorArcana) return Element::None;
  switch (card.suit) {
    case TarotSuit::Coins: return Element::Earth;
    case TarotSuit::Cups: return Element::Water;
    case TarotSuit::Swords: return Element::Sky;
    case TarotSuit::Wands: return Element::Fire;
    default: return Element::None;
  }
}

void castCard(Reading& r, const SpellMaker& maker, const ActorList& targets, const std::string& cardName,
              const ActorPtr& caster) {
  ActorPtr who = caster ? caster : r.teller;
  // The maker is called once for each living target, so a cast that fails on one stays apart from
  // the next.
  for (const auto& t : livingOnly(targets)) {
    auto spell = maker();
    spell->caster = who;
    // The spell is cast as if from a scroll at the reading's level, so that level holds even when
    // another actor is named as caster.
    spell->castFromScroll = true;
    spell->scrollLevel = r.level;
    spell->cardSource = text::text("magic.abilities.drawCard.source",
                                   {{"card", cardName}, {"name", r.teller ? text::trimmedName(*r.teller) : ""}});
    magic::CastAttributes at;
    at.castFromScroll = true;
    at.target = t;
    at.encounter = r.e;
    at.spellTracker = &magic::spellTracker();
    at.caster = who;
    auto result = spell->cast(at);
    // A failure on one target does not stop the others; its reason is spoken if there is one.
    if (!result.spellCast) {
      if (!result.failReason.empty()) speech::speechManager().speak(result.failReason);
      continue;
    }
    auto& spells = magic::spellTracker().activeSpells();
    // Entered only when the effect is active and not listed yet, so an entry that cast itself may
    // have made is not overwritten.
    if (spell->effect && spell->effect->active && !spells.contains(spell->effect)) spells.set(spell->effect, spell);
  }
}

void cardStrike(Reading& r, const ActorList& targets, core::FloatRange range, const std::string& cardName,
                Element element, double scale) {
  if (!r.e || !r.teller) return;
  // This spell is never cast. It only carries the name and the element into the attack.
  auto spell = std::make_shared<magic::MagicMold>(MagicType::Nothing, r.teller);
  spell->name = text::text("magic.abilities.drawCard.power", {{"card", cardName}});
  spell->element = element;
  combat::MagicAttackAttributes m;
  m.caster = r.teller;
  m.targets = livingOnly(targets);
  // Both ends are scaled: 1 to 8 at a scale of 1.5 becomes 1.5 to 12.
  m.damageRange = {range.lower * scale, range.upper * scale};
  m.spell = spell;
  m.location = BodyLocation::Random;
  m.cantMiss = true;
  m.power = r.power;
  if (!m.targets.empty()) r.e->magicAttack(m);
}

// Fortune 0.4 gives 1 draw, 2.7 gives 3, -5 gives 1 and 5000 gives 1001; NaN and infinity count as
// 0 and give 1. The clamp must come before the cast, because converting a double that does not fit
// an int32_t is undefined.
int32_t fortuneDraws(double fortune) {
  double whole = std::isfinite(fortune) ? std::trunc(fortune) : 0;
  return std::max<int32_t>(1, 1 + static_cast<int32_t>(std::clamp(whole, -1.0, 1000.0)));
}

// Fortune divides the chance: 2 halves it, though never below the floor, and 0.5 doubles it. The
// 0.01 keeps a zero or negative fortune out of the division. The result is not capped at 1.
double cardReversedChance(double fortune) {
  return std::max(TAROT_TUNING.reversedFloor, TAROT_TUNING.reversedChance / std::max(fortune, 0.01));
}

double cardScore(const Card& card, const Reading& r) {
  if (card.isMajorArcana) {
    // Among the major arcana, one that fits the reading scores 3000, the Fool 500 and one that
    // does not fit 0, so the Fool is preferred to a card without use.
    if (card.majorArcana == MajorArcana::TheFool) return 500;
    const ArcanumEffect* effect = arcanumEffect(card.majorArcana);
    return effect && effect->fits(r) ? 3000 : 0;
  }
  double resistance = 1;
  if (r.target && cardElement(card) != Element::None) {
    const auto& table = r.target->resistances.elementResistances;
    if (table.contains(cardElement(card))) resistance = table.at(cardElement(card));
  }
  // An element missing from the table leaves the factor at 1. A card worth 7 scores 1507 against a
  // factor of 1.5, but only 7 against a factor of 0, which puts it behind the Fool.
  return 1000 * resistance + static_cast<double>(static_cast<int32_t>(card.minorArcana));
}

// Fortune buys extra draws and the best score is kept: a power of 2.7 means three draws, and on a
// tie the earlier card stays. The test for the first draw ensures a real card even when every
// score is 0.
Card chooseCard(const actors::JobFortuneTeller& deck, const Reading& r) {
  int32_t draws = fortuneDraws(r.power);
  Card best;
  double bestScore = 0;
  for (int32_t i = 0; i < draws; ++i) {
    const Card& drawn = deck.getRandomCard();
    double score = cardScore(drawn, r);
    if (i == 0 || score > bestScore) best = drawn, bestScore = score;
  }
  // Reversal is settled after the choice, so it has no part in the scoring, and the flag is
  // cleared first in case the deck's card carries it. The Fool is passed over because playCard
  // rolls for the card that replaces it.
  best.reversed = false;
  if (best.isMajorArcana && best.majorArcana != MajorArcana::TheFool &&
      core::nextRandom() < cardReversedChance(r.power))
    best.reversed = true;
  return best;
}

std::string cardLabel(const Card& card) {
  if (card.reversed) return text::text("magic.abilities.drawCard.reversed", {{"card", card.name()}});
  return card.name();
}

void playCard(const Card& drawn, Reading& r) {
  Card card = drawn;
  if (!card.isMajorArcana) {
    // A minor card strikes the chosen target for 1 up to its own value, so a card worth 7 has a
    // range of 1 to 7.
    cardStrike(r, {r.target}, {1, static_cast<double>(static_cast<int32_t>(card.minorArcana))}, card.name(),
               cardElement(card));
    return;
  }
  if (card.majorArcana == MajorArcana::TheFool) {
    // The Fool is replaced by a card from the table, with an even chance of reversal whatever the
    // teller's fortune. The index relies on randomInt leaving out its upper bound, which is the
    // table's size.
    card.majorArcana = MAJOR_ARCANA_KEYS[static_cast<size_t>(core::randomInt(0, static_cast<int32_t>(MAJOR_ARCANA_KEYS.size())))];
    card.reversed = core::nextRandom() < 0.5;
    Technique::speak("magic.abilities.drawCard.foolLeaps", {{"card", cardLabel(card)}});
  }
  const ArcanumEffect* effect = arcanumEffect(card.majorArcana);
  if (!effect) return;
  const bool helps = std::string(effect->leaning) == "help";
  // Reversal swaps the side: upright help and reversed harm go to the teller's friends, reversed
  // help and upright harm to the enemies.
  const bool friendly = helps != card.reversed;
  ActorList side = friendly ? tellerFriends(r) : tellerEnemies(r);
  if (card.reversed) {
    if (helps) Technique::speak("magic.abilities.drawCard.favoursFoes");
    else Technique::speak("magic.abilities.drawCard.turnsOnUs", {{"name", r.teller ? text::trimmedName(*r.teller) : ""}});
  }
  ActorPtr target = r.target;
  // A harmful card turned round must not keep the chosen foe as its single target, so a random
  // friend takes that place, or the teller when no friend is listed.
  if (card.reversed && !helps) target = side.empty() ? r.teller : *core::pick(side);
  // An effect receives both a side and a single target, so it is skipped only when neither offers
  // anyone living.
  if (side.empty() && (!target || target->dead)) return;
  effect->play(r, side, target, card.reversed, card.name());
}

// Rank lifts the bottom of the range, never past the top: rank 1 uses range.lower as it stands and
// rank 3 adds lowerPerRank twice. Fortune then sets the number of rolls, of which the highest
// counts.
double readFortuneRoll(double fortune, int32_t rank) {
  const auto& range = READ_FORTUNE_RANGE;
  double low = std::min(range.upper, range.lower + range.lowerPerRank * (rank - 1));
  double best = 0;
  int32_t draws = fortuneDraws(fortune);
  for (int32_t i = 0; i < draws; ++i) {
    double roll = core::randomFloat(low, range.upper);
    if (i == 0 || roll > best) best = roll;
  }
  return best;
}

// ------------------------------------------------------------ Draw Card

namespace {

// The reference points into the teller's own job or to the static spare, so in the first case it
// lasts only while the teller keeps that job. The spare is built on first use and then shared by
// all tellers without the job.
const actors::JobFortuneTeller& deckOf(const actors::Actor& teller) {
  for (const auto& j : teller.job)
    if (auto f = std::dynamic_pointer_cast<actors::JobFortuneTeller>(j)) return *f;
  // A teller without the job (a species' gift) reads from a fresh deck.
  static const actors::JobFortuneTeller spare = [] {
    actors::JobFortuneTeller t;
    t.deck = actors::JobFortuneTeller::getInitialDeck();
    return t;
  }();
  return spare;
}

}  // namespace

AbilityDrawCard::AbilityDrawCard() {
  activeTechnique(*this, "Draw Card", AbilityId::DrawCard, JobType::FortuneTeller, Disposition::Harmful,
                  EffectFamily::Damage);
  relatedSkills = {SkillType::Clairvoyance};
  abilityPointCost = 0;
}

std::optional<std::string> AbilityDrawCard::unusableReason() const {
  auto h = self();
  // Having exactly the cost is enough. Without a host no reason is given, so act has to check for
  // the host itself.
  if (h && h->mp < DRAW_CARD_MP_COST)
    return text::text("magic.abilities.drawCard.lacksPower", {{"name", text::trimmedName(*h)}});
  return std::nullopt;
}

bool AbilityDrawCard::shouldNotBeUsed(combat::Encounter* battle) {
  return standardFailures(battle) || unusableReason().has_value();
}

void AbilityDrawCard::describe() const {
  AbilityMold::describe();
  speak("magic.abilities.drawCard.costs", {{"count", DRAW_CARD_MP_COST}});
}

void AbilityDrawCard::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  if (auto why = unusableReason()) return refuse(*why);
  if (refuseGoneTarget(a.target)) return;
  AbilityMold::act(a);
  // Taken once for the whole draw, however many cards follow, and only after both refusals have
  // been passed.
  h->mp -= DRAW_CARD_MP_COST;
  Reading r;
  r.e = a.encounter;
  r.teller = h;
  r.target = a.target;
  r.level = skillRank(SkillType::Clairvoyance);
  r.power = h->currentFortune;
  r.remaining = r.level;
  cardsToDraw = r.level;
  magic::playSpellCue("CardsShuffle", 0);
  const auto& deck = deckOf(*h);
  // Level 3 allows three cards, each adding its own turn cost, but the draw stops as soon as the
  // target or the teller is dead. The teller is tested too because a reversed card can turn on its
  // own side.
  while (r.remaining > 0 && !r.target->dead && !h->dead) {
    // Counted down before the card is played, so r.remaining then holds the cards still to come: 2
    // during the first of three.
    --r.remaining;
    Card card = chooseCard(deck, r);
    speak("magic.abilities.drawCard.drew", {{"name", h->name()}, {"card", cardLabel(card)}});
    magic::playSpellCue("SwordShing", 0);
    addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
    playCard(card, r);
  }
}

// ------------------------------------------------------------ Read Fortune

AbilityReadFortune::AbilityReadFortune() {
  activeTechnique(*this, "Read Fortune", AbilityId::ReadFortune, JobType::FortuneTeller, Disposition::Neutral,
                  EffectFamily::Buff);
  relatedSkills = {SkillType::Clairvoyance};
  abilityPointCost = 0;
  doesntRequireTarget = true;
}

bool AbilityReadFortune::shouldNotBeUsed(combat::Encounter* battle) {
  return standardFailures(battle) || !battle || battle->multipliersChanged;
}

namespace {

// One word of a label's list; the label itself when its list is empty.
std::string labelWord(const std::string& label) {
  std::string word = text::expandWordSlots("|&" + label + "|");
  return word.empty() ? label : word;
}

}  // namespace

void AbilityReadFortune::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  if (!a.encounter || a.encounter->multipliersChanged) return refuse(text::text("magic.abilities.readFortune.cloudy"));
  AbilityMold::act(a);
  // The mark is on the encounter and not on the ability, so after one reading any other teller in
  // the same battle is refused too.
  a.encounter->multipliersChanged = true;
  std::string animal = labelWord("Animal");
  std::string action = labelWord("AnimalVerb");
  std::string thing = labelWord("Thing");
  speak("magic.abilities.readFortune.image", {{"animal", animal}, {"action", action}, {"thing", thing}});
  double roll = readFortuneRoll(h->currentFortune, skillRank(SkillType::Clairvoyance));
  // Kept as the table has it: the heroes get the roll whichever side reads.
  a.encounter->heroDefaultDamageMultiplier = roll;
  // The two multipliers add up to 2, so what one side gains the other loses: a roll of 1.2 gives
  // the heroes 1.2 and the foes 0.8. A roll of exactly 1 is announced as unfortunate.
  a.encounter->foeDefaultDamageMultiplier = 2 - roll;
  speak(roll > 1 ? "magic.abilities.readFortune.fortunate" : "magic.abilities.readFortune.unfortunate");
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

}  // namespace abilities
