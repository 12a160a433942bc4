/*
 * Maps edition names to titles and store prefixes, and prefixes back to application identifiers,
 * by exact comparison with the constants of the header.
 */
#include "saves/edition.h"

namespace saves {

std::string_view editionTitle(std::string_view edition) {
  if (edition == "velmound") return kVelmoundTitle;
  if (edition == "full") return kFullTitle;
  return EDITION_TITLE;
}

std::optional<std::string> storePrefixOf(std::string_view edition) {
  if (edition == "velmound") return std::string(kVelmoundStorePrefix);
  if (edition == "full") return std::string(kFullStorePrefix);
  return std::nullopt;
}

// Never empty here: the header's static_assert admits only the two names storePrefixOf knows.
std::string storePrefix() { return *storePrefixOf(EDITION); }

std::optional<std::string> appIdentifierForPrefix(std::string_view prefix) {
  if (prefix == kVelmoundStorePrefix) return std::string(kVelmoundAppIdentifier);
  if (prefix == kFullStorePrefix) return std::string(kFullAppIdentifier);
  return std::nullopt;
}

}  // namespace saves
