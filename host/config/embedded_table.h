#pragma once
// The table of front-end files that tools/embed generates: each file's path
// below the front end's root ("/index.html"), where its Brotli-compressed
// bytes sit in the blob, and its size before compression.
#include <cstddef>
#include <cstdint>

namespace frontfiles {

struct EmbeddedEntry {
  const char* path;
  uint32_t offset;
  uint32_t compressedSize;
  uint32_t size;
};

extern const EmbeddedEntry kEmbeddedEntries[];
extern const std::size_t kEmbeddedCount;
const unsigned char* embeddedBlob();

}  // namespace frontfiles
