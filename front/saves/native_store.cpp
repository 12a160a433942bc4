/*
 * Carries out the save folder's operations as JSON commands to the native host. Each is a
 * coroutine that builds its arguments, awaits the reply and, for reads, checks the reply's type;
 * the four are handed out together as a set of functions for the store that uses them.
 */
#include "saves/native_store.h"

#include <stdexcept>

#include "core/host_command.h"
#include "saves/edition.h"

namespace saves {
namespace {

core::Task<std::map<std::string, std::string>> loadFolder() {
  nlohmann::json answer = co_await core::hostCommand("storage_load", "{}");
  if (!answer.is_object()) throw std::runtime_error("the host's list of saves is not a record");
  std::map<std::string, std::string> files;
  // An entry whose value is not a string is skipped, so one odd entry does not fail the whole
  // load.
  for (auto& [key, value] : answer.items())
    if (value.is_string()) files[key] = value.get<std::string>();
  co_return files;
}

// Both texts are taken by value, so the coroutine's frame owns them and does not depend on the
// caller's strings.
core::Task<void> writeValue(std::string key, std::string text) {
  // Arguments are built apart from the co_await: g++ 12 cannot keep a braced
  // list alive across it.
  nlohmann::json args = nlohmann::json::object();
  args["key"] = std::move(key);
  args["text"] = std::move(text);
  co_await core::hostCommand("storage_write", args.dump());
}

core::Task<void> removeValue(std::string key) {
  nlohmann::json args = nlohmann::json::object();
  args["key"] = std::move(key);
  co_await core::hostCommand("storage_remove", args.dump());
}

core::Task<std::optional<std::string>> readOtherValue(std::string prefix, std::string key) {
  std::optional<std::string> identifier = appIdentifierForPrefix(prefix);
  // A prefix with no known identifier reads as absent, without asking the host.
  if (!identifier) co_return std::nullopt;
  nlohmann::json args = nlohmann::json::object();
  args["identifier"] = *identifier;
  args["key"] = std::move(key);
  nlohmann::json answer = co_await core::hostCommand("storage_read_other", args.dump());
  if (!answer.is_string()) co_return std::nullopt;
  co_return answer.get<std::string>();
}

}  // namespace

StoreHostOperations nativeStoreOperations() {
  return StoreHostOperations{loadFolder, writeValue, removeValue, readOtherValue};
}

}  // namespace saves
