/*
 * Starts the read of the save folder as a detached task and reports its outcome through the page.
 * A failed read ends as false and a console error, not as an exception, so the waiting code goes
 * on either way. The clipboard half wraps two host commands as coroutines and hands them over as
 * one adapter.
 */
#include "boot/store_connection.h"

#include <exception>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/boot.h"
#include "core/host_command.h"
#include "page/console.h"
#include "saves/clipboard.h"
#include "saves/edition.h"
#include "saves/file_store.h"
#include "saves/native_store.h"

namespace boot {
namespace {

core::Task<void> watchStoreLoad() {
  bool read = co_await connectNativeStore();
  Page& p = bootPage();
  // The flag is written before the signal settles, so code that awaits storeLoaded finds
  // folderRead already decided.
  p.folderRead = read;
  p.storeLoaded.settle();
}

core::Task<void> writeClipboard(std::string text) {
  nlohmann::json args = nlohmann::json::object();
  args["text"] = std::move(text);
  std::string json = args.dump();  // throws for text that is not UTF-8: the copy goes another way
  co_await core::hostCommand("plugin:clipboard-manager|write_text", json);
}

core::Task<std::optional<std::string>> readClipboard() {
  nlohmann::json answer = co_await core::hostCommand("plugin:clipboard-manager|read_text", "{}");
  // An answer that is not a JSON string, such as null, counts as no text.
  if (!answer.is_string()) co_return std::nullopt;
  co_return answer.get<std::string>();
}

}  // namespace

core::Task<bool> connectNativeStore() {
  std::vector<saves::OtherEditionKey> readAhead;
  // The full edition offers the cards this edition has won.
  if (saves::EDITION == "full") readAhead.push_back({std::string(saves::kVelmoundStorePrefix), "AmbervaultGlobal.dat"});
  std::string error;
  try {
    co_await saves::openFileStore(saves::nativeStoreOperations(), std::move(readAhead));
    co_return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  page::consoleError("The saves folder couldn't be read; keeping saves in the webview instead. " + error);
  co_return false;
}

void startStoreLoad(Page& p) {
  // The new signal and the cleared flag come before the task starts, so nothing the task writes is
  // overwritten here.
  p.storeLoaded = core::Signal();
  p.folderRead = false;
  core::detach(watchStoreLoad());
}

void installClipboardAdapter() { saves::setClipboardAdapter({writeClipboard, readClipboard}); }

}  // namespace boot
