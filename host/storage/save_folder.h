#pragma once
// The save folder on disk: one file per key, named by encodeSaveKey, holding
// the value as UTF-8 text. A write goes to a temporary file of its own
// first (temporary_file.h), is flushed to the disk and renamed over the old
// file, so a reader (or the next start after a crash) sees the old value or
// the new one, never a mix, even with several writes of one key at once.
// Every failure throws std::runtime_error with the text the page is told.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Values above this size are neither written nor read back.
inline constexpr uint64_t kMaxValueBytes = uint64_t{64} << 20;
// What the folder may hold in all: the bytes of its values and their count.
inline constexpr uint64_t kMaxFolderBytes = uint64_t{256} << 20;
inline constexpr uint64_t kMaxFolderKeys = 1024;

struct FolderBounds {
  uint64_t totalBytes = kMaxFolderBytes;
  uint64_t keys = kMaxFolderKeys;
};

// Creates the folder if needed, deletes the leftovers of crashed writes and
// reads every value in it. Temporary files, links, folders and names that do
// not decode to UTF-8 are left out. A key that could be neither written nor
// removed (its own file name too long, a folder standing at it) and a file
// that cannot be read are left out with a warning. Of several files that
// decode to one key, the key's own file wins, else the alias first in byte
// order (folder_listing.h).
std::map<std::string, std::string> loadSaveFolder(const std::filesystem::path& folder);

// Replaces the value of key, whole. A write that would take the folder past
// its bounds is refused and changes nothing.
void writeSaveFile(const std::filesystem::path& folder, std::string_view key, std::string_view text,
                   const FolderBounds& bounds = {});

// Deletes the value of key with every alias of it; a key with no file is not
// an error.
void removeSaveFile(const std::filesystem::path& folder, std::string_view key);

// The value of key in a folder this program does not write, or nothing when
// there is no such file.
std::optional<std::string> readSaveFile(const std::filesystem::path& folder, std::string_view key);

}  // namespace storage
