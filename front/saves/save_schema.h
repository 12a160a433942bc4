#pragma once
// The save-format schema: which schemas a document may be read under, and
// the migrations that bring a document of an older schema up to date after
// it is decoded and before the classes' unpack hooks run.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "saves/graph_decoder.h"

namespace saves {

inline constexpr int kCurrentSchema = 5;
inline constexpr int kOldestSchema = 4;

// A document of a schema this build does not read: deliberately not a
// SaveFormatError, since the document is sound, only of another version.
class SaveSchemaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class SchemaStatus { Loads, Older, Newer };
// Older for anything but a whole number (a text "5" included) or one below
// the oldest schema, Newer above the current one.
SchemaStatus schemaStatus(const nlohmann::ordered_json& schema);
// "loads", "older" or "newer".
const char* schemaStatusName(SchemaStatus status);

// One step up: run on the decoded graph of a document below its target.
// Fields a schema added need no step of their own here: every instance is
// made by default construction, which already gives them their defaults.
struct Migration {
  int target = 0;
  std::function<void(const GraphView&)> run;
};
// Every migration this build knows, in rising order of target.
const std::vector<Migration>& migrations();

// The options that read a document under that schema: the class aliases
// and, when the schema is below the current one, the migrations above it as
// the upgrade step. Throws SaveSchemaError "A save of format S is from a
// newer version." (or "an older") when the schema does not load.
DecodeOptions optionsForSchema(const nlohmann::ordered_json& schema);

// Moves a packed tile's room number from above bit 14 to above bit 32:
// (n mod 16384) + floor(n / 16384) x 2^32, exactly. A value that is not a
// whole number from 0 below 2^53 is left for the floor's reader to refuse.
nlohmann::ordered_json migratedTile(const nlohmann::ordered_json& n);

}  // namespace saves
