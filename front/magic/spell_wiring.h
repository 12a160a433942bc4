#pragma once
// What the spells answer for the item module: every spell (the random
// scroll's choice, under no fence of spell kinds), the Harm of potions and
// flasks, and a scroll's spell.
// May be repeated.
namespace magic {

void wireSpells();

}  // namespace magic
