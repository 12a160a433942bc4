#include "core/listeners.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

TEST(Listeners, ANoticeReachesTheListenersOfItsMomentAndARemovalOutlivesTheList) {
  std::vector<int> heard;
  std::function<void()> removeSecond;
  std::optional<core::Listeners<int>> list;
  list.emplace();
  auto removeFirst = list->add([&](int n) { heard.push_back(n); });
  // The second removes itself and adds a third while a notice runs: the
  // third hears only the next notice, the second never again.
  removeSecond = list->add([&](int n) {
    heard.push_back(n * 10);
    removeSecond();
    list->add([&](int m) { heard.push_back(m * 100); });
  });
  list->notify(1);
  EXPECT_EQ(heard, (std::vector<int>{1, 10}));
  list->notify(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 2, 200}));

  removeFirst();
  list->notify(3);
  EXPECT_EQ(heard, (std::vector<int>{1, 10, 2, 200, 300}));

  list.reset();
  removeFirst();  // the list is gone: nothing happens
}

}  // namespace
