#pragma once
// The error of a data document that cannot be read: its text names the
// document, and where it can, the row and the field at fault.
#include <stdexcept>

namespace db {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace db
