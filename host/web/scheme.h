#pragma once
// Serves the embedded front end under the page's own scheme, from memory.
#include <webkit2/webkit2.h>

namespace web {

// Registers the scheme on the context, as secure and CORS-enabled so that
// module scripts, fetch and streaming WebAssembly compilation work.
void registerFrontScheme(WebKitWebContext* context);

}  // namespace web
