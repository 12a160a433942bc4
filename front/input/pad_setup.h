#pragma once
// The game-pad set-up: records, control by control, which button or axis
// of a pad without the standard layout means which standard control, and
// saves the result as that pad's profile in the preferences.
#include <map>
#include <memory>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/task.h"
#include "input/pad_profile.h"
#include "input/raw_watcher.h"
#include "saves/preferences.h"

namespace input {

struct PadSetupStep {
  std::string token;       // the control, without "Pad:"; empty for a stick half
  std::string where;       // its text key
  std::string axisAs = "direction";  // "direction", "hat" or "trigger"
  std::string side;        // a stick half: "left" or "right"
  std::string half;        // "y" or "x"
  bool stick() const { return !side.empty(); }
  // The pad token it is named by.
  std::string nameToken() const;
};
const std::vector<PadSetupStep>& padSetupSteps();

inline constexpr int kUnsolicitedLimit = 3;  // movements of an axis that make it ignored
inline constexpr double kHatMatch = 0.15;

// The wizard's state and its rules, without the modal (so tests drive it
// with a scripted pad): speaks through the speech manager.
class PadSetupWizard {
 public:
  explicit PadSetupWizard(saves::Preferences& preferences);
  ~PadSetupWizard();
  PadSetupWizard(const PadSetupWizard&) = delete;
  PadSetupWizard& operator=(const PadSetupWizard&) = delete;

  void open();
  // A key of the modal: false when the wizard closes with that key (true
  // when it saved), as close reports.
  void onKey(const std::string& key);
  // Called once with whether a layout was saved.
  std::function<void(bool saved)> onFinish;

  void onRaw(const RawMovement& m);
  void onQuiet(const std::string& padId);
  void onCalibrated(const std::string& padId, const std::vector<RestlessAxis>& axes);

  const std::string& phase() const { return phase_; }
  size_t step() const { return step_; }
  const std::optional<std::string>& padId() const { return padId_; }
  // The rows of the view: each finished step, the status, the buttons.
  std::vector<std::string> rows() const;
  void begin();
  void skip();
  void back();
  void stop();

 private:
  void say(const std::string& line, bool interrupt = true);
  void listen(bool interrupt);
  std::string stepName(size_t i) const;
  std::optional<size_t> takenBy(const ControlSource& s, bool forStick) const;
  void advance();
  void finish();
  void close(bool saved);
  // Speaks the line, waits for it, then closes (unless the wizard is gone).
  static core::Task<void> closeAfter(PadSetupWizard* self, std::weak_ptr<bool> alive, std::string line,
                                     bool interrupt, bool saved);

  saves::Preferences& prefs_;
  std::string phase_ = "neutral";
  size_t step_ = 0;
  std::map<size_t, ControlSource> recorded_;
  std::map<size_t, AxisReference> sticks_;
  std::map<size_t, bool> skipped_;
  std::optional<std::string> padId_;
  std::string lastNotice_;
  std::map<int32_t, int> unsolicited_;
  std::set<int32_t> ignored_;
  bool closed_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Opens the wizard as a modal; true when a layout was saved.
core::Task<bool> runPadSetup(saves::Preferences& preferences);

}  // namespace input
