#pragma once
// The store in a plain browser (and until the save folder is read): the
// page's local storage, each value under the edition's prefix and its key.
#include <string>

#include "saves/key_value_store.h"

namespace saves {

class LocalStore : public KeyValueStore {
 public:
  LocalStore();
  explicit LocalStore(std::string prefix);
  std::optional<std::string> get(const std::string& key) override;
  std::optional<std::string> getFrom(const std::string& prefix, const std::string& key) override;
  void set(const std::string& key, const std::string& text) override;
  void remove(const std::string& key) override;
  core::Task<void> flush() override;

 private:
  std::string prefix_;
};

}  // namespace saves
