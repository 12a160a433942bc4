#pragma once
// The built-in configuration: the product, its one window and its
// identifier. Compiled in; nothing of it is read from disk. The build's
// edition setting (AV_EDITION, the same one the page is built with)
// chooses the product's name and identifier.
#include <string_view>

#ifndef AV_EDITION
#error "AV_EDITION names the edition the host is built as; the build sets it"
#endif

namespace config {

inline constexpr bool kFullEdition = std::string_view(AV_EDITION) == "full";

inline constexpr std::string_view kProductName =
    kFullEdition ? "Ambervault Remastered" : "The Velmound of Old King Orsolite";
inline constexpr std::string_view kVersion = "2.0.78";
inline constexpr std::string_view kDescription = "Ambervault, the self-voicing roguelike audio game";
// Names the per-user data folder and is what reading another edition's
// saves checks against.
inline constexpr std::string_view kAppIdentifier =
    kFullEdition ? "com.ambervault.remastered" : "com.ambervault.velmound";

inline constexpr std::string_view kWindowLabel = "main";
inline constexpr std::string_view kWindowPage = "index.html";
inline constexpr int kWindowWidth = 1100;
inline constexpr int kWindowHeight = 800;

// The page's own origin: the embedded files are served under this scheme.
inline constexpr std::string_view kScheme = "ambervault";
inline constexpr std::string_view kOrigin = "ambervault://localhost";

}  // namespace config
