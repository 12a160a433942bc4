/*
 * Copies the compiled-in product constants into one owning Configuration; its permission list is
 * written out here, and nothing is read from disk.
 */
#include "config/configuration.h"

#include "config/embedded_table.h"
#include "config/product.h"

namespace config {

Configuration buildConfiguration() {
  Configuration c;
  c.productName = std::string(kProductName);
  c.version = std::string(kVersion);
  c.description = std::string(kDescription);
  c.identifier = std::string(kAppIdentifier);
  // The window title is the product name, so it follows the edition chosen at build time.
  c.window = {std::string(kWindowLabel), std::string(kWindowPage), std::string(kProductName), kWindowWidth,
              kWindowHeight};
  c.permissions = {"core:app:default",      "core:event:default", "core:image:default",
                   "core:menu:default",     "core:path:default",  "core:resources:default",
                   "core:tray:default",     "core:webview:default", "core:window:default",
                   "clipboard-manager:allow-read-text", "clipboard-manager:allow-write-text"};
  // Taken from the generated table, so it follows the embedded files without upkeep here.
  c.embeddedFiles = frontfiles::kEmbeddedCount;
  return c;
}

}  // namespace config
