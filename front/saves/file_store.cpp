#include "saves/file_store.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/ordered_map.h"

namespace saves {

struct FileStore::State {
  StoreHostOperations ops;
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> others;
  FolderBounds bounds;
  uint64_t bytes = 0;  // of every value in files
  // Key to its latest text, or nothing for a removal.
  core::OrderedMap<std::string, std::optional<std::string>> pending;
  bool writing = false;
  std::vector<coro::coroutine_handle<>> flushWaiters;
};

namespace {

std::string errorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown error";
  }
}

// Writes out the queue, one entry at a time, until it is empty. It takes its
// first entry before it first waits, so changes made while it runs queue
// behind that one.
core::Task<void> runWriter(std::shared_ptr<FileStore::State> s) {
  while (!s->pending.empty()) {
    std::string key = s->pending.begin()->first;
    std::optional<std::string> text = std::move(s->pending.begin()->second);
    s->pending.erase(key);
    std::exception_ptr failure;
    try {
      if (text) {
        co_await s->ops.write(key, std::move(*text));
      } else {
        co_await s->ops.remove(key);
      }
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) reportStoreWriteError(key, errorText(failure));
  }
  s->writing = false;
  for (auto waiter : std::exchange(s->flushWaiters, {})) core::resumeLater([waiter]() mutable { waiter.resume(); });
}

struct WriterDone {
  std::shared_ptr<FileStore::State> s;
  bool await_ready() const noexcept { return !s->writing; }
  void await_suspend(coro::coroutine_handle<> h) { s->flushWaiters.push_back(h); }
  void await_resume() const noexcept {}
};

}  // namespace

FileStore::FileStore(StoreHostOperations ops, std::map<std::string, std::string> files,
                     std::map<std::string, std::string> others, FolderBounds bounds)
    : state_(std::make_shared<State>()) {
  state_->ops = std::move(ops);
  state_->files = std::move(files);
  state_->others = std::move(others);
  state_->bounds = bounds;
  for (const auto& [key, text] : state_->files) state_->bytes += text.size();
}

std::optional<std::string> FileStore::get(const std::string& key) {
  auto it = state_->files.find(key);
  if (it == state_->files.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> FileStore::getFrom(const std::string& prefix, const std::string& key) {
  auto it = state_->others.find(prefix + key);
  if (it == state_->others.end()) return std::nullopt;
  return it->second;
}

void FileStore::set(const std::string& key, const std::string& text) {
  const FolderBounds& bounds = state_->bounds;
  if (text.size() > bounds.valueBytes) throw std::runtime_error("the text is too large to store");
  auto current = state_->files.find(key);
  bool added = current == state_->files.end();
  if (added && state_->files.size() + 1 > bounds.keys)
    throw std::runtime_error("the save folder would hold more than " + std::to_string(bounds.keys) + " values");
  // A folder already past its bytes (placed by hand) still takes changes
  // that do not grow it, as the host's does.
  uint64_t before = state_->bytes;
  uint64_t after = before - (added ? 0 : current->second.size()) + text.size();
  if (after > bounds.totalBytes && after > before)
    throw std::runtime_error("the save folder would pass its limit of " + std::to_string(bounds.totalBytes) +
                             " bytes in all");
  state_->bytes = after;
  state_->files[key] = text;
  queue(key, text);
}

void FileStore::remove(const std::string& key) {
  auto current = state_->files.find(key);
  if (current != state_->files.end()) {
    state_->bytes -= current->second.size();
    state_->files.erase(current);
  }
  queue(key, std::nullopt);
}

void FileStore::queue(const std::string& key, std::optional<std::string> text) {
  state_->pending.erase(key);
  state_->pending.set(key, std::move(text));
  if (state_->writing) return;
  state_->writing = true;
  core::detach(runWriter(state_));
}

core::Task<void> FileStore::flush() {
  // A named awaiter: g++ 12 destroys a braced temporary one twice.
  WriterDone done{state_};
  co_await done;
}

bool FileStore::writing() const { return state_->writing; }

core::Task<void> openFileStore(StoreHostOperations ops, std::vector<OtherEditionKey> otherEditionKeys) {
  std::map<std::string, std::string> files = co_await ops.load();
  std::map<std::string, std::string> others;
  for (const auto& other : otherEditionKeys) {
    try {
      std::optional<std::string> text = co_await ops.readOther(other.prefix, other.key);
      if (text) others[other.prefix + other.key] = std::move(*text);
    } catch (...) {
      // Another edition's value is optional: without it the game goes on.
    }
  }
  activateStore(std::make_unique<FileStore>(std::move(ops), std::move(files), std::move(others)));
}

}  // namespace saves
