#pragma once
// What a save folder holds, read from its names alone: the files each key
// is stored in, the keys a load must leave out, and the temporary files of
// writes. The load, the folder's bounds and the removal all go by it, so
// they agree on which file is a key's value.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace storage {

// A file name may be 255 bytes; a key whose own name would be longer has no
// file of its own.
inline constexpr size_t kMaxNameBytes = 255;

struct ValueFile {
  std::string name;
  uint64_t bytes = 0;
};

struct FolderListing {
  // Every key that can be loaded, written and removed, with its files:
  // first the one a load reads, then the others that decode to the same key
  // (hand-placed aliases, left behind by a write and deleted by a removal).
  std::map<std::string, std::vector<ValueFile>> values;
  // Keys found only under names they could not be written or removed by,
  // with the reason (for the load's log).
  std::map<std::string, std::string> skipped;
  // Names of writes in progress or left by a crash ("~" and any name).
  std::vector<std::string> temporaries;

  // The bytes of the values a load reads: one file per key.
  uint64_t valueBytes() const;
};

// Lists the folder. Throws std::runtime_error with the system's error text.
// Only regular files count; links, folders and names that do not decode to
// a UTF-8 key are not values.
FolderListing listSaveFolder(const std::filesystem::path& folder);

}  // namespace storage
