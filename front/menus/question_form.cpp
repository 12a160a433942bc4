/*
 * Builds the panel of a question, with a button for each answer and one to cancel, and resolves to
 * the index of the choice. Clicks and keys end in the same close wrapper, which clears a shared
 * flag before passing the index on. The delayed focus steps read that flag, so they leave the
 * focus alone once the question has ended.
 */
#include <memory>

#include "core/task.h"
#include "input/key_names.h"
#include "menus/dialog_speech.h"
#include "menus/modal_stack.h"
#include "menus/page_forms.h"
#include "page/clock.h"
#include "page/element_events.h"
#include "page/focus.h"
#include "page/keys.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

// Hears the prompt out, then gives the first button the focus, unless the
// dialog closed meanwhile.
core::Task<void> promptThenFocus(std::string prompt, page::Element first, std::shared_ptr<bool> open) {
  speech::SpeakOptions options;
  options.interrupt = true;
  co_await speech::speechManager().speakAndWait(prompt, options);
  if (*open) page::focusElement(first);
}

}  // namespace

core::Task<size_t> buttonQuestionForm(std::string title, std::string prompt, std::vector<ButtonAnswer> answers,
                                      bool promptBeforeFocus) {
  // One past the last answer, which is also the place of the cancel button appended below. With
  // two answers the buttons close with 0, 1 and 2, and Escape gives the same 2.
  size_t cancelIndex = answers.size();
  return openFormModal<size_t>(
      std::move(title),
      [prompt, answers, promptBeforeFocus, cancelIndex](FormParts<size_t> parts) {
        // Shared, because the listeners and the pending focus step still need it after this
        // builder has returned.
        auto open = std::make_shared<bool>(true);
        auto close = [open, inner = parts.close](size_t i) {
          *open = false;
          inner(i);
        };
        page::Element question = page::createElement("p");
        question.setText(prompt);
        parts.panel.append(question);

        std::vector<std::string> labels;
        for (const auto& a : answers) labels.push_back(a.label);
        labels.push_back(text::text("dialogs.cancel"));
        auto buttons = std::make_shared<std::vector<page::Element>>();
        for (size_t i = 0; i < labels.size(); ++i) {
          page::Element b = page::createElement("button");
          b.setAttribute("type", "button");
          b.setText(labels[i]);
          page::addClickListener(b, [close, i](page::Element) { close(i); });
          std::string label = labels[i];
          page::addFocusListener(b, [label](page::Element) {
            if (speech::speechManager().selfVoiced()) sayDialogLine(label, true);
          });
          parts.actions.append(b);
          buttons->push_back(b);
        }

        page::addElementKeyDownListener(
            parts.panel, [answers, close, cancelIndex, buttons](const page::KeyEvent& e, page::KeyDecision& d) {
              std::string name = input::keyNameOf(e).value_or(std::string());
              // Chords are left to the browser; Shift alone does not stop an answer key.
              if (e.ctrl || e.meta || e.alt) return;
              // Answer keys come before Escape and the arrows, so an answer may claim one of
              // those. Enter and Space are not handled here unless an answer uses them, which
              // leaves them to the focused button's own click.
              for (size_t i = 0; i < answers.size(); ++i)
                if (name == answers[i].key) {
                  d.preventDefault = d.stopPropagation = true;
                  close(i);
                  return;
                }
              if (name == "Escape" || name == "OemOpenBrackets") {
                d.preventDefault = d.stopPropagation = true;
                close(cancelIndex);
                return;
              }
              bool back = name == "Up" || name == "Left";
              bool on = name == "Down" || name == "Right";
              if (!back && !on && name != "Home" && name != "End") return;
              d.preventDefault = d.stopPropagation = true;
              const auto& all = *buttons;
              auto focused = page::activeElement();
              // Starts out of range to mean that no button has the focus. With three buttons, Down
              // then goes to 0 and Up to 2; from a focused button, Up at 0 wraps to 2 and Down at
              // 2 wraps to 0.
              size_t at = all.size();
              for (size_t i = 0; i < all.size(); ++i)
                if (focused == all[i]) at = i;
              size_t last = all.size() - 1;
              size_t to = name == "Home" ? 0
                          : name == "End" ? last
                          : back ? (at == 0 || at > last ? last : at - 1)
                                 : (at >= last ? 0 : at + 1);
              page::focusElement(all[to]);
            });

        // The buttons are in place once the panel is filled: the focus
        // comes after this task, unless the dialog closed meanwhile.
        page::Element first = buttons->front();
        auto focusFirst = [first, open] {
          if (*open) page::focusElement(first);
        };
        auto& speech = speech::speechManager();
        // Has to come before the prompt is spoken below, or it would cut the prompt off as well.
        speech.cancel();
        if (!speech.selfVoiced()) {
          page::queueMicrotask(focusFirst);
        } else if (promptBeforeFocus) {
          // Focusing a button speaks its label when self-voiced, so here the focus waits until the
          // prompt has been heard.
          core::detach(promptThenFocus(prompt, first, open));
        } else {
          sayDialogPrompt(prompt);
          page::queueMicrotask(focusFirst);
        }
      },
      cancelIndex);
}

}  // namespace menus
