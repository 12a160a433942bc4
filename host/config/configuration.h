#pragma once
// The configuration the host is built from: product, window, what the page
// may do, and the embedded files. Built once at start.
#include <cstddef>
#include <string>
#include <vector>

namespace config {

struct WindowConfig {
  std::string label, page, title;
  int width = 0, height = 0;
};

struct Configuration {
  std::string productName, version, description, identifier;
  WindowConfig window;
  // The one capability, for the window "main".
  std::vector<std::string> permissions;
  std::size_t embeddedFiles = 0;
};

Configuration buildConfiguration();

}  // namespace config
