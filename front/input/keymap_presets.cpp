/*
 * Loads the keymap files and picks the default one. Embedded paths are filtered by name, parsed
 * and sorted once into a static list, which findKeymapPreset and defaultKeymapFile then search. A
 * file that does not read as a keymap is left out silently; a missing default throws, but only
 * when the default file is asked for.
 */
#include "input/keymap_presets.h"

#include <algorithm>
#include <stdexcept>

#include "core/embedded.h"
#include "input/chord.h"

namespace input {
namespace {

using Json = nlohmann::ordered_json;

// The path must end in ".json", which the caller checks first; a name under five characters would
// wrap the subtraction. "keymaps/default.json" gives "default".
std::string idOf(std::string_view path) {
  size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  return std::string(name.substr(0, name.size() - 5));  // without ".json"
}

bool endsWith(std::string_view s, std::string_view tail) {
  // The size test comes first, or the subtraction would wrap for a short s.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string textOr(const Json& record, const char* key, const std::string& fallback) {
  auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

std::optional<KeymapFile> readKeymapFile(std::string_view text) {
  // The last argument turns exceptions off, so bad text gives a discarded value.
  Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto bindings = doc.find("bindings");
  if (bindings == doc.end() || !bindings->is_object()) return std::nullopt;
  KeymapFile f;
  f.name = textOr(doc, "name", "");
  f.description = textOr(doc, "description", "");
  f.bindings = *bindings;
  return f;
}

std::vector<KeymapPreset> keymapPresetsOf(const std::vector<std::pair<std::string, std::string_view>>& files) {
  std::vector<KeymapPreset> out;
  for (const auto& [path, text] : files) {
    if (!endsWith(path, ".json")) continue;
    std::string id = idOf(path);
    // "x.schema.json" has become "x.schema" by now.
    if (endsWith(id, ".schema")) continue;
    auto file = readKeymapFile(text);
    if (!file) continue;
    if (file->name.empty()) file->name = id;
    out.push_back({id, std::move(*file)});
  }
  std::stable_sort(out.begin(), out.end(), [](const KeymapPreset& a, const KeymapPreset& b) {
    // Decides only when exactly one of the two is the default; otherwise both go by name, and
    // equal names keep their file order.
    if ((a.id == "default") != (b.id == "default")) return a.id == "default";
    return a.file.name < b.file.name;
  });
  return out;
}

const std::vector<KeymapPreset>& keymapPresets() {
  static const auto presets = [] {
    std::vector<std::pair<std::string, std::string_view>> files;
    for (std::string_view path : embeddedPaths("keymaps")) files.emplace_back(std::string(path), *embeddedFile(path));
    return keymapPresetsOf(files);
  }();
  return presets;
}

const KeymapPreset* findKeymapPreset(std::string_view id) {
  for (const auto& p : keymapPresets())
    if (p.id == id) return &p;
  return nullptr;
}

KeymapFile defaultKeymapFileOf(const std::vector<KeymapPreset>& presets, bool directPlay) {
  auto it = std::find_if(presets.begin(), presets.end(), [](const KeymapPreset& p) { return p.id == "default"; });
  if (it == presets.end())
    throw std::runtime_error("keymaps: the default keymap (keymaps/default.json) is missing, so no key is bound");
  // A copy, since presets is shared and must keep its own keys.
  KeymapFile file = it->file;
  if (!directPlay) return file;
  auto skip = file.bindings.find("speech.skip");
  if (skip == file.bindings.end() || !skip->is_array()) return file;
  // Texts are compared as parsed chords, so any spelling that reads as the lone key is replaced,
  // and the other chords of the list stay.
  const Chord loneCtrl{"Ctrl"};
  for (auto& chord : *skip)
    if (chord.is_string() && parseChord(chord.get<std::string>()) == loneCtrl) chord = "OemPipe";
  return file;
}

KeymapFile defaultKeymapFile(bool directPlay) { return defaultKeymapFileOf(keymapPresets(), directPlay); }

}  // namespace input
