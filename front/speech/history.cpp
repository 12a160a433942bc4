/*
 * Holds a bounded list of messages and a review cursor that is an index into it. Dropping from the
 * front shifts the indexes, so adding a message clears the cursor.
 */
#include "speech/history.h"

#include <algorithm>

namespace speech {
namespace {
bool blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  });
}
}  // namespace

void SpeechHistory::add(std::string_view message) {
  // A blank message returns early and so leaves the cursor alone.
  if (blank(message)) return;
  messages_.emplace_back(message);
  while (messages_.size() > limit_) messages_.pop_front();
  at_.reset();
}

std::optional<HistoryStepResult> SpeechHistory::step(HistoryStep step) {
  if (messages_.empty()) return std::nullopt;
  size_t last = messages_.size() - 1;
  std::optional<size_t> previous = at_;
  size_t next = last;
  switch (step) {
    case HistoryStep::Older:
      // With five messages and no cursor, Older gives index 4, then 3; at 0 it stays and reports
      // an edge.
      next = previous ? (*previous > 0 ? *previous - 1 : 0) : last;
      break;
    case HistoryStep::Newer:
      next = previous ? std::min(*previous + 1, last) : last;
      break;
    case HistoryStep::Oldest:
      next = 0;
      break;
    case HistoryStep::Newest:
      next = last;
      break;
  }
  at_ = next;
  bool moving = step == HistoryStep::Older || step == HistoryStep::Newer;
  return HistoryStepResult{messages_[next], moving && previous && *previous == next};
}

}  // namespace speech
