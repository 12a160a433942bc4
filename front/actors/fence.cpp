/*
 * Narrows content lists and answers yes-or-no questions by the fence a game mode has in force.
 * Each call asks the provider afresh, so a change of mode shows at once and nothing is cached. The
 * list filters and the single checks treat a fence differently: a filter never empties a list that
 * had entries, whereas a check can refuse every value.
 */
#include "actors/fence.h"

#include "core/global_reset.h"

namespace actors {

namespace {

FenceProvider& provider() {
  static FenceProvider p;
  return p;
}
const core::ResetHook kReset([] { provider() = nullptr; });

// The entries whose key the fence's set holds; the whole list when there is
// no fence, the list is empty or none would be left.
template <typename T, typename Key, typename SetOf>
std::vector<T> narrowed(const std::vector<T>& list, SetOf setOf, Key key) {
  // Kept in a local for the whole function, because the set below is a reference into it.
  auto fence = activeFence();
  if (!fence || list.empty()) return list;
  const auto& allowed = setOf(*fence);
  std::vector<T> out;
  for (const T& entry : list)
    if (allowed.count(key(entry))) out.push_back(entry);
  // With a list of A, B, C, a fence of B, D gives B, while a fence of D alone gives A, B, C. Order
  // and duplicates are kept.
  return out.empty() ? list : out;
}

template <typename V, typename SetOf>
bool allows(V value, SetOf setOf) {
  auto fence = activeFence();
  // No fallback here: under a fence whose set is empty, every value is refused.
  return !fence || setOf(*fence).count(value) != 0;
}

}  // namespace

void setFenceProvider(FenceProvider p) { provider() = std::move(p); }

std::optional<ContentFence> activeFence() {
  // Calling an empty std::function would throw, so having no provider counts as no fence.
  if (!provider()) return std::nullopt;
  return provider()();
}

std::vector<std::shared_ptr<items::Material>> fenceMaterials(const std::vector<std::shared_ptr<items::Material>>& list) {
  // Materials are matched by type, so the list's entries must not be null.
  return narrowed(
      list, [](const ContentFence& f) -> const auto& { return f.materials; },
      [](const std::shared_ptr<items::Material>& m) { return m->type; });
}

std::vector<WeaponType> fenceWeaponTypes(const std::vector<WeaponType>& list) {
  return narrowed(
      list, [](const ContentFence& f) -> const auto& { return f.weapons; }, [](WeaponType t) { return t; });
}

std::vector<ArmorType> fenceArmorTypes(const std::vector<ArmorType>& list) {
  return narrowed(
      list, [](const ContentFence& f) -> const auto& { return f.armors; }, [](ArmorType t) { return t; });
}

std::vector<MonsterType> fenceMonsterTypes(const std::vector<MonsterType>& list) {
  return narrowed(
      list, [](const ContentFence& f) -> const auto& { return f.monsters; }, [](MonsterType t) { return t; });
}

bool fenceAllowsJob(JobType job) {
  return allows(job, [](const ContentFence& f) -> const auto& { return f.jobs; });
}
bool fenceAllowsAncestry(MonsterType type) {
  return allows(type, [](const ContentFence& f) -> const auto& { return f.ancestries; });
}
bool fenceAllowsArmorType(ArmorType type) {
  return allows(type, [](const ContentFence& f) -> const auto& { return f.armors; });
}
bool fenceAllowsArmorSkill(SkillType skill) {
  return allows(skill, [](const ContentFence& f) -> const auto& { return f.armorSkills; });
}

}  // namespace actors
