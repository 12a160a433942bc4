#pragma once
// A line of player text being typed, character by character, with a caret.
// A character is one UTF-8 sequence, so no edit ever splits one. What goes
// in is player text: line breaks and other control characters are dropped,
// it is cut to the room left, and a number takes digits only.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace menus {

class EditableText {
 public:
  EditableText(size_t maxLength, bool numeric) : maxLength_(maxLength), numeric_(numeric) {}

  std::string text() const;
  size_t length() const { return chars_.size(); }
  size_t caret() const { return caret_; }
  bool empty() const { return chars_.empty(); }

  // Inserts the cleaned text at the caret and moves the caret past it;
  // answers what went in, or nothing when nothing did (no room, nothing
  // left once cleaned, or a non-digit in a number).
  std::optional<std::string> insert(std::string_view text);
  bool deleteBefore();  // false at the start
  bool deleteAt();      // false at the end
  void left();
  void right();
  void home() { caret_ = 0; }
  void end() { caret_ = chars_.size(); }
  // The character at the caret; nothing at the end.
  std::optional<std::string> atCaret() const;

 private:
  size_t maxLength_;
  bool numeric_;
  std::vector<std::string> chars_;
  size_t caret_ = 0;
};

}  // namespace menus
