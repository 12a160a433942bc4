#pragma once
// The embedded front end, served by path from memory: files stay
// Brotli-compressed in the executable and are decompressed per request.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frontfiles {

struct FrontFile {
  std::string contentType;
  std::string bytes;
};

// The file at a request path ("/", "/index.html", "/audio/sounds/A%20B.ogg"):
// the path is percent-decoded, its query and fragment dropped, "/" means
// "/index.html". Nothing for a path outside the table or one that does not
// decode.
std::optional<FrontFile> lookupFrontFile(std::string_view requestPath);

// Every embedded path, in table order.
std::vector<std::string> frontFilePaths();

// The table path a request path names, or nothing when it cannot name one
// (bad percent escapes, a NUL, "." or ".." segments).
std::optional<std::string> normalizeRequestPath(std::string_view requestPath);

// The content type served for a path, by its extension.
std::string contentTypeFor(std::string_view path);

}  // namespace frontfiles
