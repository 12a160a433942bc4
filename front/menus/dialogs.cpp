/*
 * Chooses a form for each question and turns its outcome into a typed answer. Direct play is
 * tested first and gets the self-voiced forms; a touch screen comes next, for names and counts;
 * the page forms take the rest. The modal forms hand openModal a builder and the answer that
 * stands for cancelling, and the builder wires the form's close callback to the result. Choices
 * travel as an index, which chosenValue maps to a value.
 */
#include "menus/dialogs.h"

#include "menus/dialog_environment.h"
#include "menus/modal_stack.h"
#include "menus/name_entry_view.h"
#include "menus/number_entry_view.h"
#include "menus/page_forms.h"
#include "menus/spoken_text_entry.h"
#include "menus/dialog_speech.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

Say dialogSay() {
  return [](const std::string& line, bool interrupt) { sayDialogLine(line, interrupt); };
}

// A cancelled number still carries "0", so its text reads as a number. Callers tell it from a
// typed 0 by the result, which is Cancelled here and None when accepted.
TextEntryResult cancelled(bool numeric) { return {numeric ? "0" : "", DialogResult::Cancelled}; }

core::Task<TextEntryResult> namePicker(std::string prompt, NameOptions name, int32_t maxLength) {
  NameEntryView::Setup setup;
  setup.prompt = std::move(prompt);
  setup.name = std::move(name);
  setup.maxLength = maxLength;
  setup.scrollSwipes = dialogEnvironment().scrollSwipes;
  return openModal<TextEntryResult>(
      [setup](std::function<void(TextEntryResult)> close, ModalControls) {
        // Silences current speech before the view opens. After open() it would cut off whatever
        // the view had begun to say.
        speech::speechManager().cancel();
        auto view = std::make_shared<NameEntryView>(setup, dialogSay(), std::move(close));
        view->open();
        return view;
      },
      cancelled(false));
}

// The builder captures copies of the prompt and the count, so it doesn't depend on this function's
// parameters still being there when it runs.
core::Task<TextEntryResult> numberPicker(std::string prompt, CountOptions count) {
  return openModal<TextEntryResult>(
      [prompt, count](std::function<void(TextEntryResult)> close, ModalControls) {
        speech::speechManager().cancel();
        auto view = std::make_shared<NumberEntryView>(prompt, count, dialogSay(), std::move(close));
        view->open();
        return view;
      },
      cancelled(true));
}

std::vector<SpokenChoiceOption<OneCharAnswer>> oneCharOptions(OneCharKind kind) {
  if (kind == OneCharKind::MaleFemale)
    return {{"M", text::text("dialogs.male"), OneCharAnswer::Male},
            {"F", text::text("dialogs.female"), OneCharAnswer::Female}};
  return {{"Y", text::text("dialogs.yes"), OneCharAnswer::Yes}, {"N", text::text("dialogs.no"), OneCharAnswer::No}};
}

}  // namespace

core::Task<size_t> askSpokenChoiceIndex(std::string prompt, std::vector<SpokenOption> options) {
  // One past the last option, so it can't be mistaken for a choice: with two options the answers
  // are 0 and 1, and 2 means cancelled.
  size_t cancelIndex = options.size();
  return openModal<size_t>(
      [prompt, options](std::function<void(size_t)> close, ModalControls) {
        auto choice = std::make_shared<SpokenChoice>(prompt, options, std::move(close));
        choice->open();
        return choice;
      },
      cancelIndex);
}

core::Task<TextEntryResult> askSpokenText(std::string prompt, int32_t maxLength, bool numeric) {
  return openModal<TextEntryResult>(
      [prompt, maxLength, numeric](std::function<void(TextEntryResult)> close, ModalControls) {
        auto entry = std::make_shared<SpokenTextEntry>(prompt, maxLength, numeric, dialogEnvironment().pasteText,
                                                       std::move(close));
        entry->open();
        return entry;
      },
      cancelled(numeric));
}

// The order of the tests matters: in direct play even a name asked for on a touch screen goes to
// the spoken entry, and the name and count options are then not used.
core::Task<TextEntryResult> askText(TextEntryOptions options) {
  std::string prompt = options.prompt.value_or(
      text::text(options.numeric ? "dialogs.textEntry.numberPrompt" : "dialogs.textEntry.textPrompt"));
  bool touch = dialogEnvironment().touchPlay;
  if (speech::speechManager().directPlay()) return askSpokenText(prompt, options.maxLength, options.numeric);
  if (touch && options.name) return namePicker(prompt, *options.name, options.maxLength);
  // Needs both the numeric flag and count options. A number without a count goes on to the page
  // form even on a touch screen.
  if (touch && options.numeric && options.count) return numberPicker(prompt, *options.count);
  return textEntryForm(prompt, options.maxLength, options.numeric);
}

core::Task<OneCharAnswer> askOneChar(OneCharKind kind, std::optional<std::string> prompt) {
  std::string question =
      prompt.value_or(text::text(kind == OneCharKind::MaleFemale ? "dialogs.oneChar.optionPrompt"
                                                                 : "dialogs.oneChar.yesNoPrompt"));
  auto options = oneCharOptions(kind);
  if (speech::speechManager().directPlay()) return askSpokenChoice(question, options, OneCharAnswer::None);
  // Both lists are filled in the same order, because the form answers with a button's index and
  // chosenValue looks that index up in values. For male or female, 1 gives Female, and 2 or more
  // gives None.
  std::vector<ButtonAnswer> buttons;
  std::vector<OneCharAnswer> values;
  for (const auto& o : options) {
    buttons.push_back({o.label, o.key});
    values.push_back(o.value);
  }
  return detail::chosenValue(buttonQuestionForm(text::text("dialogs.oneChar.title"), question, buttons, true), values,
                  OneCharAnswer::None);
}

core::Task<std::optional<bool>> askYesNo(std::string prompt, YesNoLabels labels) {
  std::string yes = labels.yesText.value_or(text::text("dialogs.yes"));
  std::string no = labels.noText.value_or(text::text("dialogs.no"));
  // An empty optional means cancelled and is not the same as No, which is an optional holding
  // false. Callers have to test for a value before reading the answer.
  std::optional<bool> none;
  if (speech::speechManager().directPlay())
    return askSpokenChoice<std::optional<bool>>(prompt, {{"Y", yes, true}, {"N", no, false}}, none);
  return detail::chosenValue<std::optional<bool>>(
      buttonQuestionForm(text::text("dialogs.yesNo.title"), prompt, {{yes, "Y"}, {no, "N"}}, false),
      {true, false}, none);
}

}  // namespace menus
