#pragma once
// Reads every include of the source tree and reports each one that runs
// against the direction of the layers: within front/ only down the table of
// layers (tests/layers/layers.txt), nothing of front/ from the host program,
// emscripten named by the page's web backend alone and operating systems
// by the page layer alone.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layers {

struct Layer {
  int rank = 0;           // 0 at the bottom
  bool together = false;  // the layer's folders may include each other
};

// Folder of front/ to its layer.
using LayerTable = std::map<std::string, Layer>;

// Reads the table's text, one layer a line from the bottom up. Throws
// std::runtime_error naming the line of a malformed entry or of a folder
// that is named twice.
LayerTable parseLayers(const std::string& text);

// Every include against the direction, as "path:line: reason" with the
// path relative to root, in path and line order. A file of front/ in a
// folder the table does not name is reported too.
std::vector<std::string> checkTree(const std::filesystem::path& root, const LayerTable& layers);

}  // namespace layers
