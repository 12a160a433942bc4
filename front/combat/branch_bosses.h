#pragma once
// The hand-built boss battles at the bottom of the campaign's branches,
// one factory each: the named foes with their gear and resistances, where
// they wait and what is said and recorded. Foes are made through the
// battle's factory entries.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/encounter_specific.h"

namespace combat {

std::shared_ptr<EncounterSpecific> theNeverkeep();
std::shared_ptr<EncounterSpecific> theGatesOfAlyssandria();
std::shared_ptr<EncounterSpecific> ogmoksMound();
std::shared_ptr<EncounterSpecific> theElements();
std::shared_ptr<EncounterSpecific> ossuary();
std::shared_ptr<EncounterSpecific> oldMineWorks();
std::shared_ptr<EncounterSpecific> goblinStronghold();

// The factories by the names the floors ask for ("GoblinStronghold",
// "TheNeverkeep", ...), in the branches' order.
const std::vector<std::pair<std::string, std::function<std::shared_ptr<EncounterSpecific>()>>>& branchEncounters();
// The named one, or nothing for an unknown name.
std::shared_ptr<EncounterSpecific> branchEncounter(const std::string& name);

}  // namespace combat
