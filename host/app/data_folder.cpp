/*
 * Works the path out from the environment at each call, without creating the folder.
 */
#include "app/data_folder.h"

#include <cstdlib>

#include "config/product.h"

namespace app {

std::optional<std::filesystem::path> dataFolder() {
  std::filesystem::path base;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // With neither variable usable there is no base to build on, so the caller gets an empty
    // result.
    if (home == nullptr || *home == '\0') return std::nullopt;
    base = std::filesystem::path(home) / ".local" / "share";
  }
  return base / std::string(config::kAppIdentifier);
}

}  // namespace app
