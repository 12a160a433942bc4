/*
 * Looks texts up by key in the player's language; a status line without a parameter name takes the
 * plain lookup, whatever its value holds.
 */
#include "speech/texts.h"

#include "text/text.h"

namespace speech {

std::string speechText(std::string_view key) { return text::text(key); }

std::string renderStatus(const StatusLine& line) {
  if (line.param.empty()) return text::text(line.key);
  text::Params params;
  if (const auto* number = std::get_if<double>(&line.value)) {
    params.set(line.param, *number);
  } else {
    params.set(line.param, std::get<std::string>(line.value));
  }
  return text::text(line.key, params);
}

}  // namespace speech
