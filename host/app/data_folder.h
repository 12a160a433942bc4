#pragma once
// The per-user data folder: $XDG_DATA_HOME (or ~/.local/share) joined with
// the application's identifier. Holds the saves and the log.
#include <filesystem>
#include <optional>

namespace app {

std::optional<std::filesystem::path> dataFolder();

}  // namespace app
