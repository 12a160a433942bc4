/*
 * Runs the keymap editor as one list of rows: commands, then the preset, then the buttons. A key
 * press moves through that list or, while a capture is open, becomes a chord to bind. Changes go
 * straight to the shared keymap, so the constructor first notes the preset and overrides that
 * cancelling puts back. Clipboard work, saving and closing run as detached coroutines that hold
 * the screen by shared pointer. Speech history is paused from construction until onClose.
 */
#include "input/keymap_screen.h"

#include <cctype>
#include <memory>

#include "input/keymap_presets.h"
#include "input/keymap_rows.h"
#include "menus/modal_stack.h"
#include "saves/clipboard.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace input {
namespace {

constexpr const char* kButtons[] = {"keymapScreen.buttons.resetAll", "keymapScreen.buttons.copy",
                                    "keymapScreen.buttons.paste", "keymapScreen.buttons.save",
                                    "keymapScreen.buttons.cancel"};

bool isModifierKey(const std::string& k) {
  return k == "LeftShift" || k == "RightShift" || k == "LeftControl" || k == "RightControl" || k == "LeftAlt" ||
         k == "RightAlt";
}

// Both sides of a modifier map to one name. A key that is no modifier maps to the empty text,
// which cannot equal a pending modifier in onKeyUp.
std::string sideFree(const std::string& k) {
  if (k == "LeftShift" || k == "RightShift") return "Shift";
  if (k == "LeftControl" || k == "RightControl") return "Ctrl";
  if (k == "LeftAlt" || k == "RightAlt") return "Alt";
  return "";
}

// Blanks are held back until the next visible character, so a run shrinks to one space and none is
// written at either end.
std::string collapsed(const std::string& s) {
  std::string out;
  bool blank = false;
  for (char c : s) {
    if (c == ' ' || c == '\t' || c == '\n') {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// Turns a key name into the character to look for in the labels: "K" stays "K", while "D7" and
// "NumPad7" both give "7". The size tests keep names such as "Down" from passing as digits; those
// give the empty text, which onKey takes as no jump.
std::string jumpLetter(const std::string& key) {
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return key;
  if (key.size() == 2 && key[0] == 'D' && std::isdigit(static_cast<unsigned char>(key[1]))) return key.substr(1);
  if (key.size() == 7 && key.rfind("NumPad", 0) == 0 && std::isdigit(static_cast<unsigned char>(key[6])))
    return key.substr(6);
  return "";
}

// State of one rebinding, from startCapture until a chord is bound, the chord proves to belong to
// a fixed command, or Escape gives up. A conflict warning or a reserved key leaves it open.
struct Capture {
  size_t row = 0;
  bool add = false;
  // Set while a modifier has gone down with no other key since; its release then records the
  // modifier as the key itself.
  std::string pendingModifier;
  // The chord last warned about. Pressing it again is the confirmation that takes it from its
  // owners.
  std::optional<Chord> lastConflict;
};

// Must be owned by a shared_ptr, since onKey and the coroutines rely on shared_from_this. rows_ is
// filled in the constructor and not changed later, so row indexes and references into it hold for
// the screen's life.
class KeymapScreen : public menus::ViewController,
                     public menus::ModalView,
                     public std::enable_shared_from_this<KeymapScreen> {
 public:
  KeymapScreen(Keymap& keymap, saves::Preferences& prefs, KeymapClipboard clipboard, std::function<void(bool)> close,
               menus::ModalControls controls)
      : keymap_(keymap),
        prefs_(prefs),
        clipboard_(std::move(clipboard)),
        close_(std::move(close)),
        controls_(std::move(controls)) {
    rows_ = actionRows(keymap);
    // Numbering goes on from the last command group, and the preset and the buttons take a group
    // apiece: after a last group of 4 the preset is 5 and the buttons are 6 to 10.
    int group = rows_.empty() ? 0 : rows_.back().group + 1;
    rows_.push_back({KeyRow::Kind::Preset, nullptr, "keymapScreen.presetLabel", true, group++});
    for (const char* b : kButtons) rows_.push_back({KeyRow::Kind::Button, nullptr, b, true, group++});
    snapshotPreset_ = findKeymapPreset(keymap.presetId());
    snapshotOverrides_ = keymap.overrides();
    const auto& presets = keymapPresets();
    for (size_t i = 0; i < presets.size(); ++i)
      if (presets[i].id == keymap.presetId()) presetIndex_ = i;
    resumeHistory_ = speech::speechManager().pauseHistory();
  }

  void open() {
    auto& sm = speech::speechManager();
    sm.cancel();
    sm.speak(text::text("keymapScreen.opened"));
    focused_ = 0;
    // No cancel here, or the first row would cut off the opening line spoken just before it.
    speakRow(true, false);
  }

  void onKey(menus::ModalKeyEvent& e) override {
    // Closing lets the modal go of this screen: it stays alive to the end.
    auto keep = shared_from_this();
    e.preventDefault();
    // Capture comes first so that arrows, letters and Delete can be bound instead of acting on the
    // list.
    if (capture_) return captureDown(e);
    const std::string& k = e.key;
    const KeyRow& row = rows_[focused_];
    auto& sm = speech::speechManager();
    // This must stand before the general movement keys, where Left and Right would step off the
    // preset row.
    if ((k == "Right" || k == "Left") && row.kind == KeyRow::Kind::Preset) return cyclePreset(k == "Right" ? 1 : -1);
    if (k == "Down" || k == "Right" || (k == "Tab" && !e.shift)) return moveTo(stepRow(focused_, rows_.size(), 1));
    if (k == "Up" || k == "Left" || (k == "Tab" && e.shift)) return moveTo(stepRow(focused_, rows_.size(), -1));
    if (k == "Home") return moveTo(0);
    if (k == "End") return moveTo(rows_.size() - 1);
    if (k == "PageDown") return moveTo(groupJump(rows_, focused_, 1));
    if (k == "PageUp") return moveTo(groupJump(rows_, focused_, -1));
    if (k == "LeftControl" || k == "RightControl") {
      sm.skipCurrent();
      return;
    }
    if (k == "Space" || k == "Enter") return activate(focused_);
    if (k == "Delete" && row.action) return startCapture(focused_, true);
    if (k == "Back" && row.action) return resetRow(focused_);
    if (k == "Escape" || k == "OemOpenBrackets") return cancel();
    if (k == "F1") {
      sm.cancel();
      sm.speak(text::text("keymapScreen.help"));
      return;
    }
    if (!e.ctrl && !e.alt) {
      std::string letter = jumpLetter(k);
      if (letter.empty()) return;
      size_t to = letterJump(labels(), focused_, letter);
      if (to != focused_) {
        focused_ = to;
        speakRow(false, true);
      }
    }
  }

  void onKeyUp(menus::ModalKeyEvent& e) override {
    if (!capture_ || capture_->pendingModifier.empty()) return;
    if (sideFree(e.key) != capture_->pendingModifier) return;
    // Ctrl let go while Shift is still down ends up as the key Ctrl with shift set and ctrl
    // cleared.
    Chord chord{capture_->pendingModifier, e.ctrl, e.alt, e.shift};
    // The released modifier itself is the key, not a modifier held with it.
    if (chord.key == "Ctrl") chord.ctrl = false;
    if (chord.key == "Alt") chord.alt = false;
    if (chord.key == "Shift") chord.shift = false;
    capture_->pendingModifier.clear();
    record(chord);
  }

  bool capturing() override { return capture_.has_value(); }
  void onClose() override {
    if (resumeHistory_) resumeHistory_();
    resumeHistory_ = nullptr;
  }
  menus::ModalView* view() override { return this; }

  std::string title() override { return text::text("keymapScreen.title"); }
  std::optional<std::string> description() override { return text::text("keymapScreen.description"); }
  std::vector<menus::ModalRow> items() override {
    std::vector<menus::ModalRow> out;
    // rowOfItem_ is rebuilt beside out in the same order, so that focus can turn an item index
    // into a row. With a single command, item 0 is row 0, the two preset items 1 and 2 are both
    // row 1, and the first button is item 3 but row 2.
    rowOfItem_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
      const KeyRow& r = rows_[i];
      if (r.kind == KeyRow::Kind::Action) {
        const char* key = keymap_.isOverridden(r.action->id) ? "keymapScreen.items.commandChanged"
                                                             : "keymapScreen.items.command";
        out.push_back({text::text(key, {{"group", groupLabel(r.action->group)},
                                        {"command", r.action->label()},
                                        {"keys", legendKeys(keymap_, *r.action, false)}}),
                       false, [this, i] { startCapture(i, false); }});
        rowOfItem_.push_back(i);
      } else if (r.kind == KeyRow::Kind::Preset) {
        text::Params name{{"name", presetName()}};
        out.push_back({text::text("keymapScreen.items.presetPrevious", name), false, [this] { cyclePreset(-1); }});
        out.push_back({text::text("keymapScreen.items.presetNext", name), false, [this] { cyclePreset(1); }});
        rowOfItem_.push_back(i);
        rowOfItem_.push_back(i);
      } else {
        out.push_back({text::text(r.labelKey), false, [this, i] { activate(i); }});
        rowOfItem_.push_back(i);
      }
    }
    // Added last and with no entry in rowOfItem_, so focusing this item leaves focused_ as it was.
    out.push_back({text::text("keymapScreen.buttons.silence"), false, [] { speech::speechManager().cancel(); }});
    return out;
  }
  void focus(int32_t index) override {
    if (index < 0 || static_cast<size_t>(index) >= rowOfItem_.size()) return;
    focused_ = rowOfItem_[index];
    if (speech::speechManager().selfVoiced()) speakRow(false, true);
  }

  size_t focused() const { return focused_; }

 private:
  std::string presetName() const {
    const KeymapPreset* p = findKeymapPreset(keymap_.presetId());
    return p ? p->file.name : text::text("keymapScreen.defaultPreset");
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const KeyRow& r : rows_) out.push_back(r.action ? r.action->label() : text::text(r.labelKey));
    return out;
  }
  std::string rowLine(size_t i) const {
    const KeyRow& r = rows_[i];
    if (r.kind == KeyRow::Kind::Preset) {
      const KeymapPreset* p = findKeymapPreset(keymap_.presetId());
      return collapsed(text::text("keymapScreen.preset",
                                  {{"name", presetName()}, {"description", p ? p->file.description : ""}}));
    }
    if (!r.action) return text::text(r.labelKey);
    std::string line = text::text("keymapScreen.row", {{"command", r.action->label()}, {"keys", keysOf(*r.action)}});
    if (keymap_.isOverridden(r.action->id)) line += " " + text::text("keymapScreen.changed");
    if (!r.action->rebindable) line += " " + text::text("keymapScreen.fixed");
    return line;
  }
  std::string keysOf(const ActionDef& a) const { return spokenKeys(keymap_, a, false); }
  void say(const std::string& line, bool cancel = true) {
    auto& sm = speech::speechManager();
    if (cancel) sm.cancel();
    sm.speak(line);
  }
  void speakRow(bool prefix, bool cancel) {
    std::string line = rowLine(focused_);
    const KeyRow& r = rows_[focused_];
    if (prefix && r.action && r.firstInGroup)
      line = text::text("keymapScreen.inGroup", {{"group", groupLabel(r.action->group)}, {"row", line}});
    say(line, cancel);
  }
  void moveTo(size_t to) {
    focused_ = to;
    speakRow(true, true);
  }
  void refresh() {
    if (controls_.refresh) controls_.refresh();
  }

  void activate(size_t i) {
    const KeyRow& r = rows_[i];
    focused_ = i;
    if (r.kind == KeyRow::Kind::Action) return startCapture(i, false);
    if (r.kind == KeyRow::Kind::Preset) return speakRow(false, true);
    // Buttons are told apart by their text key, so a new entry in kButtons also needs a branch
    // here or it does nothing.
    std::string b = r.labelKey;
    if (b == "keymapScreen.buttons.resetAll") {
      keymap_.reset();
      say(text::text("keymapScreen.reset.all", {{"name", presetName()}}));
      refresh();
    } else if (b == "keymapScreen.buttons.copy") {
      core::detach(copy(shared_from_this()));
    } else if (b == "keymapScreen.buttons.paste") {
      core::detach(paste(shared_from_this()));
    } else if (b == "keymapScreen.buttons.save") {
      core::detach(save(shared_from_this()));
    } else if (b == "keymapScreen.buttons.cancel") {
      cancel();
    }
  }

  void startCapture(size_t i, bool add) {
    const KeyRow& r = rows_[i];
    if (!r.action) return;
    focused_ = i;
    text::Params p{{"command", r.action->label()}, {"keys", keysOf(*r.action)}};
    if (!r.action->rebindable) return say(text::text("keymapScreen.capture.fixed", p));
    capture_ = Capture{i, add, {}, {}};
    say(text::text(add ? "keymapScreen.capture.add" : "keymapScreen.capture.replace", p));
  }

  void captureDown(const menus::ModalKeyEvent& e) {
    const KeyRow& r = rows_[capture_->row];
    if (e.key == "Escape") {
      capture_.reset();
      say(text::text("keymapScreen.capture.kept", {{"keys", keysOf(*r.action)}}));
      return;
    }
    // A modifier is not recorded yet, as it may be the start of a chord such as Ctrl+K; onKeyUp
    // records it if it is released alone.
    if (isModifierKey(e.key)) {
      capture_->pendingModifier = sideFree(e.key);
      return;
    }
    // A conflict can keep the capture open after Shift+A. Without this line, letting go of Shift
    // would then be taken as Shift pressed alone.
    capture_->pendingModifier.clear();
    Chord chord{e.key, e.ctrl, e.alt, e.shift};
    // These keys are refused when pressed bare; with a modifier, as in Ctrl+Enter, they go on to
    // record. The capture stays open for another try.
    if (chord.modifierCount() == 0 && (e.key == "Enter" || e.key == "Space" || e.key == "Escape" || e.key == "Tab")) {
      say(text::text("keymapScreen.capture.reserved",
                     {{"key", describeChord(chord, ChordForm::Spoken)}, {"keys", keysOf(*r.action)}}));
      return;
    }
    record(chord);
  }

  // Binds the chord at once when no other command holds it. Otherwise the first press just warns
  // and returns, and the same chord pressed again takes it from its owners. A different
  // conflicting chord brings a fresh warning instead of counting as the confirmation.
  void record(const Chord& chord) {
    const ActionDef& action = *rows_[capture_->row].action;
    std::string spoken = describeChord(chord, ChordForm::Spoken);
    std::vector<std::string> conflicts = keymap_.conflicts(chord, action.id);
    std::string closing;
    if (!conflicts.empty()) {
      std::vector<std::string> names;
      for (const std::string& id : conflicts)
        if (const ActionDef* a = actionById(id)) names.push_back(a->label());
      if (capture_->lastConflict != chord) {
        capture_->lastConflict = chord;
        say(text::text("keymapScreen.capture.conflict",
                       {{"key", spoken}, {"commands", text::joinList(names)}, {"keys", keysOf(action)}}));
        return;
      }
      // The whole list is checked before a chord is unbound, so meeting a fixed owner ends the
      // capture with the other owners' keys intact.
      for (const std::string& id : conflicts) {
        const ActionDef* a = actionById(id);
        if (a && !a->rebindable) {
          capture_.reset();
          say(text::text("keymapScreen.capture.belongs",
                         {{"key", spoken}, {"command", a->label()}, {"keys", keysOf(action)}}));
          return;
        }
      }
      // An owner loses this chord and keeps its others: one with F2 and Ctrl+K that loses F2 is
      // left with Ctrl+K, and one that had nothing else is bound to an empty list.
      for (const std::string& id : conflicts) {
        std::vector<Chord> kept;
        for (const Chord& c : keymap_.chords(id))
          if (c != chord) kept.push_back(c);
        keymap_.bind(id, kept);
      }
      closing += " " + text::text("keymapScreen.capture.taken", {{"commands", text::joinList(names)}});
    }
    std::vector<Chord> chords;
    // Replacing starts from an empty list, adding from the present chords, so the new chord comes
    // last.
    if (capture_->add) chords = keymap_.chords(action.id);
    chords.push_back(chord);
    keymap_.bind(action.id, chords);
    if (isBrowserReserved(chord)) closing += " " + text::text("keymapScreen.capture.browserWarning", {{"key", spoken}});
    capture_.reset();
    // keysOf reads the keymap again, so this has to follow bind to speak the new keys.
    say(text::text("keymapScreen.row", {{"command", action.label()}, {"keys", keysOf(action)}}) + closing);
    refresh();
  }

  // The row must have an action, which onKey tests before calling. A command with no override is
  // just reported, without a refresh.
  void resetRow(size_t i) {
    const ActionDef& a = *rows_[i].action;
    if (!keymap_.isOverridden(a.id)) {
      say(text::text("keymapScreen.reset.already", {{"command", a.label()}, {"keys", keysOf(a)}}));
      return;
    }
    keymap_.reset(a.id);
    say(text::text("keymapScreen.reset.done", {{"command", a.label()}, {"keys", keysOf(a)}}));
    refresh();
  }

  void cyclePreset(int step) {
    const auto& presets = keymapPresets();
    if (presets.empty()) return;
    presetIndex_ = stepRow(presetIndex_, presets.size(), step);
    keymap_.usePreset(&presets[presetIndex_]);
    // The modal's previous and next items can call this while another row has focus, so focus is
    // brought to the preset row before it is spoken.
    for (size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].kind == KeyRow::Kind::Preset) focused_ = i;
    speakRow(false, true);
    refresh();
  }

  // The coroutine keeps its own copy of the shared pointer, so the screen outlives the wait even
  // if the modal lets go of it meanwhile. paste, save and cancelled work the same way.
  static core::Task<void> copy(std::shared_ptr<KeymapScreen> self) {
    nlohmann::ordered_json layout = self->keymap_.toJSON();
    bool ok = false;
    if (self->clipboard_.write) {
      core::Task<bool> writing = self->clipboard_.write(layout.dump(2));
      ok = co_await writing;
    }
    size_t count = self->keymap_.overrides().size();
    if (!ok) {
      self->say(text::text("keymapScreen.clipboard.copyFailed"));
    } else if (count == 0) {
      self->say(text::text("keymapScreen.clipboard.copiedNone"));
    } else {
      self->say(text::text("keymapScreen.clipboard.copied", {{"count", static_cast<int64_t>(count)}}));
    }
  }

  static core::Task<void> paste(std::shared_ptr<KeymapScreen> self) {
    std::optional<std::string> pasted;
    if (self->clipboard_.read) {
      core::Task<std::optional<std::string>> reading = self->clipboard_.read();
      pasted = co_await reading;
    }
    if (!pasted) {
      self->say(text::text("keymapScreen.clipboard.readFailed"));
      co_return;
    }
    // With exceptions turned off, bad text parses to a discarded value. The shape is tested before
    // setOverrides, so text that is no layout leaves the keymap alone.
    nlohmann::ordered_json value = nlohmann::ordered_json::parse(*pasted, nullptr, false);
    if (value.is_discarded() || !value.is_object() || !value.contains("bindings") || !value["bindings"].is_object()) {
      self->say(text::text("keymapScreen.clipboard.notLayout"));
      co_return;
    }
    self->keymap_.setOverrides(value["bindings"]);
    size_t count = self->keymap_.overrides().size();
    self->say(count == 0 ? text::text("keymapScreen.clipboard.pastedNone")
                         : text::text("keymapScreen.clipboard.pasted", {{"count", static_cast<int64_t>(count)}}));
    self->refresh();
  }

  static core::Task<void> save(std::shared_ptr<KeymapScreen> self) {
    // Starting from the stored object lets members other than preset and overrides survive the
    // save; if there is no such object, a fresh one is used.
    nlohmann::ordered_json record = self->prefs_.record().contains("keymap") && self->prefs_.record()["keymap"].is_object()
                                        ? self->prefs_.record()["keymap"]
                                        : nlohmann::ordered_json::object();
    record["preset"] = self->keymap_.presetId();
    record["overrides"] = self->keymap_.overrides();
    self->prefs_.set("keymap", record);
    saves::savePreferences(self->prefs_);
    auto& sm = speech::speechManager();
    sm.cancel();
    // Waits for the message, so that closing does not come in the middle of it.
    co_await sm.speakAndWait(text::text("keymapScreen.saved"));
    auto closeNow = self->close_;
    closeNow(true);
  }

  // The keymap is put back at once, preset first and then its overrides; the modal closes after
  // the farewell has been spoken.
  void cancel() {
    keymap_.usePreset(snapshotPreset_, false);
    keymap_.setOverrides(snapshotOverrides_);
    core::detach(cancelled(shared_from_this()));
  }
  static core::Task<void> cancelled(std::shared_ptr<KeymapScreen> self) {
    speech::SpeakOptions interrupting;
    interrupting.interrupt = true;
    co_await speech::speechManager().speakAndWait(text::text("keymapScreen.cancelled"), interrupting);
    auto closeNow = self->close_;
    closeNow(false);
  }

  Keymap& keymap_;
  saves::Preferences& prefs_;
  KeymapClipboard clipboard_;
  std::function<void(bool)> close_;
  menus::ModalControls controls_;
  std::vector<KeyRow> rows_;
  std::vector<size_t> rowOfItem_;
  size_t focused_ = 0;
  size_t presetIndex_ = 0;
  std::optional<Capture> capture_;
  // Null when no preset matched the id at opening. Otherwise a bare pointer, so the preset must
  // stay in place for as long as cancel can be called.
  const KeymapPreset* snapshotPreset_ = nullptr;
  nlohmann::ordered_json snapshotOverrides_;
  std::function<void()> resumeHistory_;
};

}  // namespace

KeymapClipboard hostClipboard() {
  return {[](std::string text) { return saves::copyText(std::move(text)); }, [] { return saves::pasteText(); }};
}

// The factory and the screen hold keymap and preferences by reference, so the caller must keep
// both alive until the task is done.
core::Task<bool> openKeymapScreen(Keymap& keymap, saves::Preferences& preferences, KeymapClipboard clipboard) {
  // Named, not a temporary of the awaited expression (see the lint on awaiters).
  std::function<std::shared_ptr<menus::ViewController>(std::function<void(bool)>, menus::ModalControls)> factory =
      [&keymap, &preferences, clipboard](std::function<void(bool)> close, menus::ModalControls controls) {
        auto screen = std::make_shared<KeymapScreen>(keymap, preferences, clipboard, std::move(close),
                                                     std::move(controls));
        screen->open();
        return screen;
      };
  core::Task<bool> shown = menus::openModal<bool>(std::move(factory), false);
  bool saved = co_await shown;
  co_return saved;
}

}  // namespace input
