#include "boot/store_connection.h"

#include <exception>
#include <string>

#include "page/console.h"
#include "saves/file_store.h"
#include "saves/native_store.h"

namespace boot {

core::Task<bool> connectNativeStore() {
  std::string error;
  try {
    // This edition reads no other edition's values ahead.
    co_await saves::openFileStore(saves::nativeStoreOperations(), {});
    co_return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  page::consoleError("The saves folder couldn't be read; keeping saves in the webview instead. " + error);
  co_return false;
}

}  // namespace boot
