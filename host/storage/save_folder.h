#pragma once
// The save folder on disk: one file per key, named by encodeSaveKey, holding
// the value as UTF-8 text. A write goes to "~" + name first, is flushed to
// the disk and renamed over the old file, so a reader (or the next start
// after a crash) sees the old value or the new one, never a mix. Every
// failure throws std::runtime_error with the text the page is told.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// Values above this size are neither written nor read back.
inline constexpr size_t kMaxValueBytes = 64u << 20;

// Creates the folder if needed and reads every value in it. Files being
// written ("~"), links, folders and names that do not decode to UTF-8 are
// left out; a file that cannot be read is left out with a warning. When a
// hand-placed file decodes to the same key as the file the store writes,
// the store's own file wins.
std::map<std::string, std::string> loadSaveFolder(const std::filesystem::path& folder);

// Replaces the value of key, whole.
void writeSaveFile(const std::filesystem::path& folder, std::string_view key, std::string_view text);

// Deletes the value of key; a key with no file is not an error.
void removeSaveFile(const std::filesystem::path& folder, std::string_view key);

// The value of key in a folder this program does not write, or nothing when
// there is no such file.
std::optional<std::string> readSaveFile(const std::filesystem::path& folder, std::string_view key);

}  // namespace storage
