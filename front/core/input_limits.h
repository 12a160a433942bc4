#pragma once
// The bounds every reader of outside input keeps (saves, stored values, data
// documents, keymaps, key-card codes, blueprints), so that a hostile or
// corrupt document gets a clear error instead of exhausting the stack or
// the memory of the page. One set of figures for every reader, so that what
// one reader writes another can always read back.
#include <cstdint>

namespace core {

// Arrays and records nested inside each other. Generous for any document the
// game writes (its deepest save nests well under a hundred), small enough
// that code walking a document recursively stays far from the stack's end.
inline constexpr int kMaxInputDepth = 256;

// Values (numbers, texts, arrays, records, each counted once) in one document.
inline constexpr std::uint32_t kMaxInputElements = 4'000'000;

}  // namespace core
