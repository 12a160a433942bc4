#pragma once
// Names as spells and conditions say them.
#include <string>

namespace actors {
class Actor;
}

namespace magic {

// The name itself for a named actor, else with its indefinite article
// ("a goblin").
std::string nameWithArticle(const actors::Actor& actor, const std::string& name);

}  // namespace magic
