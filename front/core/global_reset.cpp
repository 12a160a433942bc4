#include "core/global_reset.h"

#include <vector>

namespace core {
namespace {
// Made on first use, so hooks in any source file find it whatever order
// the program's static objects are made in.
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void onReset(std::function<void()> fn) { resets().push_back(std::move(fn)); }

void resetGlobals() {
  auto list = resets();  // a reset that registers another cannot upset the loop
  for (const auto& fn : list) fn();
}

}  // namespace core
