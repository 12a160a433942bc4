#pragma once
// The keymap files embedded with the game (data/keymaps/): the default keys
// and any presets beside them. A file is a JSON record with a name, a
// description and bindings from action id to a list of chords.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace input {

struct KeymapFile {
  std::string name;
  std::string description;
  nlohmann::ordered_json bindings = nlohmann::ordered_json::object();
};

struct KeymapPreset {
  std::string id;  // the file's name without its folders and ".json"
  KeymapFile file;
};

// A file's text read as a keymap; nothing when it is no JSON record or
// holds no bindings record.
std::optional<KeymapFile> readKeymapFile(std::string_view text);

// The presets among files (path, text): those named *.json, not *.schema.json,
// that read as keymaps; "default" first, the rest by name.
std::vector<KeymapPreset> keymapPresetsOf(const std::vector<std::pair<std::string, std::string_view>>& files);
// The embedded presets, read once.
const std::vector<KeymapPreset>& keymapPresets();
// The embedded preset of that id, or null.
const KeymapPreset* findKeymapPreset(std::string_view id);

// The "default" preset's file; in direct play (the host's own speech takes
// the Control key) a copy whose lone "Ctrl" of "speech.skip" is "OemPipe".
// Throws when presets hold no default file.
KeymapFile defaultKeymapFileOf(const std::vector<KeymapPreset>& presets, bool directPlay);
KeymapFile defaultKeymapFile(bool directPlay);

}  // namespace input
