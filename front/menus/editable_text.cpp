/*
 * Stores the line as a vector of strings, one character each, with the caret as an index from 0 to
 * the vector's size. Insertions and deletions move the caret with them, so it stays in that range.
 */
#include "menus/editable_text.h"

namespace menus {
namespace {

bool control(unsigned char b) { return b < 0x20 || b == 0x7f; }
// UTF-8 continuation bytes have the form 10xxxxxx.
bool continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::string EditableText::text() const {
  std::string out;
  for (const auto& c : chars_) out += c;
  return out;
}

std::optional<std::string> EditableText::insert(std::string_view text) {
  // Compared before subtracting, since the unsigned difference would wrap around to a huge room.
  size_t room = maxLength_ > chars_.size() ? maxLength_ - chars_.size() : 0;
  if (room == 0) return std::nullopt;
  // One pass over the bytes, keeping at most room characters; a number
  // still looks at the rest, since one letter anywhere refuses it all.
  std::vector<std::string> kept;
  for (size_t i = 0; i < text.size();) {
    auto b = static_cast<unsigned char>(text[i]);
    if (control(b)) {
      ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < text.size() && continuation(static_cast<unsigned char>(text[end]))) ++end;
    // A digit must be a single byte. "12a" is refused whole, and as kept is only local so far, the
    // line is untouched.
    if (numeric_ && !(b >= '0' && b <= '9' && end == i + 1)) return std::nullopt;
    if (kept.size() < room) {
      kept.emplace_back(text.substr(i, end - i));
    } else if (!numeric_) {
      // Plain text is simply cut: with room for 2, "abc" puts in "ab" and the caret moves by 2.
      break;
    }
    i = end;
  }
  if (kept.empty()) return std::nullopt;
  std::string inserted;
  for (const auto& c : kept) inserted += c;
  chars_.insert(chars_.begin() + static_cast<std::ptrdiff_t>(caret_), kept.begin(), kept.end());
  caret_ += kept.size();
  return inserted;
}

bool EditableText::deleteBefore() {
  if (caret_ == 0) return false;
  chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(caret_ - 1));
  --caret_;
  return true;
}

bool EditableText::deleteAt() {
  if (caret_ >= chars_.size()) return false;
  chars_.erase(chars_.begin() + static_cast<std::ptrdiff_t>(caret_));
  return true;
}

void EditableText::left() {
  if (caret_ > 0) --caret_;
}

void EditableText::right() {
  if (caret_ < chars_.size()) ++caret_;
}

std::optional<std::string> EditableText::atCaret() const {
  if (caret_ >= chars_.size()) return std::nullopt;
  return chars_[caret_];
}

}  // namespace menus
