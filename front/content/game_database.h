#pragma once
// The game database: eighteen read-only tables, embedded under data/db/ and
// read once, on first use, into typed rows.
#include <functional>
#include <optional>
#include <string_view>

#include "content/tables.h"

namespace db {

// The bytes of a data file by its path below data/ (e.g. "db/JobMaster.json").
using FileSource = std::function<std::optional<std::string_view>(std::string_view path)>;

// Reads every table from files. A missing file, malformed JSON, a cell of the
// wrong type or an identifier that names no enumeration member throws a
// DataError naming the file, row and column. MaterialMaster is the file of
// base rows followed by the rows of db/MaterialAdditions.json.
GameDatabase loadGameDatabase(const FileSource& files);

// The database of the embedded files, loaded on first use.
const GameDatabase& gameDatabase();

}  // namespace db
