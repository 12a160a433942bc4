#pragma once
// Control of the simulated page's layout.
#include <optional>
#include <string>

#include "page/layout.h"

namespace page::sim {

// The element's box (elements without one measure all 0).
void setElementBox(const std::string& id, Box box);
void setWindowInnerHeight(double px);         // 800 on a fresh page
void setRootFontSize(std::optional<double> px);  // 16 on a fresh page
// The page resized: every resize listener runs.
void resizePage();

}  // namespace page::sim
