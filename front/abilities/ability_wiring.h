#pragma once
// What the technique module answers for the others: the wererat plague's
// unstable form for the magic core, and the battle's maker of a Combine.
namespace abilities {

void wireAbilities();

}  // namespace abilities
