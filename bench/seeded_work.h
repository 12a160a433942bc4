#pragma once
// The seeded work whose speed is compared between the native build and the
// page build: 10^7 draws, the string table's first read and a million
// filled lookups, the first read of the game database with the monster
// templates, and the spells and techniques that work on a whole group of
// foes, and the soundscape's measure and update. Each returns its figures as one line of JSON, so that the native
// program, node and the page's module all report the same fields (the
// battle speaks and plays cues, so it runs natively and in a page only).
#include <optional>
#include <string>
#include <string_view>

namespace bench {

std::string drawsWork();
std::string textWork();
std::string databaseWork();
std::string battleWork();
std::string soundscapeWork();

// The work of that name ("draws", "text", "database", "battle" or
// "soundscape"), or nothing.
std::optional<std::string> seededWork(std::string_view name);

}  // namespace bench
