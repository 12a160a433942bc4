/*
 * Chooses the schema a document is read under and returns it unchecked; optionsForSchema later
 * refuses one that cannot load.
 */
#include "saves/save_graph.h"

namespace saves {

GraphJson schemaOfDocument(const GraphJson& document, const std::optional<GraphJson>& schemaOverride) {
  if (schemaOverride && !schemaOverride->is_null()) return *schemaOverride;
  if (document.is_object()) {
    auto it = document.find("schema");
    if (it != document.end() && !it->is_null()) return *it;
  }
  return kOldestSchema;
}

}  // namespace saves
