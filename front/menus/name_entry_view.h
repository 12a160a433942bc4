#pragma once
// The spoken name picker of touch play: a list of generated names (and,
// for a family name, none at all) that grows as the player scrolls past
// its end, and a speller that builds a name letter by letter.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "menus/dialog_types.h"
#include "menus/view_controller.h"

namespace menus {

class NameEntryView : public ViewController, public ModalView {
 public:
  static constexpr size_t kGeneratedAtStart = 5;
  // A generated name that was offered already is drawn again, at most so
  // many more times.
  static constexpr int kRedraws = 8;
  // The letters of the speller, in order.
  static const std::vector<std::string>& letters();

  struct Setup {
    std::string prompt;
    NameOptions name;
    int32_t maxLength = kDefaultMaxLength;
    bool scrollSwipes = false;
  };
  NameEntryView(Setup setup, Say say, std::function<void(TextEntryResult)> close);

  // Says the prompt, the help and the current choice.
  void open();
  void onKey(ModalKeyEvent& event) override;
  ModalArrows arrows() override { return ModalArrows::List; }
  ModalView* view() override { return this; }

  std::string title() override { return setup_.prompt; }
  std::vector<ModalRow> items() override;
  std::optional<int32_t> selectedIndex() override;
  void focus(int32_t index) override;

  // The choices as labels, and where the picker stands.
  std::vector<std::string> choiceLabels() const;
  size_t selection() const { return selection_; }
  bool spelling() const { return spelling_; }
  const std::string& spelled() const { return spelled_; }

 private:
  enum class Kind { None, Spell, Name };
  struct Choice {
    Kind kind;
    std::string name;
  };

  void offerName();
  std::string labelOf(const Choice& choice) const;
  void sayChoice(bool interrupt);
  void choose();
  void spellKey(const std::string& key);
  std::string letterName(const std::string& letter) const;
  void finish(TextEntryResult result);

  Setup setup_;
  Say say_;
  std::function<void(TextEntryResult)> close_;
  std::vector<Choice> choices_;
  size_t selection_ = 0;
  bool spelling_ = false;
  size_t letter_ = 0;
  std::string spelled_;  // ASCII only: the speller's letters
  bool closed_ = false;
};

}  // namespace menus
