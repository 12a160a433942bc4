#pragma once
// Filling the numbered slots "|0|", "|1|"... of a message.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace speech {

// Every "|i|" is replaced by the value at position i when that value is
// present and not empty; other slots stay in the text.
std::string compose(std::string_view text, const std::vector<std::optional<std::string>>& vars);

}  // namespace speech
