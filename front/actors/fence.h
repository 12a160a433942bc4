#pragma once
// The content fence: a game mode may narrow the species, jobs, materials,
// weapons and armour the game offers. Each filter falls back to the whole
// list when the fence would leave nothing.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/enums.h"
#include "items/material.h"

namespace actors {

struct ContentFence {
  std::set<MaterialType> materials;
  std::set<WeaponType> weapons;
  std::set<ArmorType> armors;
  std::set<MonsterType> monsters;
  std::set<JobType> jobs;
  std::set<MonsterType> ancestries;
  std::set<SkillType> armorSkills;
};

// The provider answers the fence in force now, or nothing.
using FenceProvider = std::function<std::optional<ContentFence>()>;
void setFenceProvider(FenceProvider provider);
std::optional<ContentFence> activeFence();

std::vector<std::shared_ptr<items::Material>> fenceMaterials(const std::vector<std::shared_ptr<items::Material>>& list);
std::vector<WeaponType> fenceWeaponTypes(const std::vector<WeaponType>& list);
std::vector<ArmorType> fenceArmorTypes(const std::vector<ArmorType>& list);
std::vector<MonsterType> fenceMonsterTypes(const std::vector<MonsterType>& list);

bool fenceAllowsJob(JobType job);
bool fenceAllowsAncestry(MonsterType type);
bool fenceAllowsArmorType(ArmorType type);
bool fenceAllowsArmorSkill(SkillType skill);

}  // namespace actors
