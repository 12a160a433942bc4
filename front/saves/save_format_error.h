#pragma once
// A save document that cannot be read as one: its own error type, so that
// callers can tell a broken save from any other failure.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace saves {

class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Bad value in save: tag N.", where N is the tag of a tagged array and,
// for any other value, its JSON text (cut short).
[[noreturn]] void badSaveValue(const nlohmann::ordered_json& value);

}  // namespace saves
