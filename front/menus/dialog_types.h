#pragma once
// The questions' options and answers, and what the dialogs are told about
// the place they run in.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/enums.h"
#include "core/task.h"

namespace menus {

struct TextEntryResult {
  std::string text;
  DialogResult result = DialogResult::None;  // None: accepted
  bool operator==(const TextEntryResult& other) const = default;
};

struct NameOptions {
  std::function<std::string()> generate;  // a fresh name
  bool family = false;                    // a family name, which may be none
};

struct CountOptions {
  double max = 1;
  std::optional<double> start;  // 1 when absent
};

inline constexpr int32_t kDefaultMaxLength = 30;

struct TextEntryOptions {
  std::optional<std::string> prompt;  // the default prompt of text or numbers when absent
  int32_t maxLength = kDefaultMaxLength;
  bool numeric = false;
  std::optional<NameOptions> name;
  std::optional<CountOptions> count;
};

// Speaks a line of a dialog, history off; interrupting unless told not to.
using Say = std::function<void(const std::string& text, bool interrupt)>;

// What the place the dialogs run in offers them.
struct DialogEnvironment {
  bool touchPlay = false;     // a touch screen drives the game
  bool scrollSwipes = false;  // the player scrolls with swipes
  // The clipboard's text; nothing when it cannot be read.
  std::function<core::Task<std::optional<std::string>>()> pasteText;
};

}  // namespace menus
