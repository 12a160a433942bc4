#pragma once
// The keys of every action, in three layers: the default file, a preset
// over it and the player's own changes over both. It decides which actions
// a key triggers under the modifiers held: of the bindings of that key whose
// modifiers are all held, those that require the most.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/listeners.h"
#include "input/action_catalogue.h"
#include "input/chord.h"
#include "input/keymap_layer.h"
#include "input/keymap_presets.h"

namespace input {

struct Modifiers {
  bool ctrl = false, alt = false, shift = false;
};

struct KeymapOptions {
  bool testing = false;  // the testing actions are bound (a testing build)
  const KeymapPreset* preset = nullptr;
  std::optional<nlohmann::ordered_json> overrides;  // stored, unchecked
};

// One binding of a physical key.
struct KeyBinding {
  Chord chord;
  std::string_view action;  // an id of the catalogue
};

class Keymap {
 public:
  Keymap(const std::vector<ActionDef>& catalogue, const KeymapFile& defaults, KeymapOptions options = {});
  // Over ACTIONS.
  explicit Keymap(const KeymapFile& defaults, KeymapOptions options = {});
  Keymap(const Keymap&) = delete;
  Keymap& operator=(const Keymap&) = delete;

  // Nothing for the default keys alone.
  void usePreset(const KeymapPreset* preset, bool notify = true);
  void setOverrides(const nlohmann::ordered_json& bindings, bool notify = true);

  // The current chords: the player's, else the preset's, else the
  // default's; none for an action outside the active catalogue. Valid
  // until the next change.
  const std::vector<Chord>& chords(std::string_view id) const;
  std::vector<Chord> presetChords(std::string_view id) const;
  bool isOverridden(std::string_view id) const { return overrides_.count(id) != 0; }
  bool hasOverrides() const { return !overrides_.empty(); }

  // The player's chords for an action, without repeats; the same chords as
  // the preset's, in the same order, drop the change. Throws
  // std::invalid_argument for an action outside the active catalogue or a
  // fixed one.
  void bind(std::string_view id, const std::vector<Chord>& chords);
  // Drops the change of one action, or every change.
  void reset(std::optional<std::string_view> id = std::nullopt);

  // {name "Custom", description, bindings}: the changed actions in
  // catalogue order, their chords written.
  nlohmann::ordered_json toJSON() const;
  // That record's bindings: what the preferences store.
  nlohmann::ordered_json overrides() const;

  // The physical keys that carry a binding.
  const std::set<std::string, std::less<>>& boundKeys() const;
  // The actions other than except whose chords include an equal chord.
  std::vector<std::string> conflicts(const Chord& chord, std::string_view except) const;
  // The bindings of a physical key that win under the modifiers held.
  std::vector<const KeyBinding*> winners(std::string_view physicalKey, Modifiers held) const;
  bool matchesEvent(std::string_view id, std::optional<std::string_view> physicalKey, Modifiers held) const;
  // Whether the winners of a physical key include that action's chord.
  bool wins(std::string_view physicalKey, Modifiers held, std::string_view id, const Chord& chord) const;

  // Adds a change listener; the returned function removes it.
  std::function<void()> onChange(std::function<void()> listener);

  const std::string& presetId() const { return presetId_; }
  const std::string& presetName() const { return presetName_; }
  uint64_t version() const { return version_; }
  bool inCatalogue(std::string_view id) const;

 private:
  void changed(bool notify);
  void buildIndex() const;
  const std::vector<Chord>* current(std::string_view id) const;

  std::vector<ActionDef> catalogue_;  // the full catalogue
  std::vector<const ActionDef*> active_;
  std::unordered_set<std::string_view> activeIds_;
  KeymapLayer base_, preset_, overrides_;
  std::string presetId_ = "default";
  std::string presetName_ = "Default";
  uint64_t version_ = 0;

  struct Index {
    std::map<std::string, std::vector<KeyBinding>, std::less<>> byKey;
    std::set<std::string, std::less<>> keys;
  };
  mutable std::optional<Index> index_;

  core::Listeners<> listeners_;
};

}  // namespace input
