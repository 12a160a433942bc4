#include "save_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "file_handle.h"
#include "folder_listing.h"
#include "save_key.h"
#include "storage_log.h"
#include "temporary_file.h"
#include "utf8.h"

namespace storage {
namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// Checks a key from the page and gives its file name.
std::string fileNameOf(std::string_view key) {
  if (key.empty()) fail("an empty key");
  if (!isValidUtf8(key)) fail("the key is not valid UTF-8");
  std::string name = encodeSaveKey(key);
  if (name.size() > kMaxNameBytes) fail("the key is too long for a file name");
  return name;
}

// Reads a whole regular file; errno-style code on failure.
int readWhole(const std::filesystem::path& path, std::string& out) {
  FileHandle fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fd.valid()) return errno;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (static_cast<unsigned long long>(st.st_size) > kMaxValueBytes) return EFBIG;
  out.clear();
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
    if (out.size() > kMaxValueBytes) return EFBIG;
  }
  return 0;
}

std::string readErrorText(int code) {
  if (code == EINVAL) return "not a regular file";
  return systemError(code);
}

void syncFolder(const std::filesystem::path& folder) {
  // Makes the rename itself durable; a folder that cannot be synced does not
  // undo a write that has already replaced the file.
  FileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

void makeFolder(const std::filesystem::path& folder, bool named) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) fail(named ? folder.string() + ": " + ec.message() : ec.message());
}

// Refuses a write that would take the folder past its bounds. A folder
// already past them (placed by hand) still takes writes that do not grow it.
void checkBounds(const FolderListing& listing, std::string_view key, uint64_t newBytes, const FolderBounds& bounds) {
  auto current = listing.values.find(std::string(key));
  if (current == listing.values.end() && listing.values.size() + 1 > bounds.keys)
    fail("the save folder would hold more than " + std::to_string(bounds.keys) + " values");
  uint64_t before = listing.valueBytes();
  uint64_t after = before - (current == listing.values.end() ? 0 : current->second.front().bytes) + newBytes;
  if (after > bounds.totalBytes && after > before)
    fail("the save folder would pass its limit of " + std::to_string(bounds.totalBytes) + " bytes in all");
}

}  // namespace

std::map<std::string, std::string> loadSaveFolder(const std::filesystem::path& folder) {
  makeFolder(folder, true);
  FolderListing listing;
  try {
    listing = listSaveFolder(folder);
  } catch (const std::runtime_error& e) {
    fail(folder.string() + ": " + e.what());
  }
  removeStaleTemporaries(folder, listing.temporaries);
  for (const auto& [key, why] : listing.skipped) warn("Skipped " + printableUtf8(key) + ": " + why);

  std::map<std::string, std::string> values;
  for (const auto& [key, files] : listing.values) {
    std::string text;
    int code = readWhole(folder / files.front().name, text);
    if (code != 0) {
      warn("Skipped " + printableUtf8(key) + ": " + readErrorText(code));
    } else if (!isValidUtf8(text)) {
      warn("Skipped " + printableUtf8(key) + ": the file is not valid UTF-8 text");
    } else {
      values.emplace(key, std::move(text));
    }
  }
  return values;
}

void writeSaveFile(const std::filesystem::path& folder, std::string_view key, std::string_view text,
                   const FolderBounds& bounds) {
  std::string name = fileNameOf(key);
  if (!isValidUtf8(text)) fail("the text is not valid UTF-8");
  if (text.size() > kMaxValueBytes) fail("the text is too large to store");
  makeFolder(folder, false);
  checkBounds(listSaveFolder(folder), key, text.size(), bounds);

  TemporaryFile temporary;
  try {
    temporary = createTemporaryFile(folder);
  } catch (const std::runtime_error& e) {
    fail(name + ": " + e.what());
  }
  auto failWith = [&](int code) {
    ::unlink(temporary.path.c_str());
    fail(name + ": " + systemError(code));
  };
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(temporary.fd.get(), text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      failWith(errno);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(temporary.fd.get()) != 0) failWith(errno);
  // Renamed while still locked, so no load can take it for a leftover; once
  // the data is flushed, closing it can lose nothing.
  if (::rename(temporary.path.c_str(), (folder / name).c_str()) != 0) failWith(errno);
  syncFolder(folder);
}

void removeSaveFile(const std::filesystem::path& folder, std::string_view key) {
  std::string name = fileNameOf(key);
  if (::unlink((folder / name).c_str()) != 0 && errno != ENOENT) fail(systemError(errno));
  // A hand-placed file that decodes to the same key would otherwise bring
  // the removed value back at the next start.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  FolderListing listing = listSaveFolder(folder);
  if (auto aliases = listing.values.find(std::string(key)); aliases != listing.values.end())
    for (const auto& alias : aliases->second)
      if (::unlink((folder / alias.name).c_str()) != 0 && errno != ENOENT) fail(systemError(errno));
  syncFolder(folder);
}

std::optional<std::string> readSaveFile(const std::filesystem::path& folder, std::string_view key) {
  std::string name = fileNameOf(key);
  std::string text;
  int code = readWhole(folder / name, text);
  if (code == ENOENT || code == ENOTDIR) return std::nullopt;
  if (code != 0) fail(readErrorText(code));
  if (!isValidUtf8(text)) fail("the file is not valid UTF-8 text");
  return text;
}

}  // namespace storage
