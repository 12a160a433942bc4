#pragma once
// Where the save folder's warnings go. The host points this at its log; the
// default writes one line to standard error. The sink may be called from
// several command tasks at once.
#include <functional>
#include <string>

namespace storage {

// The module path the host's log shows for these records.
inline constexpr const char* kLogModule = "ambervault_lib::storage";

void setWarningSink(std::function<void(const std::string& message)> sink);
void warn(const std::string& message);

}  // namespace storage
