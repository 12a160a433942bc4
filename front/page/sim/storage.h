#pragma once
// Control of the simulated page's local storage.
#include <cstddef>
#include <optional>

namespace page::sim {

// Limits the storage to this many bytes of keys and values together, as a
// browser's quota does; a write past it is refused. Nothing lifts the limit.
void setStorageQuota(std::optional<size_t> bytes);

}  // namespace page::sim
