/*
 * Finds which heroes can cast while exploring and carries out the chosen cast.
 * castersOutsideBattle() uses spellsOutsideBattle() as a filter before it looks at silence.
 * castOutsideBattle() speaks a failure itself, so its caller need not, and enters a lasting effect
 * in the given tracker or, without one, in the shared tracker.
 */
#include "magic/outside_casting.h"

#include "actors/actor.h"
#include "actors/player.h"
#include "magic/magic_mold.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {

std::vector<std::shared_ptr<MagicMold>> spellsOutsideBattle(const actors::Actor& caster) {
  std::vector<std::shared_ptr<MagicMold>> out;
  for (const auto& a : caster.getActiveAbilities())
    if (auto spell = std::dynamic_pointer_cast<MagicMold>(a); spell &&
        (spell->usableIn == UsableIn::All || spell->usableIn == UsableIn::OutsideCombatOnly))
      out.push_back(spell);
  return out;
}

ActorList castersOutsideBattle(const std::shared_ptr<actors::Player>& player) {
  ActorList casters;
  if (!player) return casters;
  for (const auto& hero : player->hero)
    if (hero && !hero->aiOnly && !hero->dead && !spellsOutsideBattle(*hero).empty()) casters.push_back(hero);
  auto& speech = speech::speechManager();
  // This test comes before the silence test, so a party whose casters are all silenced hears each
  // of them named and not that it has no casters.
  if (casters.empty()) {
    speech.speak(text::text("explore.magic.noCasters"));
    return casters;
  }
  ActorList free;
  for (const auto& c : casters) {
    if (SpellTracker::staticEffectActiveOnActor(SpellEffectType::Silence, c.get()))
      speech.speak(text::text("explore.magic.silenced", {{"name", c->name()}}));
    else
      free.push_back(c);
  }
  return free;
}

CastResult castOutsideBattle(const std::shared_ptr<MagicMold>& spell, const CastAttributes& attributes) {
  if (!spell) return {false, ""};
  CastResult r = spell->cast(attributes);
  if (!r.spellCast) {
    if (!r.failReason.empty()) speech::speechManager().speak(r.failReason);
    return r;
  }
  SpellTracker& t = attributes.spellTracker ? *attributes.spellTracker : spellTracker();
  // A spell may have entered its effect during cast(), as polymorph does with a clone of itself;
  // that entry is left alone.
  if (spell->effect && spell->effect->active && !t.activeSpells().contains(spell->effect))
    t.activeSpells().set(spell->effect, spell);
  return r;
}

}  // namespace magic
