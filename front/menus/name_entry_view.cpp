/*
 * Runs a spoken name picker with two modes that share the keys: a list of choices and a speller.
 * onKey hands keys to spellKey while spelling_ is set; otherwise it moves selection_, opens the
 * speller or finishes. Drawn buttons work on the same selection_ through focus and the activate of
 * their rows, so keys and clicks can be mixed. The list only grows, which keeps the indices held
 * by drawn rows valid. The result leaves through finish, which calls close_ once.
 */
#include "menus/name_entry_view.h"

#include <algorithm>

#include "text/text.h"

namespace menus {

const std::vector<std::string>& NameEntryView::letters() {
  // 29 entries: A to Z at 0 to 25, then space, apostrophe and hyphen at 26 to 28. letter_ indexes
  // this list.
  static const std::vector<std::string> all = [] {
    std::vector<std::string> out;
    for (char c = 'A'; c <= 'Z'; ++c) out.emplace_back(1, c);
    out.emplace_back(" ");
    out.emplace_back("'");
    out.emplace_back("-");
    return out;
  }();
  return all;
}

NameEntryView::NameEntryView(Setup setup, Say say, std::function<void(TextEntryResult)> close)
    : setup_(std::move(setup)), say_(std::move(say)), close_(std::move(close)) {
  // A family name gets None, Spell and five names, 7 choices in all; a first name gets Spell and
  // five names, so index 1 is a name.
  if (setup_.name.family) choices_.push_back({Kind::None, {}});
  choices_.push_back({Kind::Spell, {}});
  for (size_t i = 0; i < kGeneratedAtStart; ++i) offerName();
  // A family name starts on "none"; a first name on the first generated one.
  selection_ = setup_.name.family ? 0 : 1;
}

// Adds exactly one choice, which onKey relies on when it steps past the end. A repeated name is
// drawn again up to 8 times, 9 draws in all; then the repeat is accepted, so a small pool of names
// cannot loop forever.
void NameEntryView::offerName() {
  auto offered = [this](const std::string& name) {
    return std::any_of(choices_.begin(), choices_.end(),
                       [&](const Choice& c) { return c.kind == Kind::Name && c.name == name; });
  };
  std::string name = setup_.name.generate ? setup_.name.generate() : std::string();
  for (int i = 0; i < kRedraws && offered(name) && setup_.name.generate; ++i) name = setup_.name.generate();
  choices_.push_back({Kind::Name, std::move(name)});
}

std::string NameEntryView::labelOf(const Choice& choice) const {
  switch (choice.kind) {
    case Kind::None:
      return text::text("dialogs.nameEntry.none");
    case Kind::Spell:
      return text::text("dialogs.nameEntry.spell");
    case Kind::Name:
      break;
  }
  return choice.name;
}

std::vector<std::string> NameEntryView::choiceLabels() const {
  std::vector<std::string> out;
  for (const auto& c : choices_) out.push_back(labelOf(c));
  return out;
}

void NameEntryView::sayChoice(bool interrupt) { say_(labelOf(choices_[selection_]), interrupt); }

void NameEntryView::open() {
  say_(setup_.prompt, true);
  const char* help = nullptr;
  if (setup_.name.family) {
    help = setup_.scrollSwipes ? "dialogs.nameEntry.helpFamilyScrolling" : "dialogs.nameEntry.helpFamily";
  } else {
    help = setup_.scrollSwipes ? "dialogs.nameEntry.helpScrolling" : "dialogs.nameEntry.help";
  }
  say_(text::text(help), false);
  sayChoice(false);
}

void NameEntryView::finish(TextEntryResult result) {
  if (closed_) return;
  // Set before close_ runs, so that a second finish from within it does nothing.
  closed_ = true;
  close_(std::move(result));
}

// None and Name end the modal; Spell only switches the mode. letter_ and spelled_ keep their
// values, so a return to the speller goes on where it was left.
void NameEntryView::choose() {
  const Choice& choice = choices_[selection_];
  switch (choice.kind) {
    case Kind::None:
      finish({std::string(), DialogResult::None});
      return;
    case Kind::Name:
      finish({choice.name, DialogResult::None});
      return;
    case Kind::Spell:
      spelling_ = true;
      say_(text::text("dialogs.nameEntry.spellHelp"), true);
      say_(letterName(letters()[letter_]), false);
      return;
  }
}

std::string NameEntryView::letterName(const std::string& letter) const {
  if (letter == " ") return text::text("dialogs.textEntry.space");
  if (letter == "'") return text::text("dialogs.nameEntry.apostrophe");
  if (letter == "-") return text::text("dialogs.nameEntry.hyphen");
  return letter;
}

void NameEntryView::onKey(ModalKeyEvent& event) {
  event.preventDefault();
  if (closed_) return;
  const std::string& key = event.key;
  if (spelling_) {
    spellKey(key);
    return;
  }
  if (key == "Up" || key == "Left") {
    if (selection_ > 0) --selection_;
    sayChoice(true);
  } else if (key == "Down" || key == "Right") {
    // The list grows before the step: with 7 choices and selection_ at 6, a name is added at index
    // 7 and becomes the selection.
    if (selection_ + 1 >= choices_.size()) offerName();
    ++selection_;
    sayChoice(true);
  } else if (key == "Enter" || key == "Space") {
    choose();
  } else if (key == "E") {
    open();
  } else if (key == "Escape") {
    finish({std::string(), DialogResult::Cancelled});
  }
}

void NameEntryView::spellKey(const std::string& key) {
  const auto& all = letters();
  // Takes the spaces off both ends; a text of spaces alone gives an empty string.
  auto trimmed = [this] {
    size_t from = spelled_.find_first_not_of(' ');
    if (from == std::string::npos) return std::string();
    size_t to = spelled_.find_last_not_of(' ');
    return spelled_.substr(from, to - from + 1);
  };
  if (key == "Up" || key == "Down") {
    // Adding size minus 1 steps back without an unsigned value going below zero: Up from 0 gives
    // (0 + 28) % 29 = 28, and Down from 28 gives 0.
    letter_ = (letter_ + (key == "Down" ? 1 : all.size() - 1)) % all.size();
    say_(letterName(all[letter_]), true);
  } else if (key == "Right") {
    // A negative maxLength is raised to 0 first; cast as it is, it would become a huge limit.
    if (spelled_.size() >= static_cast<size_t>(std::max(setup_.maxLength, 0))) {
      say_(text::text("dialogs.nameEntry.full", {{"name", spelled_}}), true);
      return;
    }
    std::string letter = all[letter_];
    // A capital starts the name and follows a space or a hyphen, but not an apostrophe: A, N,
    // hyphen, A gives An-A, while O, apostrophe, N gives O'n.
    bool capital = spelled_.empty() || spelled_.back() == ' ' || spelled_.back() == '-';
    if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z' && !capital)
      letter[0] = static_cast<char>(letter[0] - 'A' + 'a');
    spelled_ += letter;
    say_(text::text("dialogs.nameEntry.added", {{"letter", letterName(letter)}, {"name", spelled_}}), true);
  } else if (key == "Left" || key == "Back") {
    if (spelled_.empty()) {
      say_(text::text("dialogs.nameEntry.nothingSpelled"), true);
      return;
    }
    std::string letter(1, spelled_.back());
    spelled_.pop_back();
    if (spelled_.empty()) {
      say_(text::text("dialogs.nameEntry.deletedAll", {{"letter", letterName(letter)}}), true);
    } else {
      say_(text::text("dialogs.nameEntry.deleted", {{"letter", letterName(letter)}, {"name", spelled_}}), true);
    }
  } else if (key == "E") {
    if (spelled_.empty()) {
      say_(text::text("dialogs.nameEntry.nothingSpelled"), true);
      return;
    }
    std::vector<std::string> names;
    for (char c : spelled_) names.push_back(letterName(std::string(1, c)));
    std::string joined;
    for (size_t i = 0; i < names.size(); ++i) joined += (i ? ", " : "") + names[i];
    say_(text::text("dialogs.nameEntry.readBack", {{"name", spelled_}, {"letters", joined}}), true);
  } else if (key == "Enter") {
    finish({trimmed(), DialogResult::None});
  } else if (key == "Escape") {
    spelling_ = false;
    say_(text::text("dialogs.nameEntry.backToList", {{"choice", labelOf(choices_[selection_])}}), true);
  }
}

std::vector<ModalRow> NameEntryView::items() {
  std::vector<ModalRow> rows;
  // The speller shows as one disabled row, with an ellipsis while nothing is spelled;
  // selectedIndex answers 0 to match it.
  if (spelling_) {
    std::string shown = spelled_.empty() ? std::string("\u2026") : spelled_;
    rows.push_back({text::text("dialogs.nameEntry.spellingTitle", {{"name", shown}}), true, nullptr});
    return rows;
  }
  for (size_t i = 0; i < choices_.size(); ++i)
    rows.push_back({labelOf(choices_[i]), false, [this, i] {
                      // Rows drawn earlier can still be activated before the next drawing; once
                      // the speller is open or the picker closed they must not act.
                      if (closed_ || spelling_) return;
                      selection_ = i;
                      choose();
                    }});
  return rows;
}

std::optional<int32_t> NameEntryView::selectedIndex() {
  return spelling_ ? 0 : static_cast<int32_t>(selection_);
}

// Changes the selection without saying it. While spelling, index 0 is the speller's row and would
// overwrite the choice Escape goes back to.
void NameEntryView::focus(int32_t index) {
  if (spelling_ || index < 0 || static_cast<size_t>(index) >= choices_.size()) return;
  selection_ = static_cast<size_t>(index);
}

}  // namespace menus
