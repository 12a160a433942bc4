// The tracker's clock, its fade notices and the removal of replaced
// effects.
#include <gtest/gtest.h>

#include "magic/magic_mold.h"
#include "magic/status_conditions.h"
#include "magic_fixture.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace {

using magic::SpellEffect;

using TrackerTest = MagicTest;

// A buff that adds to its targets' strength while its effect lasts.
class StrengthSpell : public magic::MagicMold {
 public:
  // Goes up only when a removal really takes the strength back, so a second undo would show here
  // as 2.
  int undone = 0;
  // Casts on the targets; false when a stronger effect refuses it.
  bool castOn(std::vector<std::shared_ptr<actors::Actor>> on, double amount) {
    auto e = std::make_shared<SpellEffect>();
    e->effects.set(SpellEffectType::Strength, amount);
    e->duration = 1000;
    e->targets = std::move(on);
    // Must run before this effect is filed and before any strength is added. It retires the weaker
    // or equal effects on the targets, and on a refusal nothing has been changed yet.
    if (!newOrOverwriteSpell(*e)) return false;
    // Set only once the effect is accepted, so a refused spell has none and its remove does
    // nothing.
    effect = e;
    for (const auto& t : e->targets) t->strength_ += amount;
    // Filed together with its spell, so that the tracker can call remove on it later.
    tracker->activeSpells().set(e, std::static_pointer_cast<magic::MagicMold>(shared()));
    return true;
  }
  void remove() override {
    // Makes removal harmless when repeated; without it the strength would be subtracted twice.
    if (!effect || !effect->active) return;
    // Takes the amount from the effect itself, so exactly what castOn added is what comes off.
    for (const auto& t : effect->targets) t->strength_ -= effect->effects.at(SpellEffectType::Strength);
    effect->active = false;
    ++undone;
  }
  std::shared_ptr<StrengthSpell> shared() { return self.lock(); }
  // Weak, because a spell that owned itself would never be freed. It is filled in by
  // strengthSpell; a StrengthSpell made any other way would file a null spell with the tracker.
  std::weak_ptr<StrengthSpell> self;
};

std::shared_ptr<StrengthSpell> strengthSpell() {
  auto s = std::make_shared<StrengthSpell>();
  // Can only be set here, since the shared pointer does not exist yet while the constructor runs.
  s->self = s;
  return s;
}

// Builds the expected notice. The article loses its first character before it goes into the text,
// and an empty article stays empty.
std::string fadedFrom(const actors::Actor& a, const std::string& name) {
  std::string the = text::definiteArticle(a);
  if (!the.empty()) the.erase(0, 1);
  return text::text("magic.effectFadedFrom", {{"name", name}, {"the", the}, {"target", a.name()}});
}

// In battle the delay is a clock reading that is compared with the last one, not an amount to
// subtract on each call. The first reading of 200 takes 500 down to 300, and the same reading
// again takes nothing.
TEST_F(TrackerTest, ABattleReadingAdvancesOnceAndReadingZeroOnlyAudits) {
  auto hero = make(MonsterType::Human, true);
  auto spell = std::make_shared<magic::MagicMold>();
  auto lasting = effectOf(SpellEffectType::Strength, 1, 500, {hero});
  tracker().activeSpells().set(lasting, spell);
  tracker().update(true, 200);
  EXPECT_EQ(lasting->duration, 300);
  EXPECT_EQ(tracker().lastDelay, 200);

  auto ended = effectOf(SpellEffectType::Speed, 1, 400, {hero});
  // Ended by hand with 400 still to run, so only the audit can remove it and not the passing of
  // time.
  ended->active = false;
  tracker().activeSpells().set(ended, spell);
  tracker().update(true, 200);  // the same reading: nothing at all, not even the audit
  EXPECT_EQ(lasting->duration, 300);
  EXPECT_TRUE(tracker().activeSpells().contains(ended));

  tracker().update(true, 0);  // no time passes, but the ended effect goes
  EXPECT_EQ(lasting->duration, 300);
  EXPECT_FALSE(tracker().activeSpells().contains(ended));
  EXPECT_TRUE(tracker().activeSpells().contains(lasting));
  // The zero reading was not stored, so the clock still remembers 200.
  EXPECT_EQ(tracker().lastDelay, 200);
}

// All effects here have 5000 left or, like the rage, do not expire, so a passing time of 100 ends
// none of them. Whatever goes does so because it fades after battle.
TEST_F(TrackerTest, AnExplorationUpdateEndsWhatFadesAfterBattleAndSpeaksOnlyAnnouncedFades) {
  auto hero = make(MonsterType::Human, true);
  auto spell = strengthSpell();
  auto announced = effectOf(SpellEffectType::Strength, 1, 5000, {hero});
  announced->name = "Might";
  announced->fadesAfterBattle = announced->announceFade = true;
  auto battleOnly = effectOf(SpellEffectType::Speed, 1, 5000, {hero});
  battleOnly->name = "Swiftness";
  // Announced only in battle, so outside battle this one must end without a word.
  battleOnly->fadesAfterBattle = battleOnly->announceFadeOnlyInBattle = true;
  auto lasting = effectOf(SpellEffectType::Mass, 1, 5000, {hero});
  for (const auto& e : {announced, battleOnly, lasting}) tracker().activeSpells().set(e, spell);
  // A rage that never expires by time still ends outside battle.
  auto rage = std::make_shared<magic::ConditionBerzerk>();
  rage->neverExpires = true;
  auto rageEffect = effectOf(SpellEffectType::Berzerk, 0, 0, {hero});
  rageEffect->fadesAfterBattle = true;
  track(rage, hero, rageEffect);

  tracker().update(false, 100);
  ASSERT_EQ(tracker().activeSpells().size(), 1u);
  EXPECT_TRUE(tracker().activeSpells().contains(lasting));
  EXPECT_TRUE(tracker().activeConditions().empty());
  // The whole list is compared, which proves that Swiftness was silent and that effects are ended
  // before conditions.
  EXPECT_EQ(spoken, (std::vector<std::string>{fadedFrom(*hero, "Might"),
                                              text::text("magic.conditions.berzerk.removed", {{"name", hero->name()}})}));
}

// A fade is silent only when both things hold: the other effect has the same type and is on the
// same target. Changing either one brings the notice back.
TEST_F(TrackerTest, AFadeIsSilentWhileAnotherEffectOfItsTypeHoldsItsFirstTarget) {
  struct Case {
    SpellEffectType otherType;
    bool otherOnSameTarget;
    bool spoken;
  };
  const Case cases[] = {
      {SpellEffectType::Strength, true, false},
      {SpellEffectType::Strength, false, true},
      {SpellEffectType::Speed, true, true},
  };
  for (const Case& c : cases) {
    magic::spellTracker().activeSpells().clear();
    spoken.clear();
    auto hero = make(MonsterType::Human, true);
    auto other = make(MonsterType::Human, true);
    auto spell = std::make_shared<magic::MagicMold>();
    auto fading = effectOf(SpellEffectType::Strength, 1, 100, {hero});
    fading->announceFade = true;
    auto holding = effectOf(c.otherType, 1, 5000, {c.otherOnSameTarget ? hero : other});
    tracker().activeSpells().set(fading, spell);
    tracker().activeSpells().set(holding, spell);
    // Each case uses the reading 100, and a reading equal to the last is ignored. Without a fresh
    // start the second case would not advance at all.
    tracker().startBattleClock();
    // Takes the fading effect from 100 to 0, while the holding one still has plenty left.
    tracker().update(true, 100);
    EXPECT_FALSE(tracker().activeSpells().contains(fading));
    EXPECT_EQ(spoken.size(), c.spoken ? 1u : 0u) << static_cast<int>(c.otherType) << c.otherOnSameTarget;
  }
}

// Follows strength through a chain of buffs, where a missed undo leaves it too high and a double
// undo too low. Both heroes start from 10.
TEST_F(TrackerTest, AReplacedEffectIsUndoneOnceAndEveryReplacedEffectGoes) {
  auto ann = make(MonsterType::Human, true);
  auto bob = make(MonsterType::Human, true);
  ann->strength_ = bob->strength_ = 10;

  auto first = strengthSpell();
  ASSERT_TRUE(first->castOn({ann}, 3));
  auto second = strengthSpell();
  ASSERT_TRUE(second->castOn({ann}, 3));  // as strong: replaces
  // Replacing takes 13 back to 10 and then up to 13 again, so the strength alone could not show
  // that the first buff was undone; the counter does.
  EXPECT_EQ(first->undone, 1);
  EXPECT_EQ(ann->strength_, 13);
  tracker().removeEffect(first->effect);  // already undone: nothing more
  EXPECT_EQ(ann->strength_, 13);
  EXPECT_FALSE(strengthSpell()->castOn({ann}, 2));  // weaker: refused, nothing removed
  EXPECT_EQ(second->undone, 0);

  // A buff over two targets retires the older buff of each, not only the last.
  auto onBob = strengthSpell();
  ASSERT_TRUE(onBob->castOn({bob}, 3));
  auto both = strengthSpell();
  // An amount of 4 beats the 3 on each hero. Each goes from 13 to 10 and then to 14.
  ASSERT_TRUE(both->castOn({ann, bob}, 4));
  EXPECT_EQ(second->undone, 1);
  EXPECT_EQ(onBob->undone, 1);
  EXPECT_EQ(ann->strength_, 14);
  EXPECT_EQ(bob->strength_, 14);
  // No time passes; the audit clears out what is no longer active, and only the buff shared by
  // both heroes is left.
  tracker().update(false, 0);
  EXPECT_EQ(tracker().activeSpells().size(), 1u);
}

}  // namespace
