#include "folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "file_handle.h"
#include "save_key.h"
#include "utf8.h"

namespace storage {
namespace {

// The key a folder entry holds, or nothing when the entry is not a value.
std::optional<std::string> keyOfName(std::string_view name) {
  if (name.empty() || name.front() == '~' || !isValidUtf8(name)) return std::nullopt;
  auto key = decodeSaveName(name);
  if (!key || key->empty() || !isValidUtf8(*key)) return std::nullopt;
  return key;
}

}  // namespace

uint64_t FolderListing::valueBytes() const {
  uint64_t total = 0;
  for (const auto& [key, files] : values) total += files.front().bytes;
  return total;
}

FolderListing listSaveFolder(const std::filesystem::path& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) throw std::runtime_error(systemError(errno));
  struct Closer {
    DIR* d;
    ~Closer() { ::closedir(d); }
  } closer{dir};
  const int dirFd = ::dirfd(dir);

  FolderListing listing;
  std::map<std::string, std::vector<ValueFile>> found;
  for (;;) {
    errno = 0;
    struct dirent* entry = ::readdir(dir);
    if (!entry) {
      if (errno != 0) throw std::runtime_error(systemError(errno));
      break;
    }
    std::string name(entry->d_name);
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (name.front() == '~') {
      listing.temporaries.push_back(std::move(name));
      continue;
    }
    if (auto key = keyOfName(name)) found[*key].push_back({std::move(name), static_cast<uint64_t>(st.st_size)});
  }

  for (auto& [key, files] : found) {
    const std::string own = encodeSaveKey(key);
    if (own.size() > kMaxNameBytes) {
      listing.skipped[key] = "its own file name would be longer than 255 bytes";
      continue;
    }
    // The key's own file is the one a load reads. Without it, the alias
    // whose name comes first in byte order does, whatever the order the
    // folder lists them in.
    std::sort(files.begin(), files.end(), [&](const ValueFile& a, const ValueFile& b) {
      if ((a.name == own) != (b.name == own)) return a.name == own;
      return a.name < b.name;
    });
    if (files.front().name != own) {
      // A folder at the key's own name would make every write and removal
      // of the key fail.
      struct stat st {};
      if (::fstatat(dirFd, own.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) {
        listing.skipped[key] = "a folder stands at its own file name " + own;
        continue;
      }
    }
    listing.values.emplace(key, std::move(files));
  }
  return listing;
}

}  // namespace storage
