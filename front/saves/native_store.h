#pragma once
// The save folder's operations over the native host's storage commands.
#include "saves/file_store.h"

namespace saves {

StoreHostOperations nativeStoreOperations();

}  // namespace saves
