/*
 * Runs a spoken wizard that walks a fixed list of steps and turns raw pad movements into a stored
 * profile. Opening it installs a raw watcher whose calls drive it: a movement heard while
 * listening is recorded and starts the releasing phase, and the pad coming to rest brings the next
 * prompt. Keys and the modal's rows can begin, skip, go back or stop. The step counter ties it
 * together, since recordings are keyed by step number and lie below the current step. Past the
 * last step the recordings are merged into the preferences and installed, and the modal closes
 * once the final line is spoken.
 */
#include "input/pad_setup.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "input/controller_style.h"
#include "input/gamepad_survey.h"
#include "input/pad_naming.h"
#include "menus/modal_stack.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace input {
namespace {

// The cast matters because tolower is undefined for negative values, which a plain char can hold
// for bytes above 127.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// These three kinds share the numbering of the pad's axes, while buttons have their own, so button
// 2 and axis 2 are different sources.
bool isAxisKind(SourceKind k) { return k == SourceKind::Hat || k == SourceKind::Axis || k == SourceKind::Trigger; }

// Writes just the fields that the kind uses. A source of kind Invalid becomes an empty object.
nlohmann::ordered_json sourceJson(const ControlSource& s) {
  switch (s.kind) {
    case SourceKind::Button: return {{"kind", "button"}, {"index", s.index}};
    case SourceKind::Hat: return {{"kind", "hat"}, {"index", s.index}, {"value", s.value}};
    case SourceKind::Axis:
    case SourceKind::Trigger:
      return {{"kind", s.kind == SourceKind::Axis ? "axis" : "trigger"},
              {"index", s.index},
              {"direction", s.direction},
              {"rest", s.rest}};
    default: return nlohmann::ordered_json::object();
  }
}

nlohmann::ordered_json axisJson(const AxisReference& a) {
  return {{"index", a.index}, {"direction", a.direction}, {"rest", a.rest}};
}

// For display only: -0.714 reads as -0.71, while the profile keeps the full value.
std::string twoDecimals(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  return buffer;
}

std::string sourceName(const ControlSource& s) {
  text::Params index{{"index", s.index}};
  switch (s.kind) {
    case SourceKind::Button: return text::text("padSetup.source.button", index);
    case SourceKind::Hat: return text::text("padSetup.source.hat", {{"index", s.index}, {"value", twoDecimals(s.value)}});
    case SourceKind::Trigger: return text::text("padSetup.source.trigger", index);
    default: return text::text(s.direction < 0 ? "padSetup.source.negative" : "padSetup.source.positive", index);
  }
}

}  // namespace

// A stick half is named by the direction the user is asked to push: left "y" gives
// "Pad:LeftStickUp" and right "x" gives "Pad:RightStickRight".
std::string PadSetupStep::nameToken() const {
  if (!stick()) return "Pad:" + token;
  std::string t = side == "left" ? "LeftStick" : "RightStick";
  return "Pad:" + t + (half == "y" ? "Up" : "Right");
}

// The position in this list is the key of recorded_ and sticks_ and the order of the prompts. The
// list is built on the first call and then shared, so references into it stay good.
const std::vector<PadSetupStep>& padSetupSteps() {
  static const std::vector<PadSetupStep> steps = [] {
    std::vector<PadSetupStep> s;
    auto add = [&](const char* token, const char* where, const char* as = "direction") {
      s.push_back({token, std::string("padSetup.where.") + where, as, "", ""});
    };
    add("South", "south");
    add("East", "east");
    add("West", "west");
    add("North", "north");
    // "hat" matters when the D-pad arrives as an axis: the four directions may then share one
    // index and are told apart by the axis value.
    add("DpadUp", "dpadUp", "hat");
    add("DpadDown", "dpadDown", "hat");
    add("DpadLeft", "dpadLeft", "hat");
    add("DpadRight", "dpadRight", "hat");
    add("LB", "leftShoulder");
    add("RB", "rightShoulder");
    add("LT", "leftTrigger", "trigger");
    add("RT", "rightTrigger", "trigger");
    add("Select", "select");
    add("Start", "start");
    add("LeftStick", "leftStickClick");
    add("RightStick", "rightStickClick");
    // Stick halves have no token, so side and half identify them. Only up and right are asked for,
    // as the recorded sign also settles the opposite direction.
    s.push_back({"", "padSetup.where.leftStickUp", "direction", "left", "y"});
    s.push_back({"", "padSetup.where.leftStickRight", "direction", "left", "x"});
    s.push_back({"", "padSetup.where.rightStickUp", "direction", "right", "y"});
    s.push_back({"", "padSetup.where.rightStickRight", "direction", "right", "x"});
    return s;
  }();
  return steps;
}

// The preferences are held by reference and must outlive the wizard.
PadSetupWizard::PadSetupWizard(saves::Preferences& preferences) : prefs_(preferences) {}

// After close the watcher is already gone, and clearing it again here could remove one that was
// installed since.
PadSetupWizard::~PadSetupWizard() {
  if (!closed_) setRawPadWatcher(std::nullopt);
}

void PadSetupWizard::say(const std::string& line, bool interrupt) {
  speech::SpeakOptions o;
  o.interrupt = interrupt;
  speech::speechManager().speak(line, o);
}

// The index is not checked, so callers must keep it below the number of steps.
std::string PadSetupWizard::stepName(size_t i) const {
  return padControlName(padSetupSteps()[i].nameToken(), currentControllerStyle(), NameForm::Spoken);
}

void PadSetupWizard::open() {
  GamepadSurvey survey = surveyGamepads();
  if (!survey.pads.empty()) padId_ = survey.pads.front().id;
  speech::speechManager().cancel();
  say(text::text("padSetup.opened"), false);
  say(text::text("padSetup.help"), false);
  say(text::text("padSetup.handsOff"), false);
  // The watcher's functions hold a bare this. The wizard owns the only lasting reference to
  // alive_, so the weak pointer expires with it and a late call does nothing.
  std::weak_ptr<bool> alive = alive_;
  RawPadWatcher w;
  w.moved = [this, alive](const RawMovement& m) {
    if (!alive.expired()) onRaw(m);
  };
  w.quiet = [this, alive](const std::string& id) {
    if (!alive.expired()) onQuiet(id);
  };
  w.calibrated = [this, alive](const std::string& id, const std::vector<RestlessAxis>& axes) {
    if (!alive.expired()) onCalibrated(id, axes);
  };
  // The watcher asks this on its polls. An ignored axis is left out of its test for quiet, so a
  // noisy axis cannot hold up the releasing phase for ever.
  w.ignoreAxis = [this, alive](const std::string& id, int32_t axis) {
    return !alive.expired() && padId_ && id == *padId_ && ignored_.count(axis) != 0;
  };
  setRawPadWatcher(w);
}

// Pad tokens are dropped here because the pad is heard through the raw watcher; a press being
// recorded must not also act as a command.
void PadSetupWizard::onKey(const std::string& key) {
  if (closed_ || key.rfind("Pad:", 0) == 0) return;
  if (key == "Escape" || key == "OemOpenBrackets") return stop();
  if (key == "LeftControl" || key == "RightControl") {
    speech::speechManager().skipCurrent();
    return;
  }
  if (key == "Back") return back();
  if (key != "Space") return;
  if (phase_ == "neutral") return begin();
  // The way on when the pad never comes to rest: its raw state is forgotten, so the axis positions
  // at the next poll become the new starting point.
  if (phase_ == "releasing") {
    restRawPads();
    return listen(true);
  }
  // Once the steps are used up, skip finds the counter past the end and does nothing.
  skip();
}

// Looks for the pad again, since it may have been connected or changed after open. With no pad the
// phase stays "neutral", so Space can try again.
void PadSetupWizard::begin() {
  GamepadSurvey survey = surveyGamepads();
  if (survey.pads.empty()) {
    say(text::text("padSetup.noController"));
    return;
  }
  padId_ = survey.pads.front().id;
  // Calibration starts afresh at the moment the user confirms that their hands are off, so the
  // rest values are not taken from a held stick.
  restRawPads();
  listen(true);
}

// Starts the current step, or finishes when none is left. Advance, skip and back all lead here,
// directly or through the quiet report.
void PadSetupWizard::listen(bool interrupt) {
  phase_ = "listening";
  unsolicited_.clear();
  if (step_ >= padSetupSteps().size()) return finish();
  std::string control = stepName(step_), where = text::text(padSetupSteps()[step_].where);
  // When the control's name and its place read the same apart from case, the short prompt avoids
  // saying the words twice.
  say(lower(control) == lower(where) ? text::text("padSetup.prompt", {{"control", control}})
                                     : text::text("padSetup.promptWhere", {{"control", control}, {"where", where}}),
      interrupt);
}

std::optional<size_t> PadSetupWizard::takenBy(const ControlSource& s, bool forStick) const {
  for (const auto& [i, c] : recorded_) {
    if (c.index != s.index || isAxisKind(c.kind) != isAxisKind(s.kind)) continue;
    if (!forStick && c.kind != SourceKind::Trigger && s.kind != SourceKind::Trigger) {
      if (c.kind == SourceKind::Hat && s.kind == SourceKind::Hat && std::abs(c.value - s.value) > kHatMatch) continue;
      if (c.kind == SourceKind::Axis && s.kind == SourceKind::Axis && c.direction != s.direction) continue;
    }
    return i;
  }
  // An axis that carries a stick half is closed to all axis kinds, which also keeps both halves of
  // a stick off the same axis.
  if (isAxisKind(s.kind))
    for (const auto& [i, a] : sticks_)
      if (a.index == s.index) return i;
  return std::nullopt;
}

// Filters out movements that are not meant as an answer, then builds a source of the kind the step
// expects. A source already in use is refused and the step stays open.
void PadSetupWizard::onRaw(const RawMovement& m) {
  const auto& steps = padSetupSteps();
  if (closed_ || step_ >= steps.size()) return;
  if (padId_ && m.id != *padId_) return;
  bool axis = m.kind == "axis";
  if (axis && ignored_.count(m.index)) return;
  // Drops a recorded trigger's movement back to rest or past it. With rest -1 and direction 1, a
  // value of -1 gives 0 and is dropped. This matters when the pad was calibrated again with the
  // trigger held, because its release then looks like a fresh movement.
  if (axis)
    for (const auto& [i, c] : recorded_)
      if (c.kind == SourceKind::Trigger && c.index == m.index && (m.value - c.rest) * c.direction <= 0) return;
  if (phase_ != "listening") {
    if (phase_ != "releasing" || !axis || step_ == 0) return;
    // advance has already moved the counter on, so the control being let go belongs to the step
    // before. Its own axis swings back and must not count as unsolicited.
    auto previous = recorded_.find(step_ - 1);
    auto previousStick = sticks_.find(step_ - 1);
    bool own = (previous != recorded_.end() && isAxisKind(previous->second.kind) && previous->second.index == m.index) ||
               (previousStick != sticks_.end() && previousStick->second.index == m.index);
    if (own) return;
    // The count is cleared at each advance and listen, so the limit must be reached within one
    // release. The axis then stays ignored for the rest of the wizard's life.
    if (++unsolicited_[m.index] == kUnsolicitedLimit) {
      ignored_.insert(m.index);
      say(text::text("padSetup.ignoring", {{"count", 1}, {"axes", std::to_string(m.index)}}), false);
    }
    return;
  }
  if (!padId_) padId_ = m.id;
  const PadSetupStep& step = steps[step_];
  // The sign is taken against the rest value, not zero: a trigger going from -1 to -0.2 has
  // direction 1. A stick whose up is negative gets -1, so value times direction is positive for
  // up.
  int direction = m.value < m.rest ? -1 : 1;
  if (step.stick()) {
    if (!axis) {
      say(text::text("padSetup.moveStick"));
      return;
    }
    ControlSource probe{SourceKind::Axis, m.index, 0, direction, m.rest};
    if (auto taken = takenBy(probe, true)) {
      say(text::text("padSetup.alreadyAssigned", {{"control", stepName(*taken)}}));
      return;
    }
    sticks_[step_] = AxisReference{true, m.index, direction, m.rest};
    return advance();
  }
  ControlSource s;
  // A button is accepted for any control that is not a stick half, even where the step names a hat
  // or trigger.
  if (!axis) {
    s = {SourceKind::Button, m.index, 0, 1, 0};
  } else if (step.axisAs == "hat") {
    // The axis value itself identifies a hat direction, so direction and rest keep their defaults.
    s = {SourceKind::Hat, m.index, m.value, 1, 0};
  } else {
    s = {step.axisAs == "trigger" ? SourceKind::Trigger : SourceKind::Axis, m.index, 0, direction, m.rest};
  }
  if (auto taken = takenBy(s, false)) {
    say(text::text("padSetup.alreadyAssigned", {{"control", stepName(*taken)}}));
    return;
  }
  recorded_[step_] = s;
  advance();
}

// Does not prompt for the next control yet. The wizard waits for onQuiet, or else letting go of
// this control could be recorded as the next one.
void PadSetupWizard::advance() {
  say(text::text("padSetup.recorded"));
  skipped_.erase(step_);
  ++step_;
  phase_ = "releasing";
  unsolicited_.clear();
}

// Quiet reports in other phases, such as the one after the first calibration, are dropped so that
// they do not repeat a prompt.
void PadSetupWizard::onQuiet(const std::string& padId) {
  if (phase_ == "releasing" && (!padId_ || padId == *padId_)) listen(true);
}

// Only announces the restless axes; the watcher itself reports no movement for them. Each restart
// of calibration leads here again, so a notice equal to the last one is not repeated.
void PadSetupWizard::onCalibrated(const std::string& padId, const std::vector<RestlessAxis>& axes) {
  if (axes.empty() || (padId_ && padId != *padId_)) return;
  std::vector<std::string> indexes;
  for (const RestlessAxis& a : axes) indexes.push_back(std::to_string(a.index));
  std::string joined;
  for (size_t i = 0; i < indexes.size(); ++i) joined += (i ? ", " : "") + indexes[i];
  std::string notice = text::text("padSetup.ignoring", {{"count", static_cast<int64_t>(axes.size())}, {"axes", joined}});
  if (notice == lastNotice_) return;
  lastNotice_ = notice;
  say(notice, false);
}

// The name is spoken before the counter moves, and the next prompt does not interrupt, so both
// lines are heard.
void PadSetupWizard::skip() {
  if (step_ >= padSetupSteps().size()) return;
  recorded_.erase(step_);
  sticks_.erase(step_);
  skipped_[step_] = true;
  say(text::text("padSetup.skipped", {{"control", stepName(step_)}}));
  ++step_;
  listen(false);
}

// Erasing the recording frees its source for takenBy. During "releasing" the counter has already
// moved on, so this returns to the control just recorded.
void PadSetupWizard::back() {
  if (step_ == 0) {
    say(text::text("padSetup.firstStep"));
    return;
  }
  --step_;
  recorded_.erase(step_);
  sticks_.erase(step_);
  skipped_.erase(step_);
  listen(true);
}

// Recordings are lost, as only finish writes to the preferences. The wizard stays open until the
// line has been spoken.
void PadSetupWizard::stop() {
  if (closed_) return;
  core::detach(closeAfter(this, alive_, text::text("padSetup.stopped"), false, false));
}

// Builds the profile from the recordings. Skipped steps have no entry, and the map's order writes
// the controls in step order.
void PadSetupWizard::finish() {
  const auto& steps = padSetupSteps();
  nlohmann::ordered_json controls = nlohmann::ordered_json::object();
  for (const auto& [i, s] : recorded_) controls[steps[i].token] = sourceJson(s);
  nlohmann::ordered_json profile{{"id", padId_.value_or("")}, {"controls", controls}};
  int sticks = 0;
  for (const char* side : {"left", "right"}) {
    std::optional<AxisReference> x, y;
    for (const auto& [i, a] : sticks_) {
      if (steps[i].side != side) continue;
      (steps[i].half == "x" ? x : y) = a;
    }
    // A stick is kept only with both of its halves.
    if (!x || !y) continue;
    profile[std::string(side) + "Stick"] = {{"x", axisJson(*x)}, {"y", axisJson(*y)}};
    ++sticks;
  }
  // A lone stick half counts as nothing: with only left up recorded, both counts are zero and the
  // stored profiles stay untouched.
  if (!padId_ || (recorded_.empty() && sticks == 0)) {
    say(text::text("padSetup.nothingRecorded"));
    return close(false);
  }
  // Starts from a copy of all stored profiles, so other pads keep theirs and only this id is
  // replaced. setPadProfiles swaps the whole installed set and therefore needs the full map.
  nlohmann::ordered_json all = prefs_.padProfiles();
  all[*padId_] = profile;
  prefs_.set("padProfiles", all);
  saves::savePreferences(prefs_);
  setPadProfiles(all);
  // A stick counts once although it takes two steps, so a full run of 20 steps reports 18.
  int64_t count = static_cast<int64_t>(recorded_.size()) + sticks;
  phase_ = "done";
  core::detach(closeAfter(this, alive_, text::text("padSetup.saved", {{"count", count}}), true, true));
}

// Static, with the line taken by value, because the wizard may be destroyed during the wait. Self
// may be touched only after alive has been checked.
core::Task<void> PadSetupWizard::closeAfter(PadSetupWizard* self, std::weak_ptr<bool> alive, std::string line,
                                            bool interrupt, bool saved) {
  speech::SpeakOptions o;
  o.interrupt = interrupt;
  co_await speech::speechManager().speakAndWait(std::move(line), o);
  if (!alive.expired()) self->close(saved);
}

void PadSetupWizard::close(bool saved) {
  if (closed_) return;
  // Set before anything is called, so a second close, for instance from another pending
  // closeAfter, returns early and onFinish runs once at most.
  closed_ = true;
  setRawPadWatcher(std::nullopt);
  // The modal may let go of the wizard while it closes.
  auto finish = onFinish;
  if (finish) finish(saved);
}

// The last three rows must remain the phase's main action, back and stop, in that order:
// PadSetupScreen::items assigns actions by distance from the end.
std::vector<std::string> PadSetupWizard::rows() const {
  const auto& steps = padSetupSteps();
  std::vector<std::string> out;
  for (size_t i = 0; i < step_ && i < steps.size(); ++i) {
    text::Params control{{"control", stepName(i)}};
    if (auto r = recorded_.find(i); r != recorded_.end()) {
      out.push_back(text::text("padSetup.items.recorded", {{"control", stepName(i)}, {"source", sourceName(r->second)}}));
    } else if (auto s = sticks_.find(i); s != sticks_.end()) {
      // A stick half is shown as a plain axis source so that sourceName can word both.
      ControlSource asAxis{SourceKind::Axis, s->second.index, 0, s->second.direction, s->second.rest};
      out.push_back(text::text("padSetup.items.recorded", {{"control", stepName(i)}, {"source", sourceName(asAxis)}}));
    } else {
      out.push_back(text::text("padSetup.items.skipped", control));
    }
  }
  if (phase_ == "neutral") {
    out.push_back(text::text("padSetup.items.handsOff"));
    out.push_back(text::text("padSetup.items.begin"));
  } else if (phase_ == "releasing") {
    out.push_back(text::text("padSetup.items.letGo"));
    out.push_back(text::text("padSetup.items.carryOn"));
  } else {
    // After the last step the counter equals the list's size, so it is held at the last index: 20
    // becomes 19 and reads as step 20 of 20.
    size_t shown = std::min(step_, steps.size() - 1);
    out.push_back(text::text("padSetup.items.step", {{"step", static_cast<int64_t>(shown + 1)},
                                                     {"total", static_cast<int64_t>(steps.size())},
                                                     {"where", text::text(steps[shown].where)}}));
    out.push_back(text::text("padSetup.items.skip"));
  }
  out.push_back(text::text("padSetup.items.back"));
  out.push_back(text::text("padSetup.items.stop"));
  return out;
}

namespace {

// Connects the wizard to the modal, serving as both controller and view. It owns the wizard, so
// the wizard's watcher calls go dead when the screen is destroyed.
class PadSetupScreen : public menus::ViewController,
                       public menus::ModalView,
                       public std::enable_shared_from_this<PadSetupScreen> {
 public:
  PadSetupScreen(saves::Preferences& prefs, std::function<void(bool)> close, menus::ModalControls controls)
      : wizard_(prefs), controls_(std::move(controls)) {
    wizard_.onFinish = [close = std::move(close)](bool saved) { close(saved); };
    resumeHistory_ = speech::speechManager().pauseHistory();
  }
  void open() { wizard_.open(); }
  void onKey(menus::ModalKeyEvent& e) override {
    // The key may close the modal and drop its reference to this screen; keep holds it alive until
    // refresh has been called.
    auto keep = shared_from_this();
    e.preventDefault();
    wizard_.onKey(e.key);
    if (controls_.refresh) controls_.refresh();
  }
  bool capturing() override { return true; }
  // Clearing onFinish stops the wizard from closing the modal a second time. The watcher is
  // removed here too, as the modal may close while the wizard is still open.
  void onClose() override {
    wizard_.onFinish = nullptr;
    setRawPadWatcher(std::nullopt);
    if (resumeHistory_) resumeHistory_();
    resumeHistory_ = nullptr;
  }
  menus::ModalView* view() override { return this; }
  std::string title() override { return text::text("padSetup.title"); }
  std::optional<std::string> description() override { return text::text("padSetup.help"); }
  std::vector<menus::ModalRow> items() override {
    std::vector<std::string> rows = wizard_.rows();
    std::vector<menus::ModalRow> out;
    size_t buttons = 3;  // begin, carry on or skip; back; stop
    for (size_t i = 0; i < rows.size(); ++i) {
      size_t fromEnd = rows.size() - i;
      std::function<void()> act;
      // Sent as Space so that the row follows the phase: begin, carry on or skip.
      if (fromEnd == 3) act = [this] { wizard_.onKey("Space"); };
      if (fromEnd == 2) act = [this] { wizard_.back(); };
      if (fromEnd == 1) act = [this] { wizard_.stop(); };
      out.push_back({rows[i], fromEnd > buttons, act});
    }
    return out;
  }

 private:
  PadSetupWizard wizard_;
  menus::ModalControls controls_;
  std::function<void()> resumeHistory_;
};

}  // namespace

// The factory holds the preferences by reference, so they must live until the task has finished.
core::Task<bool> runPadSetup(saves::Preferences& preferences) {
  // Named, not a temporary of the awaited expression (see the lint on awaiters).
  std::function<std::shared_ptr<menus::ViewController>(std::function<void(bool)>, menus::ModalControls)> factory =
      [&preferences](std::function<void(bool)> close, menus::ModalControls controls) {
        auto screen = std::make_shared<PadSetupScreen>(preferences, std::move(close), std::move(controls));
        screen->open();
        return screen;
      };
  core::Task<bool> shown = menus::openModal<bool>(std::move(factory), false);
  bool saved = co_await shown;
  co_return saved;
}

}  // namespace input
