#pragma once
// The store inside the native host: the whole save folder read once into
// memory, every read answered from there, and changes written behind by one
// writer, one host command at a time. Each key is pending at most once, with
// its latest value, in the order of its last change, so a value changed many
// times during a slow write is written at most twice.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "saves/key_value_store.h"

namespace saves {

// What the host's save folder takes: a value's bytes, the bytes of all values
// and their count. The store refuses at once, changing nothing, a change
// the folder would refuse, as local storage refuses one past its quota; the
// host checks every write again.
struct FolderBounds {
  uint64_t valueBytes = uint64_t{64} << 20;
  uint64_t totalBytes = uint64_t{256} << 20;
  uint64_t keys = 1024;
};

// The host's four storage commands, as the store uses them. Each task fails
// with the host's error text.
struct StoreHostOperations {
  std::function<core::Task<std::map<std::string, std::string>>()> load;
  std::function<core::Task<void>(std::string key, std::string text)> write;
  std::function<core::Task<void>(std::string key)> remove;
  // A value of another edition, by its store prefix; nothing when absent.
  std::function<core::Task<std::optional<std::string>>(std::string prefix, std::string key)> readOther;
};

// A value of another edition to read ahead when the folder opens.
struct OtherEditionKey {
  std::string prefix;
  std::string key;
};

class FileStore : public KeyValueStore {
 public:
  FileStore(StoreHostOperations ops, std::map<std::string, std::string> files,
            std::map<std::string, std::string> others, FolderBounds bounds = {});
  std::optional<std::string> get(const std::string& key) override;
  std::optional<std::string> getFrom(const std::string& prefix, const std::string& key) override;
  // Throws std::runtime_error, in the host's words, when the folder would
  // pass its bounds.
  void set(const std::string& key, const std::string& text) override;
  void remove(const std::string& key) override;
  core::Task<void> flush() override;

  bool writing() const;

  struct State;

 private:
  void queue(const std::string& key, std::optional<std::string> text);
  std::shared_ptr<State> state_;
};

// Reads the folder through load and the other editions' values through
// readOther (failures there are ignored), then makes the folder the active
// store. A failing load fails the task and leaves the active store as it was.
core::Task<void> openFileStore(StoreHostOperations ops, std::vector<OtherEditionKey> otherEditionKeys);

}  // namespace saves
