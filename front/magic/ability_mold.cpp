#include "magic/ability_mold.h"

#include "content/game_database.h"
#include "content/text_names.h"

namespace magic {

std::string AbilityMold::spokenName() const { return db::abilityName(name); }

std::string AbilityMold::description() const {
  for (const auto& row : db::gameDatabase().AbilityMaster)
    if (row.ability_id == abilityID) return db::abilityDescription(row.ability_name);
  return {};
}

}  // namespace magic
