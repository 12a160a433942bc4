#pragma once
// Store keys as file names in the save folder. Every byte of the key that is
// not plainly safe in a file name is written as "%" and two upper-case
// hexadecimal digits, so no key can name a path outside the folder, hide a
// file behind a leading "." or collide with the "~" of a write in progress.
#include <optional>
#include <string>
#include <string_view>

namespace storage {

// The file name of a key. Throws std::invalid_argument("an empty key") for
// the empty key.
std::string encodeSaveKey(std::string_view key);

// The key a file name stands for, or nothing when a "%" is not followed by
// two hexadecimal digits (either case). The result may be any bytes; callers
// check it is UTF-8.
std::optional<std::string> decodeSaveName(std::string_view name);

}  // namespace storage
