#pragma once
// The game's questions answered from queues a test fills: each name entry
// takes the next answer (none left: cancelled), each yes-or-no the next
// confirmation (none left: no answer), and every prompt is remembered;
// `onAsked`, when set, runs as each question is put.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/task.h"
#include "game/dialogs.h"
#include "menus/dialogs.h"

struct ScriptedDialogs {
  std::deque<menus::TextEntryResult> answers;
  std::deque<bool> confirms;
  std::vector<std::string> prompts;
  std::function<void()> onAsked;

  game::GameDialogs dialogs() {
    game::GameDialogs d = game::DEFAULT_DIALOGS;
    d.textEntry = [this](menus::TextEntryOptions o) -> core::Task<menus::TextEntryResult> {
      prompts.push_back(o.prompt.value_or(""));
      if (onAsked) onAsked();
      menus::TextEntryResult r;
      if (answers.empty()) {
        r.result = DialogResult::Cancelled;
      } else {
        r = answers.front();
        answers.pop_front();
      }
      co_return r;
    };
    d.yesNo = [this](std::string prompt) -> core::Task<std::optional<bool>> {
      prompts.push_back(prompt);
      if (onAsked) onAsked();
      std::optional<bool> r;
      if (!confirms.empty()) {
        r = confirms.front();
        confirms.pop_front();
      }
      co_return r;
    };
    return d;
  }
};
