/*
 * Turns two constant tables into the fork and branch objects the campaign works with. kForks says
 * where each fork lies and which branch types it offers; kBranches says what each type is like,
 * and describe joins the two. Every call builds new objects, so choosing or altering a branch in
 * one set leaves the tables and other sets untouched. Boss battles come from a dependency that has
 * to be wired beforehand.
 */
#include "dungeon/branches.h"

#include "combat/encounter_specific.h"
#include "core/random.h"
#include "dungeon/dungeon_deps.h"

namespace dungeon {
namespace {

struct BranchRow {
  const char* name;
  DungeonBranchType type;
  const char* theme;
  int32_t levelBoost;
  bool mainMonsters;
  bool forcedUndead;
  const char* boss;  // the boss factory's name
};

constexpr BranchRow kBranches[] = {
    {"dungeon.branches.gatesOfAlyssandria", DungeonBranchType::GatesOfAlyssandria, "Content/MainTheme", 3, true, false,
     "TheGatesOfAlyssandria"},
    {"dungeon.branches.goblinStronghold", DungeonBranchType::GoblinStronghold, "Content/crestum", 3, false, false,
     "GoblinStronghold"},
    {"dungeon.branches.oldMineWorks", DungeonBranchType::OldMineWorks, "Content/crestum", 0, true, false,
     "OldMineWorks"},
    {"dungeon.branches.alyssandriaOssuary", DungeonBranchType::AlyssandriaOssuary, "Content/crestum", 0, true, true,
     "Ossuary"},
    {"dungeon.branches.wallsOfNature", DungeonBranchType::WallsOfNature, "Content/crestum", 0, true, false,
     "TheElements"},
    {"dungeon.branches.ogmoksMound", DungeonBranchType::OgmoksMound, "Content/crestum", 0, false, false,
     "OgmoksMound"},
    {"dungeon.branches.neverkeep", DungeonBranchType::Neverkeep, "Content/crestum", 15, false, false, "TheNeverkeep"},
};

constexpr double kThemeVolume = 0.2;

struct ForkRow {
  int32_t level, depth, bottom;
  DungeonBranchType branches[2];
  // How many entries of branches are real. The last fork has 1, so its second entry, Main, only
  // fills the array and is never looked up.
  int32_t count;
};

// The bottom levels stand as the campaign has them (forks 2 and 3 end a
// floor above level + depth): the bottom level is what the game reads.
constexpr ForkRow kForks[] = {
    {3, 2, 5, {DungeonBranchType::GoblinStronghold, DungeonBranchType::OldMineWorks}, 2},
    {10, 3, 12, {DungeonBranchType::AlyssandriaOssuary, DungeonBranchType::WallsOfNature}, 2},
    {17, 3, 19, {DungeonBranchType::OgmoksMound, DungeonBranchType::Neverkeep}, 2},
    {23, 1, 24, {DungeonBranchType::GatesOfAlyssandria, DungeonBranchType::Main}, 1},
};

// Fields not set here keep their class defaults, such as 1 for the multipliers and no value for
// the optional sizes.
std::shared_ptr<DungeonBranchDescription> describe(const BranchRow& row) {
  auto d = std::make_shared<DungeonBranchDescription>();
  d->name = row.name;
  d->branchType = row.type;
  d->themeAsset = row.theme;
  d->themeVolume = kThemeVolume;
  d->monsterLevelBoost = row.levelBoost;
  d->includeMainBranchMonsters = row.mainMonsters;
  d->forcedUndead = row.forcedUndead;
  auto& make = dungeonDeps().branchEncounter;
  // With no factory wired the description is still made, but its bossBattle stays null.
  if (make.wired()) d->bossBattle = make(row.boss);
  return d;
}

}  // namespace

std::vector<std::shared_ptr<DungeonBranchDescription>> standardBranchDescriptions() {
  std::vector<std::shared_ptr<DungeonBranchDescription>> out;
  for (const auto& row : kBranches) out.push_back(describe(row));
  return out;
}

std::vector<std::shared_ptr<DungeonBranch>> createStandardDungeonBranches() {
  std::vector<std::shared_ptr<DungeonBranch>> out;
  for (const auto& fork : kForks) {
    auto b = std::make_shared<DungeonBranch>();
    b->levelRange = {fork.level, fork.level};
    // Both bounds are the table's one number, so the first fork asks for a level from 3 to 3; the
    // depth below is drawn the same way.
    b->level = core::randomInt(fork.level, fork.level);
    b->depthRange = {fork.depth, fork.depth};
    b->depth = core::randomInt(fork.depth, fork.depth);
    b->bottomLevel = fork.bottom;
    // The outer loop keeps the fork's own order: level 3 offers GoblinStronghold, then
    // OldMineWorks. A type without a row in kBranches would be left out silently.
    for (int32_t i = 0; i < fork.count; ++i)
      for (const auto& row : kBranches)
        if (row.type == fork.branches[i]) b->branches.push_back(describe(row));
    out.push_back(b);
  }
  return out;
}

// Null both when there is no fork and when its branch is not chosen yet.
std::shared_ptr<DungeonBranchDescription> chosenBranchOf(const std::shared_ptr<DungeonBranch>& fork) {
  return fork ? fork->chosenBranch : nullptr;
}

}  // namespace dungeon
