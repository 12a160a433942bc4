#pragma once
// The page's local storage. Writes can fail (quota, private mode): they
// report false instead of throwing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace page {

std::optional<std::string> storageGet(std::string_view key);
bool storageSet(std::string_view key, std::string_view value);
void storageRemove(std::string_view key);
std::vector<std::string> storageKeys();

}  // namespace page
