#pragma once
// Hiding, showing and leaving the simulated page.
namespace page::sim {

// The page is hidden or shown: its visibility listeners run.
void setPageHidden(bool hidden);
// The page is left: its page-hide listeners run.
void hidePage();

}  // namespace page::sim
