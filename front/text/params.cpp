/*
 * Converts parameter values to text or number on demand and looks parameters up by name with a
 * linear scan.
 */
#include "text/params.h"

#include "core/numbers.h"

namespace text {

std::string Value::toText() const {
  if (const double* n = std::get_if<double>(&v_)) return core::formatNumber(*n);
  return std::get<std::string>(v_);
}

double Value::toNumber() const {
  if (const double* n = std::get_if<double>(&v_)) return *n;
  return core::parseNumber(std::get<std::string>(v_));
}

const Value* Params::find(std::string_view name) const {
  // Searches backwards because the list constructor keeps repeated names, and the last one given
  // has to win.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->name == name) return &it->value;
  return nullptr;
}

Params& Params::set(std::string name, Value value) {
  for (Param& p : items_)
    if (p.name == name) {
      p.value = std::move(value);
      return *this;
    }
  items_.push_back({std::move(name), std::move(value)});
  return *this;
}

}  // namespace text
