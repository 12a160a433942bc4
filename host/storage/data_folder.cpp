/*
 * Works out the folder path from environment variables alone; it neither creates the folder nor
 * checks that it exists.
 */
#include "data_folder.h"

#include <cstdlib>

namespace storage {
namespace {
std::filesystem::path absoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  std::filesystem::path p(value);
  // A relative value would depend on the current directory, so it counts as unset.
  return p.is_absolute() ? p : std::filesystem::path();
}
}  // namespace

std::filesystem::path userDataFolder(std::string_view appIdentifier) {
  std::filesystem::path base = absoluteFromEnv("XDG_DATA_HOME");
  if (base.empty()) {
    std::filesystem::path home = absoluteFromEnv("HOME");
    if (home.empty()) return {};
    base = home / ".local" / "share";
  }
  return base / std::filesystem::path(appIdentifier);
}

}  // namespace storage
