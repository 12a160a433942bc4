#include "commands/storage_commands.h"

#include <memory>

#include "storage/folder_worker.h"

namespace commands {

void addStorageCommands(Router& router, const storage::StorageContext& context) {
  const storage::StorageContext* ctx = &context;
  // The four commands share one worker, held by the router's table.
  auto worker = std::make_shared<storage::FolderWorker>();
  Runner inOrder = [worker](std::function<void()> work) { worker->post(std::move(work)); };
  // The keys each record must hold, all texts.
  const std::pair<const char*, std::vector<const char*>> table[] = {
      {"storage_load", {}},
      {"storage_write", {"key", "text"}},
      {"storage_remove", {"key"}},
      {"storage_read_other", {"identifier", "key"}},
  };
  for (const auto& [name, keys] : table) {
    std::string command = name;
    std::vector<const char*> required = keys;
    router.add(command, {[ctx, command, required](const nlohmann::json& args) -> Job {
                           requireObject(args);
                           nlohmann::json record = nlohmann::json::object();
                           for (const char* key : required) record[key] = requireString(args, key);
                           return [ctx, command, record] {
                             // Without a per-user data folder a relative path would
                             // land in the working folder: refuse instead.
                             if (ctx->dataDir.empty() || !ctx->dataDir.is_absolute())
                               throw std::runtime_error("there is no per-user data folder (HOME is not set)");
                             return storage::runStorageCommand(command, record, *ctx);
                           };
                         },
                         {}, true, inOrder});
  }
}

}  // namespace commands
