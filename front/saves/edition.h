#pragma once
// The edition this program is built as, with the store prefix and the
// application identifier of each edition. The full edition reads one value
// of this edition's; this one reads nothing of another's.
#include <optional>
#include <string>
#include <string_view>

namespace saves {

inline constexpr std::string_view EDITION = "velmound";

// The local-storage prefix of each edition's values.
inline constexpr std::string_view kVelmoundStorePrefix = "velmound:";
inline constexpr std::string_view kFullStorePrefix = "ambervault:";

// The application identifiers; each names its edition's per-user data folder.
inline constexpr std::string_view kVelmoundAppIdentifier = "com.ambervault.velmound";
inline constexpr std::string_view kFullAppIdentifier = "com.ambervault.remastered";

// The store prefix of an edition ("velmound" or "full"), or nothing.
std::optional<std::string> storePrefixOf(std::string_view edition);
// This build's store prefix.
std::string storePrefix();
// The identifier of the edition whose store prefix this is, or nothing.
std::optional<std::string> appIdentifierForPrefix(std::string_view prefix);

}  // namespace saves
