#pragma once
// A status line as a text key with at most one named parameter, so that the
// logic that picks it can be checked without reading English.
#include <optional>
#include <string>
#include <variant>

namespace speech {

struct StatusLine {
  StatusLine() = default;
  StatusLine(std::string k) : key(std::move(k)) {}  // NOLINT: a bare key reads naturally
  StatusLine(std::string k, std::string p, std::variant<std::string, double> v)
      : key(std::move(k)), param(std::move(p)), value(std::move(v)) {}

  std::string key;
  std::string param;  // the parameter's name, or ""
  std::variant<std::string, double> value = std::string();

  bool operator==(const StatusLine& other) const = default;
};

// The line in the player's language.
std::string renderStatus(const StatusLine& line);

}  // namespace speech
