#pragma once
// The per-user data folder of an application on Linux:
// $XDG_DATA_HOME/<identifier>, or ~/.local/share/<identifier> when
// XDG_DATA_HOME is unset or not an absolute path.
#include <filesystem>
#include <string_view>

namespace storage {

// Empty when neither XDG_DATA_HOME nor HOME gives an absolute path.
std::filesystem::path userDataFolder(std::string_view appIdentifier);

}  // namespace storage
