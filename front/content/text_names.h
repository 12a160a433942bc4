#pragma once
// Spoken names and descriptions of what the database holds. Tables hold
// English names, which are the keys of the string table's name families; a
// name without a text speaks as itself, a description without one is empty.
#include <string>
#include <string_view>
#include <vector>

#include "content/tables.h"
#include "core/enums.h"

namespace db {

std::string jobName(std::string_view englishName);
std::string jobDescription(std::string_view englishName);
// The job's crime templates (empty when it has none).
std::vector<std::string> jobCrimes(std::string_view englishName);

std::string skillName(std::string_view englishName);
std::string skillDescription(std::string_view englishName);
std::string abilityName(std::string_view englishName);
std::string abilityDescription(std::string_view englishName);

// Species and monster names.
std::string monsterName(std::string_view englishName);
// The English key of a displayed species name; the name itself when no key
// displays it.
std::string monsterNameKey(std::string_view displayedName);
// The RaceMaster row of a displayed species name (through its English key).
const RaceMasterRow* raceByDisplayedName(std::string_view displayedName);
// The spoken name of a kind of creature: its template's race through
// monsterName, else the member name of the type.
std::string monsterDisplayName(MonsterType type);
// The spoken name of a natural weapon or one of its pieces.
std::string bodyWeaponName(std::string_view englishName);

std::string materialName(std::string_view englishName);
std::string fabricName(std::string_view englishName);
std::string hideName(std::string_view englishName);
// A hide material's name: "{hide} {material}".
std::string hideMaterialName(std::string_view hide, std::string_view material);
// The name of a random fabric, or of a random animal hide, for a roll in
// [0, 1) (one draw); empty when the roll allows none.
std::string randomFabric(double roll);
std::string randomHide(double roll);

std::string keyCardName(std::string_view englishName);
std::string keyCardDescription(std::string_view englishName);
std::string keyCardDropMessage(std::string_view englishName);

}  // namespace db
