#pragma once
// Standard Base64 with padding, as the page's btoa and atob read it.
#include <optional>
#include <string>
#include <string_view>

namespace saves {

std::string encodeBase64(std::string_view bytes);
// Nothing when the text is not Base64. Like atob, it skips ASCII white space
// and accepts a text without its padding.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace saves
