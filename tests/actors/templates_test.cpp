// Species templates, creature sounds and resistances.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/event_sound.h"
#include "actors/resistances.h"
#include "content/monster_templates.h"
#include "core/enum_names.h"

namespace {

using actors::ActorResistances;
using actors::EventSound;

using TemplateTest = ActorTest;

TEST_F(TemplateTest, EveryCallBuildsAFreshTemplateFromTheRow) {
  auto a = actors::monsterTemplate(MonsterType::Goblin);
  auto b = actors::monsterTemplate(MonsterType::Goblin);
  // Compares the pointers: two calls give two objects, though their contents agree.
  ASSERT_NE(a, b);
  EXPECT_EQ(a->race, b->race);
  EXPECT_EQ(a->massRange, b->massRange);
  EXPECT_EQ(a->sounds, b->sounds);
  // A caller's change stays in its copy.
  a->massRange.upper = 1000;
  // A third call reads the row anew. Had the change to the first copy reached the row, 1000 would
  // show up here.
  EXPECT_NE(actors::monsterTemplate(MonsterType::Goblin)->massRange.upper, 1000);
  EXPECT_EQ(a->race, "Goblin");
  EXPECT_EQ(a->bodyType, BodyType::Humanoid);
  EXPECT_EQ(a->goldRange, core::IntRange(1, 4));
}

TEST_F(TemplateTest, ImplementedIsTheRowsOwnAndATypeWithoutARowIsNot) {
  int rows = 0, notImplemented = 0;
  for (const auto& row : db::monsterTemplateRows()) {
    ++rows;
    auto t = actors::monsterTemplate(row.monsterType);
    EXPECT_EQ(t->isImplemented, row.isImplemented) << enumNumber(row.monsterType);
    notImplemented += t->isImplemented ? 0 : 1;
  }
  // Both totals are pinned to the table, so adding a row or finishing a species means changing
  // them here.
  EXPECT_EQ(rows, 61);
  EXPECT_EQ(notImplemented, 8);
  // A type without a row still gets a template object, not null: it is marked as not implemented
  // and has no race.
  auto none = actors::monsterTemplate(MonsterType::Unspecified);
  EXPECT_FALSE(none->isImplemented);
  EXPECT_FALSE(none->race.has_value());
  EXPECT_EQ(actors::allMonsterTypes().size(), 71u);
  EXPECT_EQ(actors::allMonsterTypes().back(), MonsterType::Hermit);
}

TEST_F(TemplateTest, AnAlternatingSoundGivesItsCuesInTurnAndAPeekDoesNotMoveOn) {
  EventSound s = EventSound::alternating("A", "B");
  EXPECT_EQ(s.peekCue(), "A");
  EXPECT_EQ(s.peekCue(), "A");
  EXPECT_TRUE(s.hasCue());
  std::string heard;
  // A missing cue would show as "-" in the string instead of ending the test. Four calls go twice
  // round the pair, which leaves "A" next.
  for (int i = 0; i < 4; ++i) heard += s.nextCue().value_or("-");
  EXPECT_EQ(heard, "ABAB");

  EventSound one = EventSound::single("hit");
  EXPECT_EQ(one.delay, 250);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(one.nextCue(), "hit");

  EventSound off;
  EXPECT_FALSE(off.enabled);
  EXPECT_FALSE(off.hasCue());
  // An empty cue counts as no cue, even in a sound built through single().
  EXPECT_FALSE(EventSound::single("").hasCue());
  // Setting the cue sets the first one.
  s.setCue("C");
  EXPECT_EQ(s.nextCue(), "C");
}

TEST_F(TemplateTest, TemplateSoundsComeFromTheRowsSets) {
  const db::MonsterTemplateRow* row = db::monsterTemplateRow(MonsterType::Goblin);
  ASSERT_NE(row, nullptr);
  auto t = actors::monsterTemplate(MonsterType::Goblin);
  EXPECT_TRUE(t->sounds.struck.enabled);
  EXPECT_EQ(t->sounds.struck.peekCue(), row->sounds.struck.cue);
  EXPECT_FALSE(t->sounds.killed.enabled);
  EXPECT_FALSE(t->femaleSounds.struck.hasCue());
  // The dragon's breath alternates between inhaling and exhaling, first cue next.
  const db::MonsterTemplateRow* dragon = db::monsterTemplateRow(MonsterType::Dragon);
  ASSERT_TRUE(dragon && dragon->sounds.broadcast.alternate);
  // Copies the sound out of the temporary template, so that the turns taken below are kept on one
  // object. Asking for a new template each time would start again at the first cue.
  auto breath = actors::monsterTemplate(MonsterType::Dragon)->sounds.broadcast;
  EXPECT_TRUE(breath.alternate);
  EXPECT_EQ(breath.nextCue(), dragon->sounds.broadcast.cue);
  EXPECT_EQ(breath.nextCue(), dragon->sounds.broadcast.alternateCue);
  EXPECT_EQ(breath.nextCue(), dragon->sounds.broadcast.cue);
}

TEST_F(TemplateTest, ResistancesKeepTheLargerButElementsTakeTheLast) {
  // The pairs are chosen to tell the rules apart. Poison falls from 0.5 to 0.3 and keeps 0.5, so
  // the last value does not win. Fire bolt rises from 0.2 to 0.4 and takes 0.4, so the first does
  // not either. Fire as an element goes from 2 to 1 and ends at 1, the last one added.
  ActorResistances r;
  r.addSpellResistance(SpellEffectType::Poison, 0.5);
  r.addSpellResistance(SpellEffectType::Poison, 0.3);
  EXPECT_EQ(r.getSpellResistance(SpellEffectType::Poison), 0.5);
  r.addMagicResistance(MagicType::FireBolt, 0.2);
  r.addMagicResistance(MagicType::FireBolt, 0.4);
  EXPECT_EQ(r.getMagicResistance(MagicType::FireBolt), 0.4);
  r.addElementResistance(Element::Fire, 2);
  r.addElementResistance(Element::Fire, 1);
  EXPECT_EQ(r.getElementResistance(Element::Fire), 1);

  ActorResistances none;
  // Runs a call and returns the text of its KeyNotFound, or "no failure" when it returns normally.
  // An exception of another type is not caught and fails the test.
  auto message = [](auto&& call) {
    try {
      call();
    } catch (const actors::KeyNotFound& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  // Looking up a resistance never added throws instead of giving a neutral value. The message
  // gives the key as a number, so renumbering the enum changes it.
  EXPECT_EQ(message([&] { none.getMagicResistance(MagicType::FireBolt); }),
            "KeyNotFound: Magics 14");
  EXPECT_EQ(message([&] { none.getSpellResistance(SpellEffectType::Poison); }),
            "KeyNotFound: SpellEffects 10");
  EXPECT_EQ(message([&] { none.getElementResistance(Element::Ice); }),
            "KeyNotFound: MagicElements 9");
}

}  // namespace
