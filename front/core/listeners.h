#pragma once
// A list of listeners to one kind of change. Adding one returns the function
// that removes it; that function stays safe to call after the list itself is
// gone. Notifying calls the listeners of the moment it starts: one that adds
// or removes listeners while it runs changes the next notice, not this one.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace core {

template <typename... Args>
class Listeners {
 public:
  Listeners() : list_(std::make_shared<std::vector<Entry>>()) {}

  std::function<void()> add(std::function<void(Args...)> fn) {
    int32_t id = nextId_++;
    list_->push_back({id, std::move(fn)});
    std::weak_ptr<std::vector<Entry>> list = list_;
    return [list, id] {
      if (auto l = list.lock())
        l->erase(std::remove_if(l->begin(), l->end(), [id](const Entry& e) { return e.id == id; }), l->end());
    };
  }

  void notify(Args... args) const {
    std::vector<Entry> now = *list_;
    for (const auto& e : now) e.fn(args...);
  }

  bool empty() const { return list_->empty(); }

 private:
  struct Entry {
    int32_t id;
    std::function<void(Args...)> fn;
  };
  std::shared_ptr<std::vector<Entry>> list_;
  int32_t nextId_ = 1;
};

}  // namespace core
