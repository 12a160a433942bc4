/*
 * Presents the keymap's actions and their keys as a spoken list in a modal, ending in a row that
 * leaves it. One object is both the modal's controller, which handles keys, and its view, which
 * supplies rows and accepts a focus index; both sides work on rows_ and focused_, so they share
 * one position. openKeyList creates the screen in a factory, opens it there and waits for the
 * modal to finish. The history pause begun in the constructor lasts until onClose.
 */
#include "input/key_list_screen.h"

#include <cctype>
#include <memory>

#include "input/keymap_rows.h"
#include "menus/modal_stack.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace input {
namespace {

class KeyListScreen : public menus::ViewController,
                      public menus::ModalView,
                      public std::enable_shared_from_this<KeyListScreen> {
 public:
  KeyListScreen(const Keymap& keymap, KeyListOptions options, std::function<void(bool)> close)
      : keymap_(keymap), options_(std::move(options)), close_(std::move(close)) {
    rows_ = actionRows(keymap);
    // The Back row gets a group number of its own: after a last group of 5 it is 6, and with no
    // actions it is 0. Since this row is added in every case, rows_ is never empty and focused_
    // has a row to point at.
    int backGroup = rows_.empty() ? 0 : rows_.back().group + 1;
    rows_.push_back({KeyRow::Kind::Back, nullptr,
                     options_.fromGame ? "keymapScreen.list.backToGame" : "keymapScreen.list.backToPreferences",
                     true, backGroup});
    resumeHistory_ = speech::speechManager().pauseHistory();
  }

  void open() {
    auto& sm = speech::speechManager();
    sm.cancel();
    sm.speak(keymap_.hasOverrides()
                 ? text::text("keymapScreen.list.openedChanged", {{"layout", keymap_.presetName()}})
                 : text::text("keymapScreen.list.opened", {{"layout", keymap_.presetName()}}));
    focused_ = 0;
    // If no action belongs to the requested group, the focus stays on the first row.
    if (options_.startGroup)
      for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].action && rows_[i].action->group == *options_.startGroup) {
          focused_ = i;
          break;
        }
    // Spoken without cancelling, which would cut off the opening line above.
    speakRow(true, false);
  }

  size_t focused() const { return focused_; }

  // ViewController
  void onKey(menus::ModalKeyEvent& e) override {
    // Closing lets the modal go of this screen: it stays alive to the end.
    auto keep = shared_from_this();
    // Runs for every key, also those the screen has no use for.
    e.preventDefault();
    const std::string& k = e.key;
    auto& sm = speech::speechManager();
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
    if (k == "Space" || k == "Enter") {
      // Leaving by the Back row lets current speech go on, while Escape and OemOpenBrackets
      // silence it. On an action row, Space and Enter just read the row again.
      if (rows_[focused_].kind == KeyRow::Kind::Back) return close(false);
      return speakRow(false, true);
    }
    if (k == "Escape" || k == "OemOpenBrackets") return close(true);
    if (k == "F1") {
      sm.cancel();
      sm.speak(text::text("keymapScreen.list.help"));
      return;
    }
    if (!e.ctrl && !e.alt) {
      std::string letter = jumpLetter(k);
      if (!letter.empty()) {
        size_t to = letterJump(labels(), focused_, letter);
        // When the jump finds no other row, nothing is spoken and current speech is not
        // interrupted.
        if (to != focused_) {
          focused_ = to;
          speakRow(false, true);
        }
      }
    }
  }
  void onClose() override {
    if (resumeHistory_) resumeHistory_();
    // Cleared so that a second onClose does not resume the history twice.
    resumeHistory_ = nullptr;
  }
  menus::ModalView* view() override { return this; }

  // ModalView
  std::string title() override { return text::text("keymapScreen.list.title"); }
  std::optional<std::string> description() override { return text::text("keymapScreen.list.description"); }
  // The first rows_.size() entries match rows_ index for index, which selectedIndex and focus
  // depend on. Further entries, such as the silence button, must come after them.
  std::vector<menus::ModalRow> items() override {
    std::vector<menus::ModalRow> out;
    for (size_t i = 0; i < rows_.size(); ++i) {
      const KeyRow& r = rows_[i];
      if (r.action) {
        out.push_back({text::text("keymapScreen.items.command", {{"group", groupLabel(r.action->group)},
                                                                 {"command", r.action->label()},
                                                                 {"keys", legendKeys(keymap_, *r.action, true)}}),
                       false, [this, i] {
                         focused_ = i;
                         speakRow(false, true);
                       }});
      } else {
        out.push_back({text::text(r.labelKey), false, [this] { close(false); }});
      }
    }
    out.push_back({text::text("keymapScreen.buttons.silence"), false, [] { speech::speechManager().cancel(); }});
    return out;
  }
  std::optional<int32_t> selectedIndex() override { return static_cast<int32_t>(focused_); }
  void focus(int32_t index) override {
    // Also turns away the silence button, whose index equals rows_.size().
    if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
    focused_ = static_cast<size_t>(index);
    // The focus moves in either case; the row is spoken here just when the speech is self-voiced.
    if (speech::speechManager().selfVoiced()) speakRow(false, true);
  }

 private:
  // Reduces a key name to the character to jump by: "A" stays "A", "D7" and "NumPad7" both give
  // "7", and names such as "Home" give an empty string, meaning no jump.
  static std::string jumpLetter(const std::string& key) {
    if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return key;
    if (key.size() == 2 && key[0] == 'D' && std::isdigit(static_cast<unsigned char>(key[1]))) return key.substr(1);
    if (key.size() == 7 && key.rfind("NumPad", 0) == 0 && std::isdigit(static_cast<unsigned char>(key[6])))
      return key.substr(6);
    return "";
  }
  std::vector<std::string> labels() const {
    std::vector<std::string> out;
    for (const KeyRow& r : rows_) out.push_back(r.action ? r.action->label() : text::text(r.labelKey));
    return out;
  }
  std::string rowLine(size_t i) const {
    const KeyRow& r = rows_[i];
    if (!r.action) return text::text(r.labelKey);
    return text::text("keymapScreen.row",
                      {{"command", r.action->label()}, {"keys", spokenKeys(keymap_, *r.action, true)}});
  }
  // prefix asks for the group's name, which is added just on the first row of a group, so moving
  // within a group does not repeat it. cancel drops earlier speech, so quick moves do not queue
  // up.
  void speakRow(bool prefix, bool cancel) {
    auto& sm = speech::speechManager();
    if (cancel) sm.cancel();
    std::string line = rowLine(focused_);
    const KeyRow& r = rows_[focused_];
    if (prefix && r.action && r.firstInGroup)
      line = text::text("keymapScreen.inGroup", {{"group", groupLabel(r.action->group)}, {"row", line}});
    sm.speak(line);
  }
  void moveTo(size_t to) {
    focused_ = to;
    speakRow(true, true);
  }
  void close(bool silence) {
    auto keep = shared_from_this();
    if (silence) speech::speechManager().cancel();
    // Called through a local copy, because closing may release the screen and with it close_ while
    // the call is still running. The keep pointer above guards the screen itself in the same way.
    auto closeNow = close_;
    closeNow(true);
  }

  // Held by reference and read whenever a row is built or spoken, so the keymap must outlive the
  // screen.
  const Keymap& keymap_;
  KeyListOptions options_;
  std::function<void(bool)> close_;
  std::vector<KeyRow> rows_;
  size_t focused_ = 0;
  std::function<void()> resumeHistory_;
};

}  // namespace

// The caller must keep keymap alive until the task finishes; options is copied into the factory.
core::Task<void> openKeyList(const Keymap& keymap, KeyListOptions options) {
  // Named, not a temporary of the awaited expression (see the lint on awaiters).
  std::function<std::shared_ptr<menus::ViewController>(std::function<void(bool)>, menus::ModalControls)> factory =
      [&keymap, options](std::function<void(bool)> close, menus::ModalControls) {
        // The screen must be owned by a shared_ptr, since onKey and close call shared_from_this.
        auto screen = std::make_shared<KeyListScreen>(keymap, options, std::move(close));
        screen->open();
        return screen;
      };
  core::Task<bool> shown = menus::openModal<bool>(std::move(factory), false);
  // The result is dropped: the task tells its caller when the list has closed, not how.
  co_await shown;
}

}  // namespace input
