#pragma once
// One new instance of every castable spell, in the order of the menus and
// of the random scroll's choice.
#include <memory>
#include <vector>

#include "magic/magic_mold.h"

namespace magic {

std::vector<std::shared_ptr<MagicMold>> allMagic();

}  // namespace magic
