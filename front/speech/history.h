#pragma once
// The review history of spoken messages and the four steps through it.
#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace speech {

enum class HistoryStep { Older, Newer, Oldest, Newest };

struct HistoryAction {
  std::string_view action;  // the keymap's action id
  HistoryStep step;
};
// The review actions, in the order the keymap lists them.
inline constexpr std::array<HistoryAction, 4> SPEECH_HISTORY_ACTIONS{{
    {"speech.historyOlder", HistoryStep::Older},
    {"speech.historyNewer", HistoryStep::Newer},
    {"speech.historyOldest", HistoryStep::Oldest},
    {"speech.historyNewest", HistoryStep::Newest},
}};

struct HistoryStepResult {
  std::string text;
  bool edge = false;  // "older" or "newer" pressed at an end: the cursor did not move
};

class SpeechHistory {
 public:
  explicit SpeechHistory(size_t limit = 100) : limit_(limit) {}

  // Keeps a message that is not blank, dropping the oldest beyond the limit,
  // and forgets the review position.
  void add(std::string_view message);
  // Nothing when the history is empty.
  std::optional<HistoryStepResult> step(HistoryStep step);

  const std::deque<std::string>& messages() const { return messages_; }
  std::optional<size_t> at() const { return at_; }
  size_t limit() const { return limit_; }

 private:
  size_t limit_;
  std::deque<std::string> messages_;  // oldest first
  std::optional<size_t> at_;
};

}  // namespace speech
