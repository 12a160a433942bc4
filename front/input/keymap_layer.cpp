/*
 * Turns a JSON record of bindings into a map from action id to parsed chords, one entry at a time.
 * An entry must name an action of the catalogue, hold an array and, under dropFixed, be
 * rebindable; within an array only the unreadable chords are lost.
 */
#include "input/keymap_layer.h"

#include <algorithm>

#include "page/console.h"

namespace input {

std::vector<Chord> withoutRepeats(const std::vector<Chord>& chords) {
  std::vector<Chord> out;
  for (const auto& c : chords)
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  return out;
}

KeymapLayer readKeymapLayer(const nlohmann::ordered_json& bindings, std::string_view source, bool dropFixed,
                            const std::vector<ActionDef>& catalogue) {
  KeymapLayer layer;
  if (!bindings.is_object()) return layer;
  const std::string from(source);
  for (const auto& entry : bindings.items()) {
    const std::string& id = entry.key();
    const auto& value = entry.value();
    auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const ActionDef& a) { return a.id == id; });
    const ActionDef* action = found == catalogue.end() ? nullptr : &*found;
    if (!action) {
      page::consoleWarn(from + ": unknown action \"" + id + "\" skipped.");
      continue;
    }
    if (!value.is_array()) {
      page::consoleWarn(from + ": \"" + id + "\" must be a list of keys.");
      continue;
    }
    std::vector<Chord> chords;
    for (const auto& item : value) {
      std::optional<Chord> chord;
      if (item.is_string()) chord = parseChord(item.get_ref<const std::string&>());
      if (!chord) {
        // A chord that is not a text is quoted as its JSON text.
        std::string shown = item.is_string() ? item.get<std::string>() : item.dump();
        page::consoleWarn(from + ": \"" + id + "\" has an unreadable key \"" + shown + "\", skipped.");
        continue;
      }
      chords.push_back(std::move(*chord));
    }
    // Tested after the chords are read, so unreadable keys of a fixed action are reported as well.
    if (dropFixed && !action->rebindable) {
      page::consoleWarn("keymap: \"" + id + "\" cannot be rebound; its keys are kept.");
      continue;
    }
    // An entry that is an empty array is stored as an empty list and hides the layers below; a
    // skipped entry is absent and lets them show.
    layer[id] = withoutRepeats(chords);
  }
  return layer;
}

}  // namespace input
