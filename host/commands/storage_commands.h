#pragma once
// The four storage commands on the router: the argument record is read
// here, before the save folder is touched; the bodies are the save
// folder's own (storage/storage_commands.h) and run in the order the page
// sent them, one at a time, on one worker of their own.
#include "commands/router.h"
#include "storage/storage_commands.h"

namespace commands {

// context outlives the router.
void addStorageCommands(Router& router, const storage::StorageContext& context);

}  // namespace commands
