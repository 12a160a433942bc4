#pragma once
// The temporary files of writes. Each write gets a file of its own, named
// "~" and a name no other write uses (no key's file name begins with "~"),
// created exclusively and locked while the write runs, so two writes of one
// key never share a file, and a load can tell a crashed write's leftover
// (nobody holds its lock) from one still under way.
#include <filesystem>
#include <string>
#include <vector>

#include "file_handle.h"

namespace storage {

struct TemporaryFile {
  FileHandle fd;  // open for writing and locked; closing it releases the lock
  std::filesystem::path path;
};

// A new, empty, locked temporary file in folder. Throws std::runtime_error
// with the system's error text.
TemporaryFile createTemporaryFile(const std::filesystem::path& folder);

// Deletes the named temporary files that no write holds.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace storage
