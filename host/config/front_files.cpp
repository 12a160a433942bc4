/*
 * Turns a request path into the bytes and content type of an embedded file. The path is first
 * normalized to the spelling the table uses, then looked up by a linear search, and the hit is
 * decompressed from the shared blob into a fresh string. A malformed path, an unknown file and a
 * failed decode all end in the same empty result. Nothing is cached, so each request decompresses
 * again.
 */
#include "config/front_files.h"

#include <brotli/decode.h>

#include <algorithm>
#include <cstring>

#include "config/embedded_table.h"

namespace frontfiles {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

const EmbeddedEntry* findEntry(const std::string& path) {
  for (std::size_t i = 0; i < kEmbeddedCount; ++i) {
    if (path == kEmbeddedEntries[i].path) return &kEmbeddedEntries[i];
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> normalizeRequestPath(std::string_view requestPath) {
  // Cut before decoding, so an escaped "%3F" stays part of the file name instead of starting a
  // query.
  std::string_view raw = requestPath.substr(0, requestPath.find_first_of("?#"));
  std::string path;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      path += raw[i];
      continue;
    }
    // Both hex digits must be there: in "/%4" the escape is at 1 and 1 + 2 reaches the size 3, so
    // the path is refused.
    if (i + 2 >= raw.size()) return std::nullopt;
    int hi = hexValue(raw[i + 1]);
    int lo = hexValue(raw[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "%20" gives 2 * 16 + 0 = 32, a space.
    path += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  if (path.empty() || path[0] != '/') path.insert(path.begin(), '/');
  // Checked on the decoded text, so "%00" and "%5C" are refused too; the same holds for "%2E%2E"
  // in the segment loop below.
  if (path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return std::nullopt;
  // No "." or ".." segments: the table holds plain paths only.
  std::size_t start = 1;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string_view segment(path.data() + start, end - start);
    if (segment == "." || segment == "..") return std::nullopt;
    start = end + 1;
  }
  if (path.back() == '/') path += "index.html";
  return path;
}

std::string contentTypeFor(std::string_view path) {
  static const std::pair<const char*, const char*> types[] = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"}, {".css", "text/css; charset=utf-8"},
      {".wasm", "application/wasm"}, {".json", "application/json"},
      {".ogg", "audio/ogg"}, {".mp3", "audio/mpeg"},
      {".png", "image/png"}, {".ico", "image/x-icon"},
      {".svg", "image/svg+xml"}, {".txt", "text/plain; charset=utf-8"},
  };
  for (const auto& [ext, type] : types) {
    // The comparison is case-sensitive: ".PNG" gets the fallback type.
    if (endsWith(path, ext)) return type;
  }
  return "application/octet-stream";
}

std::optional<FrontFile> lookupFrontFile(std::string_view requestPath) {
  auto path = normalizeRequestPath(requestPath);
  if (!path) return std::nullopt;
  const EmbeddedEntry* entry = findEntry(*path);
  if (!entry) return std::nullopt;
  FrontFile file;
  file.contentType = contentTypeFor(*path);
  file.bytes.resize(entry->size);
  // Goes in as the room available and comes back as the bytes written, which must match the
  // table's size exactly.
  std::size_t outSize = file.bytes.size();
  // An empty file decodes to nothing; BrotliDecoderDecompress wants a buffer.
  char empty = 0;
  auto* out = reinterpret_cast<uint8_t*>(file.bytes.empty() ? &empty : file.bytes.data());
  if (BrotliDecoderDecompress(entry->compressedSize, embeddedBlob() + entry->offset, &outSize, out) !=
          BROTLI_DECODER_RESULT_SUCCESS ||
      outSize != entry->size) {
    return std::nullopt;
  }
  return file;
}

std::vector<std::string> frontFilePaths() {
  std::vector<std::string> paths;
  for (std::size_t i = 0; i < kEmbeddedCount; ++i) paths.emplace_back(kEmbeddedEntries[i].path);
  return paths;
}

}  // namespace frontfiles
