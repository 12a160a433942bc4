/*
 * Looks up how many arguments follow a drawing call's name, scanning a small fixed table and
 * answering nothing for unknown names.
 */
#include "page/canvas.h"

#include <array>
#include <utility>

namespace page::canvas {

std::optional<int> argumentCount(std::string_view call) {
  // Keep the size equal to the number of entries: a spare slot would hold an empty name with count
  // 0.
  static constexpr std::array<std::pair<std::string_view, int>, 22> kCalls{{
      {"fillStyle", 1},  {"strokeStyle", 1}, {"lineWidth", 1},   {"font", 1},     {"textAlign", 1},
      {"fillRect", 4},   {"strokeRect", 4},  {"fillText", 4},    {"drawImage", 3}, {"drawImagePart", 9},
      {"beginPath", 0},  {"closePath", 0},   {"moveTo", 2},      {"lineTo", 2},   {"quadraticCurveTo", 4},
      {"arc", 6},        {"rect", 4},        {"clip", 0},        {"fill", 0},     {"stroke", 0},
      {"save", 0},       {"restore", 0},
  }};
  for (const auto& [name, count] : kCalls)
    if (name == call) return count;
  return std::nullopt;
}

}  // namespace page::canvas
