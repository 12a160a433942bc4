#pragma once
// One layer of key bindings (the default file, a preset or the player's
// stored changes), read from its JSON record. Reading never fails: each bad
// entry is skipped with a console warning and the rest applies.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "input/action_catalogue.h"
#include "input/chord.h"

namespace input {

// Action id to its chords; a present empty list unbinds the action.
using KeymapLayer = std::map<std::string, std::vector<Chord>, std::less<>>;

// Reads bindings for the actions of catalogue (anything but a record reads
// as empty), warning under the source's name ("Default", "keymap
// overrides"). With dropFixed, entries of the actions whose keys no layer
// may change are dropped with a warning.
KeymapLayer readKeymapLayer(const nlohmann::ordered_json& bindings, std::string_view source, bool dropFixed,
                            const std::vector<ActionDef>& catalogue);

// The chords without repeats, first place kept.
std::vector<Chord> withoutRepeats(const std::vector<Chord>& chords);

}  // namespace input
