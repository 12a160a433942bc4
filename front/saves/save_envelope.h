#pragma once
// A run's slot holds an envelope: a small summary that the load list reads
// alone, beside the packed object graph of the run, which only the chosen
// entry unpacks.
//   { "format": 5, "info": SaveInfo, "data": packJson(writeSaveGraph(run)) }
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "saves/save_codec.h"
#include "saves/save_graph.h"

namespace saves {

struct SaveInfo {
  double savedAt = 0;  // milliseconds since 1970 UTC
  std::string version;
  std::string leader;  // the first hero's name, trimmed
  int32_t floor = 0;   // counted from 0
  bool inTown = false;
  bool suspendOnly = false;

  nlohmann::ordered_json toJson() const;
  // Stored summaries are outside input: a field of the wrong kind (or a
  // floor that is not a whole number in range) reads as its default.
  static SaveInfo fromJson(const nlohmann::ordered_json& info);
};

// What a slot holds, as far as its envelope tells.
struct EnvelopeRead {
  enum class Kind { Absent, Older, Newer, Envelope };
  Kind kind = Kind::Absent;
  SaveInfo info;          // when Envelope
  std::string data;       // the packed graph, when Envelope
  nlohmann::ordered_json format;  // its schema, when Envelope
};

// Absent when nothing readable is stored; Older for a value that is not a
// JSON object, whose format is not a whole number of 4 or more, or whose
// data is not a text or info not an object; Newer for a format past the
// current schema.
EnvelopeRead readEnvelope(const std::string& key);
// True for any readable JSON stored there, envelope or not.
bool saveExists(const std::string& key);
// Removes the key, ignoring errors.
void deleteSave(const std::string& key);
std::optional<SaveInfo> saveInfoOf(const std::string& key);
bool isNewerSave(const std::string& key);

// Packs the graph document and stores its envelope with the current
// schema and the summary (its leader trimmed). False when the graph cannot
// be packed or the store refuses; with the save folder, true means queued.
bool writeSaveEnvelope(const std::string& key, const SaveInfo& info, const nlohmann::ordered_json& graph);

// A slot read back: its status, and the run when it loads.
template <typename T>
struct SavedRun {
  SchemaStatus status = SchemaStatus::Loads;
  T run{};
};

// Reads the run of the slot, under the envelope's format as its schema.
// Throws std::runtime_error "File not found: " + key when nothing readable
// is stored, and whatever unpacking and reading the graph throw for a
// broken one; answers an older or newer envelope without its run.
template <typename T>
SavedRun<T> readSavedRun(const std::string& key) {
  EnvelopeRead e = readEnvelope(key);
  SavedRun<T> out;
  switch (e.kind) {
    case EnvelopeRead::Kind::Absent:
      throw std::runtime_error("File not found: " + key);
    case EnvelopeRead::Kind::Older:
      out.status = SchemaStatus::Older;
      return out;
    case EnvelopeRead::Kind::Newer:
      out.status = SchemaStatus::Newer;
      return out;
    case EnvelopeRead::Kind::Envelope:
      break;
  }
  out.run = readSaveGraph<T>(unpackJson(e.data), e.format);
  return out;
}

}  // namespace saves
