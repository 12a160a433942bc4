#pragma once
// The choice of a branch where the stair down forks: one row per branch,
// with its rumour when it carries one. Choosing records the branch (the
// branch's owner says how, in choose), closes the menu and goes down.
#include <functional>
#include <string>
#include <vector>

namespace menus {

class MenuController;

struct BranchOffer {
  std::string name;
  std::string rumour;  // empty: none
  // Records the branch as its fork's chosen one and the party's own.
  std::function<void()> choose;
};

void choosePathMenu(MenuController& c, std::vector<BranchOffer> branches);
void selectBranch(MenuController& c);

}  // namespace menus
