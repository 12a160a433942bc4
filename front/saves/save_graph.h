#pragma once
// A value as one save document and back: the object graph of a run, the
// world record or the graves, shared objects kept shared and cycles whole.
//   encodeGraph(v)       the document, without a schema
//   decodeGraph<T>(doc)  the value, with the options' aliases and upgrade
//   deepCopy(v)          a copy with the same sharing, hooks run
//   writeSaveGraph(v)    the document with the current schema
//   readSaveGraph<T>(doc, schema) read under the override, else the
//                        document's schema, else the oldest, migrated
// Every failure throws (SaveFormatError for a broken document,
// SaveSchemaError for one of another version) and hands back nothing.
#include <optional>

#include <nlohmann/json.hpp>

#include "saves/graph_decoder.h"
#include "saves/graph_encoder.h"
#include "saves/save_schema.h"

namespace saves {

template <typename T>
GraphJson encodeGraph(const T& value) {
  GraphEncoder encoder;
  return encoder.encode(value);
}

template <typename T>
T decodeGraph(const GraphJson& document, const DecodeOptions& options = {}) {
  GraphDecoder decoder(document, options);
  return decoder.decodeRoot<T>();
}

template <typename T>
T deepCopy(const T& value) {
  return decodeGraph<T>(encodeGraph(value));
}

template <typename T>
GraphJson writeSaveGraph(const T& value) {
  GraphJson doc = encodeGraph(value);
  doc["schema"] = kCurrentSchema;
  return doc;
}

// The schema a document is read under: the override, else its own (a null
// counts as none), else the oldest schema.
GraphJson schemaOfDocument(const GraphJson& document, const std::optional<GraphJson>& schemaOverride);

template <typename T>
T readSaveGraph(const GraphJson& document, const std::optional<GraphJson>& schemaOverride = std::nullopt) {
  const DecodeOptions options = optionsForSchema(schemaOfDocument(document, schemaOverride));
  return decodeGraph<T>(document, options);
}

}  // namespace saves
