#pragma once
// Values the host manages for its commands, one per type: registered once
// before the host is built and looked up by type. Looking a type up before
// it is registered is a programming fault and ends the program; a second
// value of a type is refused.
#include <any>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>

namespace app {

class ManagedState {
 public:
  template <class T>
  bool manage(T value) {
    std::lock_guard lock(mutex_);
    return values_.emplace(std::type_index(typeid(T)), std::move(value)).second;
  }

  template <class T>
  const T& get() const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::type_index(typeid(T)));
    if (it == values_.end()) {
      std::fprintf(stderr, "state not managed for a type the host asked for: %s\n", typeid(T).name());
      std::abort();
    }
    return *std::any_cast<T>(&it->second);
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::type_index, std::any> values_;
};

}  // namespace app
