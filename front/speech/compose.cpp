#include "speech/compose.h"

namespace speech {

std::string compose(std::string_view text, const std::vector<std::optional<std::string>>& vars) {
  std::string out(text);
  for (size_t i = 0; i < vars.size(); ++i) {
    if (!vars[i] || vars[i]->empty()) continue;
    const std::string slot = "|" + std::to_string(i) + "|";
    const std::string& value = *vars[i];
    // Replacing left to right, never inside text already put in, as a
    // global replace of the slot does.
    std::string next;
    size_t from = 0;
    for (size_t at; (at = out.find(slot, from)) != std::string::npos; from = at + slot.size()) {
      next.append(out, from, at - from);
      next += value;
    }
    next.append(out, from, std::string::npos);
    out = std::move(next);
  }
  return out;
}

}  // namespace speech
