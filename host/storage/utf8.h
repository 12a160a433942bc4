#pragma once
// UTF-8 checks for text that arrives from outside (the page, file names,
// file contents) before it is stored or sent back as JSON.
#include <string>
#include <string_view>

namespace storage {

// Whether the bytes are well-formed UTF-8: no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The text with every ill-formed sequence and control character replaced by
// U+FFFD, so that it can be shown in a message or a log line.
std::string printableUtf8(std::string_view bytes);

}  // namespace storage
