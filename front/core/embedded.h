#pragma once
// Files of the data folder, compiled into the game so that both builds read
// the same bytes without touching a disk or the network.
#include <optional>
#include <string_view>
#include <vector>

// The bytes of data/<path>, or nothing when no such file was embedded.
std::optional<std::string_view> embeddedFile(std::string_view path);

// The paths of every embedded file below data/<folder> (at any depth), in
// the order the build embedded them.
std::vector<std::string_view> embeddedPaths(std::string_view folder);
