#pragma once
// Casting outside battle, for the exploring magic menu: who may cast, and
// a chosen spell cast at a chosen target.
#include <memory>

#include "magic/cast_records.h"

namespace magic {

class MagicMold;

// The heroes that are not computer-only or dead and have a spell usable
// outside battle, less the silenced ones, each of whom is told.
ActorList castersOutsideBattle(const std::shared_ptr<actors::Player>& player);
// The caster's spells usable outside battle, in its list's order.
std::vector<std::shared_ptr<MagicMold>> spellsOutsideBattle(const actors::Actor& caster);
// Casts the spell; a failure is spoken; a lasting effect the spell keeps
// joins the tracker's active spells.
CastResult castOutsideBattle(const std::shared_ptr<MagicMold>& spell, const CastAttributes& attributes);

}  // namespace magic
