#pragma once
// The battle's late-bound entries that the modules below it answer: the
// species templates, elements, the jobs' abilities, the spell tracker and
// the party's belongings. The composition root calls it once per page.
namespace combat {

void wireCombatDeps();

}  // namespace combat
