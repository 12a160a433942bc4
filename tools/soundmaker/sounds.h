#pragma once
// Renders every wave of the sound bank that has a recipe into Ogg Vorbis
// files, and writes the records (frames, rate, SHA-1 of the wave form) of
// what it wrote.
#include <string>

namespace soundmaker {

// bankPath: the bank (its waves table); recipesPath: the recipes by wave
// name (a wave "name-N" without a recipe of its own is take N of "name");
// folder: where "<wave file stem>.ogg" go; recordsPath: the records file.
// Returns the number of files written.
int renderSounds(const std::string& bankPath, const std::string& recipesPath, const std::string& folder,
                 const std::string& recordsPath);

}  // namespace soundmaker
