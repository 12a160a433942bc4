#pragma once
// Files of the data folder, compiled into the game so that both builds read
// the same bytes without touching a disk or the network.
#include <optional>
#include <string_view>

// The bytes of data/<path>, or nothing when no such file was embedded.
std::optional<std::string_view> embeddedFile(std::string_view path);
