#pragma once
// The edition this program is built as, with the title, the store prefix
// and the application identifier of each edition. The build chooses the
// edition (its AV_EDITION setting, "velmound" unless told "full"); the host
// is built with the same setting. The full edition reads one value of this
// edition's; this one reads nothing of another's.
#include <optional>
#include <string>
#include <string_view>

#ifndef AV_EDITION
#error "AV_EDITION names the edition the game is built as; the build sets it"
#endif

namespace saves {

inline constexpr std::string_view EDITION = AV_EDITION;
static_assert(EDITION == "velmound" || EDITION == "full", "the edition is velmound or full");

// The title of each edition.
inline constexpr std::string_view kVelmoundTitle = "The Velmound of Old King Orsolite";
inline constexpr std::string_view kFullTitle = "Ambervault Remastered";
inline constexpr std::string_view EDITION_TITLE = EDITION == "full" ? kFullTitle : kVelmoundTitle;

// The local-storage prefix of each edition's values.
inline constexpr std::string_view kVelmoundStorePrefix = "velmound:";
inline constexpr std::string_view kFullStorePrefix = "ambervault:";

// The application identifiers; each names its edition's per-user data folder.
inline constexpr std::string_view kVelmoundAppIdentifier = "com.ambervault.velmound";
inline constexpr std::string_view kFullAppIdentifier = "com.ambervault.remastered";

// The title of an edition ("velmound" or "full"); this build's for any
// other text.
std::string_view editionTitle(std::string_view edition);
// The store prefix of an edition ("velmound" or "full"), or nothing.
std::optional<std::string> storePrefixOf(std::string_view edition);
// This build's store prefix.
std::string storePrefix();
// The identifier of the edition whose store prefix this is, or nothing.
std::optional<std::string> appIdentifierForPrefix(std::string_view prefix);

}  // namespace saves
