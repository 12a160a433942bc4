#pragma once
// The dark gaps of a door picture, column by column, and the one column of
// the picture a screen column of a side door shows, so that a door seen
// from the side keeps its planks' gaps instead of smearing them.
#include <cstdint>
#include <vector>

namespace ui {

// Per column: more than 60% of its opaque pixels (alpha 128 or more) are
// dark (red + green + blue below 384).
std::vector<bool> doorSeams(int width, int height, const std::vector<uint8_t>& rgba);

// The source column for the range [from, to) of source columns: the first
// seam in it (the outer columns left out), else the picture's centre
// column, or when that is a seam its neighbour towards the range.
int seamColumn(const std::vector<bool>& seams, double from, double to);

}  // namespace ui
