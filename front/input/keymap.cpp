/*
 * Answers which actions a key triggers by looking through three layers of bindings. A lookup takes
 * the first layer that lists the action, from the player's changes down to the defaults; the lists
 * are not merged. Each change ends in changed(), which throws away the index by physical key, and
 * the next query that needs it builds it again. Pointers from winners() therefore hold only until
 * the next change.
 */
#include "input/keymap.h"

#include <algorithm>
#include <stdexcept>

namespace input {
namespace {

const std::vector<Chord> kNoChords;

}  // namespace

Keymap::Keymap(const std::vector<ActionDef>& catalogue, const KeymapFile& defaults, KeymapOptions options)
    : catalogue_(catalogue) {
  // active_ points into catalogue_, the object's own copy, so catalogue_ must not change after
  // this loop. Copying a Keymap would leave the pointers aimed at the other object.
  for (const auto& a : catalogue_) {
    if (a.testing && !options.testing) continue;
    active_.push_back(&a);
    activeIds_.insert(a.id);
  }
  // The defaults may set the keys of fixed actions, so dropFixed is false; the two upper layers
  // are read with true.
  base_ = readKeymapLayer(defaults.bindings, defaults.name, false, catalogue_);
  // Each action gets an entry, if only an empty one, so current() finds a list for it.
  for (const auto& a : catalogue_)
    if (!base_.count(a.id)) base_.emplace(std::string(a.id), std::vector<Chord>{});
  if (options.preset) usePreset(options.preset, false);
  if (options.overrides) setOverrides(*options.overrides, false);
}

Keymap::Keymap(const KeymapFile& defaults, KeymapOptions options)
    : Keymap(std::vector<ActionDef>(ACTIONS.begin(), ACTIONS.end()), defaults, std::move(options)) {}

bool Keymap::inCatalogue(std::string_view id) const { return activeIds_.count(id) != 0; }

// The index goes before the listeners run, so one that queries the keymap sees the new bindings.
// The version rises even without notify, so code that compares versions also notices a silent
// change.
void Keymap::changed(bool notify) {
  index_.reset();
  ++version_;
  if (!notify) return;
  listeners_.notify();
}

void Keymap::usePreset(const KeymapPreset* preset, bool notify) {
  presetId_ = preset ? preset->id : "default";
  presetName_ = preset ? preset->file.name : "Default";
  preset_.clear();
  // The default preset adds no layer: its keys belong to base_, and reading the file here could
  // lay its own keys over a base altered for direct play.
  if (preset && preset->id != "default") preset_ = readKeymapLayer(preset->file.bindings, preset->file.name, true, catalogue_);
  changed(notify);
}

void Keymap::setOverrides(const nlohmann::ordered_json& bindings, bool notify) {
  overrides_ = readKeymapLayer(bindings, "keymap overrides", true, catalogue_);
  changed(notify);
}

const std::vector<Chord>* Keymap::current(std::string_view id) const {
  // The test is for presence, not content: an empty list in overrides_ ends the search and leaves
  // the action without keys, even if the preset has some.
  for (const KeymapLayer* layer : {&overrides_, &preset_, &base_}) {
    auto it = layer->find(id);
    if (it != layer->end()) return &it->second;
  }
  return nullptr;
}

const std::vector<Chord>& Keymap::chords(std::string_view id) const {
  if (!inCatalogue(id)) return kNoChords;
  const std::vector<Chord>* c = current(id);
  return c ? *c : kNoChords;
}

std::vector<Chord> Keymap::presetChords(std::string_view id) const {
  for (const KeymapLayer* layer : {&preset_, &base_}) {
    auto it = layer->find(id);
    if (it != layer->end()) return it->second;
  }
  return {};
}

void Keymap::bind(std::string_view id, const std::vector<Chord>& chords) {
  auto action = std::find_if(active_.begin(), active_.end(), [&](const ActionDef* a) { return a->id == id; });
  if (action == active_.end()) throw std::invalid_argument("Unknown action " + std::string(id));
  if (!(*action)->rebindable) throw std::invalid_argument(std::string(id) + " cannot be rebound");
  // Repeats go before the comparison, so [A, A] counts as equal to a preset's [A]. Order matters:
  // [B, A] over [A, B] is stored as a change.
  std::vector<Chord> kept = withoutRepeats(chords);
  if (kept == presetChords(id)) {
    auto it = overrides_.find(id);
    if (it != overrides_.end()) overrides_.erase(it);
  } else {
    overrides_[std::string(id)] = std::move(kept);
  }
  changed(true);
}

void Keymap::reset(std::optional<std::string_view> id) {
  if (id) {
    auto it = overrides_.find(*id);
    if (it != overrides_.end()) overrides_.erase(it);
  } else {
    overrides_.clear();
  }
  changed(true);
}

nlohmann::ordered_json Keymap::overrides() const {
  nlohmann::ordered_json bindings = nlohmann::ordered_json::object();
  for (const ActionDef* a : active_) {
    auto it = overrides_.find(a->id);
    if (it == overrides_.end()) continue;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& c : it->second) list.push_back(describeChord(c, ChordForm::Json));
    bindings[std::string(a->id)] = std::move(list);
  }
  return bindings;
}

nlohmann::ordered_json Keymap::toJSON() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  out["name"] = "Custom";
  out["description"] = "Changes over the " + presetId_ + " preset.";
  out["bindings"] = overrides();
  return out;
}

void Keymap::buildIndex() const {
  Index index;
  for (const ActionDef* a : active_) {
    const std::vector<Chord>* chords = current(a->id);
    if (!chords) continue;
    for (const auto& c : *chords) {
      // A chord's key can stand for more than one physical key, and the binding is entered under
      // each. Actions are visited in catalogue order, so winners() lists ties in that order.
      for (std::string_view key : physicalKeysOf(c.key)) {
        auto it = index.byKey.find(key);
        if (it == index.byKey.end()) it = index.byKey.emplace(std::string(key), std::vector<KeyBinding>{}).first;
        it->second.push_back({c, a->id});
        index.keys.emplace(key);
      }
    }
  }
  index_ = std::move(index);
}

const std::set<std::string, std::less<>>& Keymap::boundKeys() const {
  if (!index_) buildIndex();
  return index_->keys;
}

std::vector<std::string> Keymap::conflicts(const Chord& chord, std::string_view except) const {
  std::vector<std::string> out;
  for (const ActionDef* a : active_) {
    if (a->id == except) continue;
    const std::vector<Chord>* chords = current(a->id);
    if (chords && std::find(chords->begin(), chords->end(), chord) != chords->end()) out.emplace_back(a->id);
  }
  return out;
}

std::vector<const KeyBinding*> Keymap::winners(std::string_view physicalKey, Modifiers held) const {
  if (!index_) buildIndex();
  std::vector<const KeyBinding*> out;
  auto it = index_->byKey.find(physicalKey);
  if (it == index_->byKey.end()) return out;
  // Starts below zero so that a chord without modifiers can win. With A and Ctrl+A bound and Ctrl
  // held, A is taken at 0, then Ctrl+A at 1 clears it; with only Shift held, A stays.
  int most = -1;
  for (const auto& b : it->second) {
    if ((b.chord.ctrl && !held.ctrl) || (b.chord.alt && !held.alt) || (b.chord.shift && !held.shift)) continue;
    int n = b.chord.modifierCount();
    if (n > most) {
      most = n;
      out.clear();
    }
    if (n == most) out.push_back(&b);
  }
  return out;
}

bool Keymap::wins(std::string_view physicalKey, Modifiers held, std::string_view id, const Chord& chord) const {
  if (!index_) buildIndex();
  auto it = index_->byKey.find(physicalKey);
  if (it == index_->byKey.end()) return false;
  auto eligible = [&](const Chord& c) {
    return !(c.ctrl && !held.ctrl) && !(c.alt && !held.alt) && !(c.shift && !held.shift);
  };
  if (!eligible(chord)) return false;
  int most = -1;
  bool found = false;
  // The same rule as winners(), without building its list. The loop can't stop at a match, since a
  // later binding with more modifiers beats a chord already found.
  for (const auto& b : it->second) {
    if (!eligible(b.chord)) continue;
    most = std::max(most, b.chord.modifierCount());
    found = found || (b.action == id && b.chord == chord);
  }
  return found && chord.modifierCount() == most;
}

bool Keymap::matchesEvent(std::string_view id, std::optional<std::string_view> physicalKey, Modifiers held) const {
  if (!physicalKey) return false;
  for (const KeyBinding* b : winners(*physicalKey, held))
    if (b->action == id) return true;
  return false;
}

std::function<void()> Keymap::onChange(std::function<void()> listener) { return listeners_.add(std::move(listener)); }

}  // namespace input
