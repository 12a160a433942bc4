/*
 * Runs the settings screen, a modal with a main page and three sub-pages that speaks and previews
 * the settings. The screen copies the current settings into working fields, and both keys and rows
 * end in adjust() or activate(). Volumes, speech values and voices take effect and enter the
 * record at once, while language, engine, autosave and toggled flags wait for save(). cancel()
 * puts back the record copied at construction. Both endings speak a last line and then call
 * close_, which gives the awaiting caller true for saved and false for cancelled.
 */
#include "game/preferences_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "audio/ambience.h"
#include "audio/cue_instance.h"
#include "audio/music_player.h"
#include "audio/sound_engine.h"
#include "core/numbers.h"
#include "input/gamepad_survey.h"
#include "input/pad_descriptions.h"
#include "input/raw_watcher.h"
#include "menus/modal_stack.h"
#include "saves/host_flags.h"
#include "saves/view_flags.h"
#include "speech/speech_manager.h"
#include "text/languages.h"
#include "text/text.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
// Parallel to kWindIds, winds_ and windWasPlaying_: index 2 is the east in all of them, so the
// order must change everywhere or nowhere.
constexpr audio::Side kSides[] = {audio::Side::North, audio::Side::South, audio::Side::East, audio::Side::West};
constexpr const char* kWindIds[] = {"northWind", "southWind", "eastWind", "westWind"};

// Removes one final full stop, because the value is placed inside a longer row text.
std::string withoutFullStop(std::string s) {
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string number(double v) { return core::formatNumber(v); }

// A step of +/-n, or to an end.
struct Adjust {
  // Read only when to is Step; Min and Max ignore it.
  int step = 0;
  enum class To { Step, Min, Max } to = To::Step;
};

// For sliders, which stop at their ends: 8 with a step of 5 in the range 0 to 10 gives 10.
int slid(int value, int min, int max, const Adjust& a) {
  if (a.to == Adjust::To::Min) return min;
  if (a.to == Adjust::To::Max) return max;
  return std::clamp(value + a.step, min, max);
}

// For lists, which wrap round: entry 0 of 11 with a step of -1 gives 10. The second "+ count" is
// needed because % keeps the sign of a negative number in C++. An empty list leaves the value as
// it is.
int chosen(int value, int count, const Adjust& a) {
  if (count <= 0) return value;
  if (a.to == Adjust::To::Min) return 0;
  if (a.to == Adjust::To::Max) return count - 1;
  return ((value + a.step) % count + count) % count;
}

}  // namespace

// Writes the defaults into the record and also into the live speech settings, sound engine and
// music player. It does not call savePreferences(), so the caller decides whether the defaults are
// kept.
void setDefaultValues(saves::Preferences& p) {
  audio::MusicPlayer& music = audio::musicPlayer();
  // The player's offset drops by the record's old one before the record's is cleared.
  music.setLevel(std::max(0.0, music.volume() - p.backgroundMusic()));
  // Loop volumes are recorded on a scale of 0 to 100 while the sliders run from 0 to 10, so 81
  // shows as 8.
  for (const char* field : {"doors", "northWind", "southWind", "eastWind", "westWind"}) p.set(field, 81);
  p.set("synthRate", 2);
  p.set("synthPitch", 0);
  p.set("synthVolume", 100);
  p.set("sounds", 80.65);
  // This is an offset from the track's own volume, not a level: 0 plays the track as it is.
  p.set("backgroundMusic", 0);
  p.set("language", "English");
  p.set("tutorialPrompts", true);
  p.set("speakMode", saves::platformDefaultSpeakMode());
  p.set("speakModeChosen", false);
  p.set("screenReaderWait", 1);
  p.set("autoSaveRate", 2);
  speech::SpeechSettings& s = speech::speechManager().settings;
  s.volume = 100;
  s.rate = 2;
  s.pitch = 0;
  s.screenReaderWait = 1;
  audio::soundEngine().setGlobalVolume(80.65);
  music.refreshVolume();
}

// Has to be owned by a shared_ptr, since onKey() and activate() call shared_from_this() to keep
// the screen alive through closing and through its coroutines.
class PreferencesScreen : public menus::ViewController,
                          public menus::ModalView,
                          public std::enable_shared_from_this<PreferencesScreen> {
 public:
  PreferencesScreen(audio::Ambience* cues, saves::Preferences& pref, bool loaded, PreferencesHooks hooks,
                    std::function<void(bool)> close, menus::ModalControls controls)
      : cues_(cues), pref_(pref), hooks_(std::move(hooks)), close_(std::move(close)), controls_(std::move(controls)) {
    // Copied before the defaults can be applied, so cancel() returns to what the caller handed in
    // even when nothing had been loaded.
    before_ = pref.record();
    if (!loaded) setDefaultValues(pref_);
    if (cues_) {
      for (size_t i = 0; i < 4; ++i) {
        // Noted before the pause below, so that onClose() resumes only the loops that were playing
        // when the screen opened.
        windWasPlaying_[i] = cues_->wind(kSides[i]) && cues_->wind(kSides[i])->isPlaying();
        if (cues_->wind(kSides[i])) cues_->wind(kSides[i])->pause();
      }
      // The north door stands for all four doors in the preview; a volume change still goes to
      // every side.
      doorWasPlaying_ = cues_->door(audio::Side::North) && cues_->door(audio::Side::North)->isPlaying();
      if (cues_->door(audio::Side::North)) cues_->door(audio::Side::North)->pause();
    }
    // The names must be there before takeWorkingValues(), which looks up the recorded language
    // among them.
    languages_ = text::languageNames();
    readVoices();
    takeWorkingValues();
    // Returns the function that lets the speech history run again; onClose() calls it.
    resumeHistory_ = speech::speechManager().pauseHistory();
  }

  // Starts on the main page with its first control focused, so focused_ is a valid index before
  // the first key arrives.
  void show() {
    auto& sm = speech::speechManager();
    sm.cancel();
    sm.speak(text::text("prefs.title"));
    if (saves::isTouchPlay()) sm.speak(text::text("prefs.touchHelp"));
    page_ = "main";
    focused_ = 0;
    focusSpeech();
  }

  // ----------------------------------------------------------- keys
  void onKey(menus::ModalKeyEvent& e) override {
    // Closing lets the modal go of this screen: it stays alive to the end.
    auto keep = shared_from_this();
    // Applies to every key, including those that do nothing here.
    e.preventDefault();
    const std::string& k = e.key;
    // During the controller test no key reaches the controls. Pad keys are ignored, so pressing
    // pad buttons cannot end the test; only these three keyboard keys end it.
    if (padTest_) {
      if (k.rfind("Pad:", 0) == 0) return;
      if (k == "Escape" || k == "Space" || k == "OemOpenBrackets") endPadTest(true);
      return;
    }
    // Asked for afresh at each key, because the gameplay page changes its length with the view
    // flag.
    auto ids = pageControls();
    if (k == "Right" || (k == "Tab" && !e.shift)) return moveFocus(1, ids.size());
    if (k == "Left" || (k == "Tab" && e.shift)) return moveFocus(-1, ids.size());
    // Escape goes back from a sub-page, but on the main page it saves and closes; abandoning the
    // changes takes the cancel control.
    if (k == "Escape" || k == "OemOpenBrackets") {
      if (page_ != "main") return back();
      core::detach(save(shared_from_this()));
      return;
    }
    if (k == "Enter" || k == "Space") return activate(ids[focused_]);
    if (k == "Up") return adjust(ids[focused_], {1});
    if (k == "Down") return adjust(ids[focused_], {-1});
    if (k == "PageUp") return adjust(ids[focused_], {5});
    if (k == "PageDown") return adjust(ids[focused_], {-5});
    // The step of 0 is a filler, as To::Min alone decides the result.
    if (k == "Home") return adjust(ids[focused_], {0, Adjust::To::Min});
    if (k == "End") return adjust(ids[focused_], {0, Adjust::To::Max});
    if (k == "LeftControl" || k == "RightControl") {
      speech::speechManager().skipCurrent();
      return;
    }
    // Held with Control or Alt, a letter is not taken as a jump.
    if (!e.ctrl && !e.alt) {
      std::string letter;
      // The cast matters: std::isalnum has undefined behaviour for a negative char.
      if (k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]))) letter = k;
      // Digit keys arrive as a D and the digit, so "D5" becomes "5", while a lone "D" is the
      // letter.
      if (k.size() == 2 && k[0] == 'D' && std::isdigit(static_cast<unsigned char>(k[1]))) letter = k.substr(1);
      if (!letter.empty()) letterJump(ids[focused_], letter);
    }
  }
  bool capturing() override { return padTest_; }
  menus::ModalArrows arrows() override { return menus::ModalArrows::Settings; }
  void onClose() override {
    // Ends a running controller test silently, so its watcher does not stay registered after the
    // screen closes.
    endPadTest(false);
    if (cues_) {
      for (size_t i = 0; i < 4; ++i)
        if (windWasPlaying_[i] && cues_->wind(kSides[i])) cues_->wind(kSides[i])->resume();
      if (doorWasPlaying_ && cues_->door(audio::Side::North)) cues_->door(audio::Side::North)->resume();
    }
    if (resumeHistory_) resumeHistory_();
    // Cleared so that a second onClose() would not resume the history again.
    resumeHistory_ = nullptr;
  }
  menus::ModalView* view() override { return this; }

  // ----------------------------------------------------------- view
  std::string title() override { return text::text("prefs.title"); }
  std::optional<std::string> description() override { return text::text("prefs.description"); }
  // Builds the rows for the current page. Off touch, an adjustable control with a value gives a
  // decrease row and an increase row; on touch it gives one row that shows the value and has no
  // action. Other controls give one row that activates them.
  std::vector<menus::ModalRow> items() override {
    // Voices may not have been available at construction, so an empty list is asked for again
    // whenever the rows are built.
    if (voiceLanguages_.empty()) readVoices();
    std::vector<menus::ModalRow> out;
    auto ids = pageControls();
    bool paired = !saves::isTouchPlay();
    for (size_t i = 0; i < ids.size(); ++i) {
      const std::string& id = ids[i];
      auto [label, value, disabled] = rowOf(id);
      if (value && isAdjustable(id)) {
        text::Params p{{"label", label}, {"value", withoutFullStop(*value)}};
        if (paired) {
          // i and id are captured by value, because the ids vector is gone by the time the row is
          // pressed.
          out.push_back({text::text("prefs.items.decrease", p), disabled, [this, i, id] { button(i, id, -1); }});
          out.push_back({text::text("prefs.items.increase", p), disabled, [this, i, id] { button(i, id, 1); }});
        } else {
          out.push_back({text::text("prefs.items.value", p), disabled, [] {}});
        }
      } else if (value) {
        out.push_back({text::text("prefs.items.value", {{"label", label}, {"value", withoutFullStop(*value)}}),
                       disabled, [this, i, id] {
                         focused_ = i;
                         activate(id);
                       }});
      } else {
        out.push_back({label, disabled, [this, i, id] {
                         focused_ = i;
                         activate(id);
                       }});
      }
    }
    if (page_ == "main")
      out.push_back({text::text("prefs.items.silence"), false, [] { speech::speechManager().cancel(); }});
    return out;
  }
  std::optional<int32_t> selectedIndex() override { return itemIndexOf(focused_); }
  // Turns a row index into a control by adding up row widths. Off touch on the sound page, rows 0
  // and 1 belong to the music, 2 and 3 to the north wind, and row 14 is back. An index past the
  // end changes nothing.
  void focus(int32_t index) override {
    auto ids = pageControls();
    int32_t at = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
      int32_t width = isAdjustable(ids[i]) && !saves::isTouchPlay() ? 2 : 1;
      if (index >= at && index < at + width) {
        focused_ = i;
        // Without self-voicing the focus moves silently, and the music and wind previews in
        // focusSpeech() do not run either.
        if (speech::speechManager().selfVoiced()) focusSpeech();
        return;
      }
      at += width;
    }
  }

  // For tests: the page, the focused control and the working values.
  const std::string& page() const { return page_; }
  std::string focusedControl() { return pageControls()[focused_]; }
  int musicLevel() const { return backgroundMusic_; }
  // The single source of a page's order: keys, rows and speech all index into this list. Each page
  // has at least one control, which moveFocus() relies on when it divides by the count. An unknown
  // page name gives the main page.
  std::vector<std::string> pageControls() const {
    if (page_ == "sound")
      return {"backgroundMusic", "northWind", "southWind", "eastWind", "westWind", "doors", "sounds", "back"};
    if (page_ == "speech")
      return {"engine", "screenReaderWait", "synthVolume", "synthRate", "synthPitch", "voiceLanguage", "voice",
              "sample", "back"};
    if (page_ == "gameplay") {
      std::vector<std::string> ids{"language", "autoSave", "tutorialPrompts", "dungeonView"};
      // Comes after dungeonView, so switching the view on or off leaves the index of the focused
      // dungeonView control unchanged.
      if (device_.view) ids.push_back("firstPerson");
      if (saves::isMobile()) ids.push_back("scrollSwipes");
      ids.push_back("back");
      return ids;
    }
    return {"soundMenu", "speechMenu", "gameplayMenu", "keyList", "changeKeys", "setUpController", "testController",
            "reset", "save", "cancel"};
  }

 private:
  // ----------------------------------------------------------- state
  void readVoices() {
    // Reads the voices again and finds the recorded one by name. With no match both indexes stay
    // 0, the first voice of the first language; if a name occurs twice, the last one found wins.
    voiceLanguages_ = speech::speechManager().voiceLanguages();
    voiceLanguageIndex_ = 0;
    voiceIndex_ = 0;
    auto chosenVoice = pref_.selectedVoice();
    for (size_t l = 0; l < voiceLanguages_.size(); ++l)
      for (size_t v = 0; v < voiceLanguages_[l].voices.size(); ++v)
        if (chosenVoice && voiceLanguages_[l].voices[v].name == *chosenVoice) {
          voiceLanguageIndex_ = static_cast<int>(l);
          voiceIndex_ = static_cast<int>(v);
        }
  }
  // The live loop's volume is preferred; the recorded one serves when there is no such loop.
  double loopVolume(const std::shared_ptr<audio::CueInstance>& loop, double recorded) const {
    return loop ? loop->getVolume() : recorded;
  }
  // Loads the working fields from the live settings and the record. It runs at construction and
  // again after a reset, and unsaved choices held only in these fields are overwritten.
  void takeWorkingValues() {
    // The player's volume is a fraction, so 0.7 becomes slider level 7.
    backgroundMusic_ = static_cast<int>(std::lround(audio::musicPlayer().volume() * 10));
    const speech::SpeechSettings& s = speech::speechManager().settings;
    // Rounds down, so a volume of 95 gives 9 and is written back as 90 on saving.
    synthSlider_ = static_cast<int>(std::floor(s.volume / 10));
    const double recorded[] = {pref_.northWind(), pref_.southWind(), pref_.eastWind(), pref_.westWind()};
    for (size_t i = 0; i < 4; ++i) winds_[i] = loopVolume(cues_ ? cues_->wind(kSides[i]) : nullptr, recorded[i]);
    doorVolume_ = loopVolume(cues_ ? cues_->door(audio::Side::North) : nullptr, pref_.doors());
    // The fraction is dropped: 80.65 becomes 80.
    soundsVolume_ = std::floor(audio::soundEngine().getGlobalVolume());
    synthRate_ = static_cast<int>(std::lround(s.rate));
    synthPitch_ = static_cast<int>(std::lround(s.pitch));
    screenReaderWait_ = static_cast<int>(std::lround(s.screenReaderWait));
    // A recorded language that is not in the list falls back to the first entry.
    languageIndex_ = 0;
    for (size_t i = 0; i < languages_.size(); ++i)
      if (languages_[i] == pref_.language()) languageIndex_ = static_cast<int>(i);
    tutorialPrompts_ = pref_.tutorialPrompts();
    engineIndex_ = speech::speechModeName(s.mode) == "screenreader" ? 1 : 0;
    // The control has eleven entries, 0 for off and 1 to 10, so a recorded value outside them is
    // brought to the nearest end.
    autoSaveIndex_ = std::clamp(static_cast<int>(pref_.autoSaveRate()), 0, 10);
    device_ = saves::viewFlags();
  }

  // ----------------------------------------------------------- speech
  void say(const std::string& line, bool interrupt = false) {
    speech::SpeakOptions o;
    o.interrupt = interrupt;
    speech::speechManager().speak(line, o);
  }
  void pauseMusic() { audio::musicPlayer().pause(); }
  void pauseWinds() {
    // The screen may be opened without an ambience, and a single loop may be missing; both are
    // checked before use.
    if (!cues_) return;
    for (audio::Side s : kSides)
      if (cues_->wind(s)) cues_->wind(s)->pause();
    if (cues_->door(audio::Side::North)) cues_->door(audio::Side::North)->pause();
  }
  // Resumes only loops that are paused, so one that is already playing is left alone. The door is
  // not included.
  void playWinds() {
    if (!cues_) return;
    for (audio::Side s : kSides)
      if (cues_->wind(s) && cues_->wind(s)->isPaused()) cues_->wind(s)->resume();
  }
  std::string engineLabel(int i) const {
    return text::text(i == 1 ? "prefs.speech.engines.screenReader" : "prefs.speech.engines.synth");
  }
  std::string waitText() const {
    return screenReaderWait_ == 0 ? text::text("prefs.speech.noWait")
                                  : text::text("prefs.speech.waitMultiplier", {{"wait", screenReaderWait_}});
  }
  std::string autoSaveText() const {
    return autoSaveIndex_ == 0 ? text::text("prefs.gameplay.autoSaveOff")
                               : text::text("prefs.gameplay.autoSaveAfter", {{"count", autoSaveIndex_}});
  }
  // Points into the working fields, so activate() can flip a flag through the same lookup that the
  // labels use. Null means the id is not an on/off control, which the callers use as a test.
  bool* flagOf(const std::string& id) {
    if (id == "tutorialPrompts") return &tutorialPrompts_;
    if (id == "dungeonView") return &device_.view;
    if (id == "firstPerson") return &device_.firstPerson;
    if (id == "scrollSwipes") return &device_.scrollSwipes;
    return nullptr;
  }
  std::string yesNo(bool on) const { return text::text(on ? "prefs.yes" : "prefs.no"); }
  // Null when no voices are installed. The index is valid otherwise, as readVoices() resets it
  // together with the list.
  const speech::VoiceLanguage* voiceLanguage() const {
    return voiceLanguages_.empty() ? nullptr : &voiceLanguages_[voiceLanguageIndex_];
  }
  std::string voiceName() const {
    const auto* l = voiceLanguage();
    return l && !l->voices.empty() ? l->voices[voiceIndex_].name : text::text("prefs.speech.noVoice");
  }
  // Gives the index shared by kWindIds, kSides and winds_, or -1 when the id is not a wind.
  int windIndex(const std::string& id) const {
    for (int i = 0; i < 4; ++i)
      if (id == kWindIds[i]) return i;
    return -1;
  }

  // Announces the focused control and switches the background sound to suit it: the music plays on
  // the music control, the winds on the wind controls and the doors. Earlier speech is cancelled
  // once at the top, and the lines that follow are queued, so a name and its value are both heard.
  void focusSpeech() {
    std::string id = pageControls()[focused_];
    speech::speechManager().cancel();
    static const std::vector<std::pair<const char*, const char*>> kPlain = {
        {"soundMenu", "prefs.main.sound"},          {"speechMenu", "prefs.main.speech"},
        {"gameplayMenu", "prefs.main.gameplay"},    {"keyList", "prefs.main.keyList"},
        {"changeKeys", "prefs.main.changeKeys"},    {"setUpController", "prefs.main.setUpController"},
        {"testController", "prefs.main.testController"}, {"reset", "prefs.main.reset"},
        {"save", "prefs.main.save"},                {"cancel", "prefs.main.cancel"}};
    for (const auto& [cid, key] : kPlain)
      if (id == cid) {
        // The three page links leave the music and winds as they are; the other main controls
        // silence them.
        if (id != "soundMenu" && id != "speechMenu" && id != "gameplayMenu") {
          pauseMusic();
          pauseWinds();
        }
        return say(text::text(key));
      }
    if (id == "back") {
      pauseMusic();
      pauseWinds();
      return say(text::text("prefs.main.back"));
    }
    if (id == "backgroundMusic") {
      pauseWinds();
      say(text::text("prefs.sound.music"));
      audio::musicPlayer().resume();
      return;
    }
    if (int w = windIndex(id); w >= 0) {
      pauseMusic();
      // All four winds are resumed for any one of them, so a side is judged against the others.
      playWinds();
      return say(text::text(std::string("prefs.sound.") + kWindIds[w]));
    }
    if (id == "doors") {
      pauseMusic();
      playWinds();
      if (cues_ && cues_->door(audio::Side::North)) cues_->door(audio::Side::North)->resume();
      return say(text::text("prefs.sound.doors"));
    }
    if (id == "sounds") {
      pauseMusic();
      pauseWinds();
      return say(text::text("prefs.sound.sounds"));
    }
    if (id == "synthVolume") {
      pauseWinds();
      return say(text::text("prefs.speech.volume"));
    }
    // Every control still to come is a speech or gameplay setting, heard without music or wind
    // behind it.
    pauseMusic();
    pauseWinds();
    if (id == "synthRate") return say(text::text("prefs.speech.rate"));
    if (id == "synthPitch") return say(text::text("prefs.speech.pitch"));
    if (id == "voiceLanguage") {
      // The list may have changed since the screen opened. A voice picked here is found again
      // because choosing it records its name at once.
      readVoices();
      say(text::text("prefs.speech.voiceLanguage", {{"count", static_cast<int64_t>(voiceLanguages_.size())}}));
      if (const auto* l = voiceLanguage()) {
        say(text::text("prefs.speech.voiceLanguageSelected",
                       {{"language", l->label}, {"count", static_cast<int64_t>(l->voices.size())}}));
      } else {
        say(text::text("prefs.speech.noVoicesInstalled"));
      }
      return;
    }
    if (id == "voice") {
      readVoices();
      if (const auto* l = voiceLanguage()) {
        say(text::text("prefs.speech.voice", {{"count", static_cast<int64_t>(l->voices.size())}, {"language", l->label}}));
      } else {
        say(text::text("prefs.speech.voiceNoneInstalled"));
      }
      return say(text::text("prefs.selected", {{"choice", voiceName()}}));
    }
    if (id == "sample") return say(text::text("prefs.speech.sample"));
    if (id == "language") {
      say(text::text("prefs.gameplay.language"));
      return say(text::text("prefs.selected", {{"choice", languages_.empty() ? "" : languages_[languageIndex_]}}));
    }
    if (id == "engine") {
      say(text::text("prefs.speech.engine"));
      return say(text::text("prefs.selected", {{"choice", engineLabel(engineIndex_)}}));
    }
    if (id == "screenReaderWait") {
      say(text::text("prefs.speech.screenReaderWait"));
      return say(waitText());
    }
    if (id == "autoSave") {
      say(text::text("prefs.gameplay.autoSave"));
      return say(autoSaveText());
    }
    if (bool* flag = flagOf(id)) {
      say(text::text("prefs.gameplay." + id));
      say(yesNo(*flag));
    }
  }

  // ----------------------------------------------------------- acting
  void moveFocus(int step, size_t count) {
    // Adding the count before % keeps the sum from going negative: from control 0 of 10, a step of
    // -1 gives 9. The casts to a signed type are needed for the same reason.
    focused_ = static_cast<size_t>((static_cast<long>(focused_) + step + static_cast<long>(count)) %
                                   static_cast<long>(count));
    focusSpeech();
  }
  void openPage(const std::string& name) {
    // Only main-page controls open a page, so this remembers the link that back() returns to.
    mainFocused_ = focused_;
    page_ = name;
    focused_ = 0;
    refresh();
    focusSpeech();
  }
  void back() {
    page_ = "main";
    // Valid because the main page's list has a fixed length.
    focused_ = mainFocused_;
    refresh();
    focusSpeech();
  }
  void refresh() {
    if (controls_.refresh) controls_.refresh();
  }
  // Takes the focus along, so a key pressed after the row's button acts on the same control.
  void button(size_t i, const std::string& id, int step) {
    focused_ = i;
    adjust(id, {step});
    refresh();
  }

  // Besides choosing the row form, this sets how many rows focus() and itemIndexOf() count for a
  // control, so a new slider or list must be added here as well as in adjust().
  bool isAdjustable(const std::string& id) const {
    static const std::vector<std::string> kAdjustable = {
        "backgroundMusic", "northWind", "southWind", "eastWind", "westWind", "doors",    "sounds",
        "synthVolume",     "synthRate", "synthPitch", "voiceLanguage", "voice", "engine", "screenReaderWait",
        "language",        "autoSave"};
    return std::find(kAdjustable.begin(), kAdjustable.end(), id) != kAdjustable.end();
  }

  // Changes one setting by a step or to an end. The sliders write only when the level really
  // changes, but they speak in either case, so a key pressed at the limit still gets an answer. An
  // id that is not handled does nothing.
  void adjust(const std::string& id, const Adjust& a) {
    auto& settings = speech::speechManager().settings;
    if (id == "backgroundMusic") {
      int level = slid(backgroundMusic_, 0, 10, a);
      if (level != backgroundMusic_) {
        backgroundMusic_ = level;
        applyMusic();
      }
      return say(level == 0 ? text::text("prefs.sound.musicOff") : number(level), true);
    }
    if (int w = windIndex(id); w >= 0) {
      // Rounds the 0 to 100 volume to a slider level first, so 81 counts as 8 and one step up
      // writes 90.
      int level = slid(static_cast<int>(std::lround(winds_[w] / 10)), 0, 10, a);
      // Compares with the exact volume and not the rounded level: 96 already counts as 10, yet a
      // step up still writes 100.
      if (level * 10 != winds_[w]) {
        winds_[w] = level * 10;
        if (cues_ && cues_->wind(kSides[w])) cues_->wind(kSides[w])->setVolume(winds_[w]);
        pref_.set(kWindIds[w], winds_[w]);
      }
      return say(number(level), true);
    }
    if (id == "doors") {
      int level = slid(static_cast<int>(std::lround(doorVolume_ / 10)), 0, 10, a);
      if (level * 10 != doorVolume_) {
        doorVolume_ = level * 10;
        // Goes to the doors of all four sides, although only the north one is used for the
        // preview.
        if (cues_)
          for (audio::Side s : kSides)
            if (cues_->door(s)) cues_->door(s)->setVolume(doorVolume_);
        pref_.set("doors", doorVolume_);
      }
      return say(number(level), true);
    }
    if (id == "sounds") {
      int level = slid(static_cast<int>(std::lround(soundsVolume_ / 10)), 0, 10, a);
      if (level * 10 != soundsVolume_) {
        soundsVolume_ = level * 10;
        audio::soundEngine().setGlobalVolume(soundsVolume_);
        pref_.set("sounds", soundsVolume_);
      }
      // Played after the volume is set, so the player hears the new level; it sounds even when the
      // level did not change.
      audio::soundEngine().play("WetHit");
      return say(number(level), true);
    }
    if (id == "synthVolume") {
      int level = slid(synthSlider_, 0, 10, a);
      if (level != synthSlider_) {
        synthSlider_ = level;
        settings.volume = level * 10;
        pref_.set("synthVolume", level * 10);
      }
      return say(text::text("prefs.speech.newVolume", {{"volume", level}}), true);
    }
    if (id == "synthRate" || id == "synthPitch") {
      // A reference, so the assignment below updates whichever of the two working fields was
      // chosen.
      int& field = id == "synthRate" ? synthRate_ : synthPitch_;
      int level = slid(field, -10, 10, a);
      if (level != field) {
        field = level;
        (id == "synthRate" ? settings.rate : settings.pitch) = level;
        pref_.set(id, level);
      }
      return id == "synthRate" ? say(text::text("prefs.speech.newRate", {{"rate", level}}), true)
                               : say(text::text("prefs.speech.newPitch", {{"pitch", level}}), true);
    }
    if (id == "screenReaderWait") {
      int level = slid(screenReaderWait_, 0, 10, a);
      if (level != screenReaderWait_) {
        screenReaderWait_ = level;
        settings.screenReaderWait = level;
        pref_.set("screenReaderWait", level);
      }
      return say(waitText(), true);
    }
    if (id == "voiceLanguage") {
      // chosen() returns the old index for an empty list, and that index would not be valid in
      // chooseVoiceLanguage().
      if (voiceLanguages_.empty()) return;
      int to = chosen(voiceLanguageIndex_, static_cast<int>(voiceLanguages_.size()), a);
      return chooseVoiceLanguage(to);
    }
    if (id == "voice") {
      const auto* l = voiceLanguage();
      if (!l || l->voices.empty()) return;
      return chooseVoice(chosen(voiceIndex_, static_cast<int>(l->voices.size()), a));
    }
    if (id == "language") {
      if (languages_.empty()) return;
      languageIndex_ = chosen(languageIndex_, static_cast<int>(languages_.size()), a);
      // The first line interrupts and the second is queued, so the choice is heard before the note
      // that it applies on saving.
      say(text::text("prefs.selected", {{"choice", languages_[languageIndex_]}}), true);
      return say(text::text("prefs.gameplay.languageOnSave"));
    }
    if (id == "engine") {
      // With two entries any odd step switches to the other one, so the page keys' 5 acts like a
      // step of 1.
      engineIndex_ = chosen(engineIndex_, 2, a);
      say(text::text("prefs.selected", {{"choice", engineLabel(engineIndex_)}}), true);
      return say(text::text("prefs.speech.engineOnSave"));
    }
    if (id == "autoSave") {
      // Only the working index changes; the record receives it in save().
      autoSaveIndex_ = chosen(autoSaveIndex_, 11, a);
      return say(autoSaveText(), true);
    }
  }

  void chooseVoiceLanguage(int to) {
    voiceLanguageIndex_ = to;
    // The old index belonged to another language's voices and might lie beyond the end of this
    // list.
    voiceIndex_ = 0;
    const auto& l = voiceLanguages_[to];
    // A language without voices leaves the voice in use and the recorded name unchanged.
    if (!l.voices.empty()) {
      speech::speechManager().settings.voiceName = l.voices[0].name;
      pref_.set("selectedVoice", l.voices[0].name);
    }
    say(text::text("prefs.speech.voiceLanguageChosen",
                   {{"language", l.label}, {"count", static_cast<int64_t>(l.voices.size())}, {"voice", voiceName()}}),
        true);
  }
  // The caller must pass an index inside the current language's voices. The choice is live at
  // once, so the line below is spoken after the switch.
  void chooseVoice(int to) {
    voiceIndex_ = to;
    speech::speechManager().settings.voiceName = voiceName();
    pref_.set("selectedVoice", voiceName());
    say(text::text("prefs.selected", {{"choice", voiceName()}}), true);
  }
  // Moves to the next voice or voice language whose name begins with the typed character, ignoring
  // case. Other controls do not respond to letters.
  void letterJump(const std::string& id, const std::string& letter) {
    auto starts = [&](const std::string& label) {
      return !label.empty() && std::tolower(static_cast<unsigned char>(label[0])) ==
                                   std::tolower(static_cast<unsigned char>(letter[0]));
    };
    if (id == "voiceLanguage" && !voiceLanguages_.empty()) {
      int n = static_cast<int>(voiceLanguages_.size());
      // Starts after the current entry and wraps round, so repeating a letter walks through its
      // matches. The last round, k equal to n, is the current entry itself, which is then left as
      // it is.
      for (int k = 1; k <= n; ++k) {
        int i = (voiceLanguageIndex_ + k) % n;
        if (starts(voiceLanguages_[i].label)) {
          if (i != voiceLanguageIndex_) chooseVoiceLanguage(i);
          return;
        }
      }
    }
    if (id == "voice") {
      const auto* l = voiceLanguage();
      if (!l || l->voices.empty()) return;
      int n = static_cast<int>(l->voices.size());
      for (int k = 1; k <= n; ++k) {
        int i = (voiceIndex_ + k) % n;
        if (starts(l->voices[i].name)) {
          if (i != voiceIndex_) chooseVoice(i);
          return;
        }
      }
    }
  }

  // Sends the music level to the record, the game's hook and the player. It runs on each change
  // and once more from save().
  void applyMusic() {
    // The level is stored as a distance from the current track's own volume: level 7 with a track
    // at 0.5 gives 0.2, and level 3 gives -0.2.
    double offset = backgroundMusic_ * 0.1 - audio::musicPlayer().currentTrackVolume();
    bool off = backgroundMusic_ == 0;
    pref_.set("backgroundMusic", offset);
    // Off is recorded separately, because the offset alone does not tell a silent level from a
    // merely lower one.
    pref_.set("backgroundMusicOff", off);
    if (hooks_.setMusic) hooks_.setMusic(offset, off);
    // Comes after the hook, so the refresh works with the offset and mute that the hook has set.
    audio::musicPlayer().refreshVolume();
  }

  // Carries out a control that is pressed and not adjusted. A control whose hook was not supplied
  // matches none of the branches and does nothing.
  void activate(const std::string& id) {
    if (id == "soundMenu") return openPage("sound");
    if (id == "speechMenu") return openPage("speech");
    if (id == "gameplayMenu") return openPage("gameplay");
    if (id == "back") return back();
    if (id == "sample") {
      speech::SpeakOptions o;
      o.interrupt = true;
      speech::speechManager().speak(text::text("prefs.speech.sampleText"), o);
      return;
    }
    if (bool* flag = flagOf(id)) {
      *flag = !*flag;
      say(text::text("prefs.gameplay." + id + (*flag ? "On" : "Off")), true);
      // Switching dungeonView adds or removes the firstPerson control, so the rows must be built
      // again.
      refresh();
      return;
    }
    if (id == "keyList" && hooks_.openKeyList) {
      core::detach(runKeyList(shared_from_this()));
      return;
    }
    if (id == "changeKeys" && hooks_.openChangeKeys) {
      core::detach(runSubscreen(shared_from_this(), hooks_.openChangeKeys));
      return;
    }
    if (id == "setUpController" && hooks_.setUpController) {
      core::detach(runSubscreen(shared_from_this(), hooks_.setUpController));
      return;
    }
    if (id == "testController") return startPadTest();
    if (id == "reset") {
      say(text::text("prefs.main.resetDone"), true);
      setDefaultValues(pref_);
      bool mobile = saves::isMobile();
      // Set before takeWorkingValues(), which reads the view flags back into device_; the other
      // order would leave the old ones on screen.
      saves::setViewFlags({mobile, !mobile, false});
      takeWorkingValues();
      refresh();
      return;
    }
    if (id == "save") {
      core::detach(save(shared_from_this()));
      return;
    }
    if (id == "cancel") core::detach(cancel(shared_from_this()));
  }

  // The shared pointer is taken by value, so it is held in the coroutine and the screen outlives
  // the suspension.
  static core::Task<void> runKeyList(std::shared_ptr<PreferencesScreen> self) {
    core::Task<void> listing = self->hooks_.openKeyList();
    co_await listing;
    self->focusSpeech();
    self->refresh();
  }
  // Both parameters are by value for the same reason: they must last until the other screen
  // closes.
  static core::Task<void> runSubscreen(std::shared_ptr<PreferencesScreen> self, std::function<core::Task<bool>()> open) {
    core::Task<bool> screen = open();
    bool saved = co_await screen;
    // Stays set once any subscreen has saved; cancel() uses it to decide whether the stored record
    // must be rewritten.
    if (saved) self->subscreenSaved_ = true;
    self->refresh();
  }

  // Speaks what the connected controllers are and then describes their raw movements until
  // endPadTest().
  void startPadTest() {
    padTest_ = true;
    padDescriptions_ = 0;
    say(input::describeGamepadSurvey(input::surveyGamepads()), true);
    // The watcher is registered outside this object, so it holds only a weak pointer: it neither
    // keeps the screen alive nor calls it after its end.
    std::weak_ptr<PreferencesScreen> weak = weak_from_this();
    input::RawPadWatcher w;
    w.moved = [weak](const input::RawMovement& m) {
      // The first movement is queued behind the survey, as the count is still 0; later ones
      // interrupt, so speech keeps up with the pad.
      if (auto self = weak.lock()) self->say(input::describeRawInput(m), self->padDescriptions_++ > 0);
    };
    w.calibrated = [weak](const std::string&, const std::vector<input::RestlessAxis>& axes) {
      // Calibration is mentioned only when it found restless axes.
      if (auto self = weak.lock(); self && !axes.empty()) self->say(input::describeRestlessAxes(axes));
    };
    input::setRawPadWatcher(w);
  }
  void endPadTest(bool spoken) {
    // Makes the call harmless when no test is running, so onClose() can make it every time and no
    // watcher is cleared needlessly.
    if (!padTest_) return;
    padTest_ = false;
    input::setRawPadWatcher(std::nullopt);
    if (spoken) say(text::text("prefs.main.testEnded"), true);
  }

  // Writes the working fields to the record and the live settings, stores them, then closes with
  // true once the last line has been spoken.
  static core::Task<void> save(std::shared_ptr<PreferencesScreen> self) {
    // Closing waits for speech, and keys can still arrive meanwhile; this keeps a second save or a
    // cancel from running and calling close_ again.
    if (self->closing_) co_return;
    self->closing_ = true;
    PreferencesScreen& s = *self;
    s.say(text::text("prefs.main.saving"));
    saves::Preferences& p = s.pref_;
    p.set("tutorialPrompts", s.tutorialPrompts_);
    // An empty list has no entry to index, so the recorded language is then kept.
    if (!s.languages_.empty()) p.set("language", s.languages_[s.languageIndex_]);
    auto& settings = speech::speechManager().settings;
    if (const auto* l = s.voiceLanguage(); l && !l->voices.empty()) {
      p.set("selectedVoice", s.voiceName());
      settings.voiceName = s.voiceName();
    }
    p.set("autoSaveRate", s.autoSaveIndex_);
    std::string mode = s.engineIndex_ == 1 ? "screenreader" : "synth";
    // Compared before speakMode is overwritten below. Saving without changing the engine does not
    // mark it as the player's own choice.
    if (mode != p.speakMode()) p.set("speakModeChosen", true);
    p.set("speakMode", mode);
    settings.mode = speech::speechModeFromName(mode);
    settings.rate = s.synthRate_;
    settings.pitch = s.synthPitch_;
    settings.screenReaderWait = s.screenReaderWait_;
    p.set("synthRate", s.synthRate_);
    p.set("synthPitch", s.synthPitch_);
    p.set("screenReaderWait", s.screenReaderWait_);
    audio::soundEngine().setGlobalVolume(s.soundsVolume_);
    p.set("sounds", s.soundsVolume_);
    if (s.cues_)
      for (size_t i = 0; i < 4; ++i) {
        if (s.cues_->door(kSides[i])) s.cues_->door(kSides[i])->setVolume(s.doorVolume_);
        if (s.cues_->wind(kSides[i])) s.cues_->wind(kSides[i])->setVolume(s.winds_[i]);
      }
    p.set("doors", s.doorVolume_);
    for (size_t i = 0; i < 4; ++i) p.set(kWindIds[i], s.winds_[i]);
    // Back from the slider's 0 to 10 to the 0 to 100 of the speech settings.
    settings.volume = s.synthSlider_ * 10;
    p.set("synthVolume", s.synthSlider_ * 10);
    s.applyMusic();
    // The switch comes before the closing line is looked up, and after the saving line was spoken
    // in the earlier language.
    if (!s.languages_.empty()) text::setLanguage(s.languages_[s.languageIndex_]);
    // Has to follow all the changes to p, including those made by applyMusic(), so that the stored
    // record is complete.
    saves::savePreferences(p);
    saves::setViewFlags({s.device_.view, s.device_.firstPerson, s.device_.scrollSwipes});
    co_await speech::speechManager().speakAndWait(text::text("prefs.main.saved"));
    // Called through a local copy, so the function does not depend on the screen's member while
    // the modal is being closed.
    auto closeNow = self->close_;
    closeNow(true);
  }

  // Restores the record from before_ except for the key and pad profiles, applies it, and closes
  // with false. The same closing_ flag as in save() lets only one of the two run.
  static core::Task<void> cancel(std::shared_ptr<PreferencesScreen> self) {
    if (self->closing_) co_return;
    self->closing_ = true;
    PreferencesScreen& s = *self;
    // The key and pad screens save their own profiles: those stay as they are now.
    Json restored = s.before_;
    // May refer into pref_, so both profiles are copied out of it before pref_ is replaced below.
    const Json& now = s.pref_.record();
    for (const char* kept : {"keymap", "padProfiles"}) {
      if (now.contains(kept)) {
        restored[kept] = now[kept];
      } else {
        // A profile missing from the record now must be missing afterwards too, even if the
        // earlier copy had one.
        restored.erase(kept);
      }
    }
    // Assigns through the reference, so the caller's own object changes and others that refer to
    // it see the restored values.
    s.pref_ = saves::Preferences(restored);
    // What a key or pad screen wrote while this one was open holds the
    // cancelled changes too; the restored record replaces it.
    if (s.subscreenSaved_) saves::savePreferences(s.pref_);
    // adjust() has already changed live volumes and speech settings; applying the restored record
    // to them is left to this hook.
    if (s.hooks_.applyPreferences) s.hooks_.applyPreferences();
    audio::musicPlayer().refreshVolume();
    speech::SpeakOptions o;
    o.interrupt = true;
    co_await speech::speechManager().speakAndWait(text::text("prefs.cancelled"), o);
    auto closeNow = self->close_;
    closeNow(false);
  }

  // The reverse of focus(): adds up the widths of the controls before this one. On the sound page
  // the south wind, control 2, starts at 4 off touch and at 2 on touch.
  std::optional<int32_t> itemIndexOf(size_t control) const {
    auto ids = pageControls();
    int32_t at = 0;
    for (size_t i = 0; i < control && i < ids.size(); ++i) at += isAdjustable(ids[i]) && !saves::isTouchPlay() ? 2 : 1;
    return at;
  }

  struct Row {
    // The defaults let rowOf() return a bare label for a control that is only pressed.
    Row(std::string l, std::optional<std::string> v = std::nullopt, bool d = false)
        : label(std::move(l)), value(std::move(v)), disabled(d) {}
    std::string label;
    std::optional<std::string> value;
    bool disabled;
  };
  Row rowOf(const std::string& id) {
    auto item = [](const std::string& key) { return text::text("prefs.items." + key); };
    if (id == "soundMenu") return {item("sound")};
    if (id == "speechMenu") return {item("speech")};
    if (id == "gameplayMenu") return {item("gameplay")};
    if (id == "keyList" || id == "changeKeys" || id == "setUpController" || id == "testController" || id == "reset" ||
        id == "save" || id == "cancel" || id == "back" || id == "sample")
      return {item(id)};
    if (id == "backgroundMusic") return {item("music"), number(backgroundMusic_)};
    // Uses the same rounding as adjust(), so the number in the row agrees with the one spoken.
    if (int w = windIndex(id); w >= 0) return {item(id), number(std::lround(winds_[w] / 10))};
    if (id == "doors") return {item("doors"), number(std::lround(doorVolume_ / 10))};
    if (id == "sounds") return {item("sounds"), number(std::lround(soundsVolume_ / 10))};
    if (id == "engine") return {item("engine"), engineLabel(engineIndex_)};
    if (id == "screenReaderWait") return {item("screenReaderWait"), waitText()};
    if (id == "synthVolume") return {item("synthVolume"), number(synthSlider_)};
    if (id == "synthRate") return {item("synthRate"), number(synthRate_)};
    if (id == "synthPitch") return {item("synthPitch"), number(synthPitch_)};
    if (id == "voiceLanguage") {
      if (const auto* l = voiceLanguage()) return {item("voiceLanguage"), l->label};
      // With nothing to choose from, the row has no value and is disabled.
      return {item("noVoicesInstalled"), std::nullopt, true};
    }
    if (id == "voice") {
      const auto* l = voiceLanguage();
      if (l && !l->voices.empty()) return {item("voice"), voiceName()};
      return {item("noVoiceAvailable"), std::nullopt, true};
    }
    if (id == "language") return {item("language"), languages_.empty() ? "" : languages_[languageIndex_]};
    if (id == "autoSave") return {item("autoSave"), autoSaveText()};
    // The state is part of the label's key, dungeonViewOn or dungeonViewOff, and no value is
    // given, so items() makes one pressable row.
    if (bool* flag = flagOf(id)) return {item(id + (*flag ? "On" : "Off"))};
    return {id};
  }

  // Not owned, and null when the screen is opened without an ambience.
  audio::Ambience* cues_;
  // The caller's object, changed in place while the screen is open; it must outlive the screen.
  saves::Preferences& pref_;
  PreferencesHooks hooks_;
  std::function<void(bool)> close_;
  menus::ModalControls controls_;
  // The whole record as it was at opening, the source for cancel().
  Json before_;
  bool windWasPlaying_[4] = {false, false, false, false};
  bool doorWasPlaying_ = false;
  std::vector<std::string> languages_;
  std::vector<speech::VoiceLanguage> voiceLanguages_;
  int voiceLanguageIndex_ = 0, voiceIndex_ = 0;
  std::string page_ = "main";
  size_t focused_ = 0, mainFocused_ = 0;
  // Both are slider levels from 0 to 10, unlike the volumes below, which run from 0 to 100.
  int backgroundMusic_ = 0, synthSlider_ = 10;
  double winds_[4] = {81, 81, 81, 81};
  double doorVolume_ = 81, soundsVolume_ = 80;
  int synthRate_ = 2, synthPitch_ = 0, screenReaderWait_ = 1;
  int languageIndex_ = 0, engineIndex_ = 0, autoSaveIndex_ = 2;
  bool tutorialPrompts_ = true;
  // A working copy of the device's view flags, which are stored apart from the preferences record.
  saves::ViewFlags device_;
  bool padTest_ = false;
  int padDescriptions_ = 0;
  bool subscreenSaved_ = false;
  // Set by the first save or cancel and never cleared, since the screen is not used again.
  bool closing_ = false;
  std::function<void()> resumeHistory_;
};

// Opens the screen and waits until it closes. preferences is held by reference throughout, and
// cues is not owned, so both must stay alive until the task finishes. A false loaded makes the
// screen start from the default values.
core::Task<bool> openPreferencesScreen(audio::Ambience* cues, saves::Preferences& preferences, bool loaded,
                                       PreferencesHooks hooks) {
  // Named, not a temporary of the awaited expression (see the lint on awaiters).
  std::function<std::shared_ptr<menus::ViewController>(std::function<void(bool)>, menus::ModalControls)> factory =
      [cues, &preferences, loaded, hooks](std::function<void(bool)> close, menus::ModalControls controls) {
        // make_shared is required here, because the screen calls shared_from_this() later.
        auto screen = std::make_shared<PreferencesScreen>(cues, preferences, loaded, hooks, std::move(close),
                                                          std::move(controls));
        screen->show();
        return screen;
      };
  core::Task<bool> shown = menus::openModal<bool>(std::move(factory), false);
  bool saved = co_await shown;
  // Moving over the controls may have paused the music, so it is resumed after either ending.
  audio::musicPlayer().resume();
  co_return saved;
}

}  // namespace game
