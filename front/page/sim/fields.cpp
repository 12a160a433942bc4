/*
 * Keeps field text and check state in the simulated tree's nodes and changes them in two ways. The
 * page's own setters write the node and dispatch nothing, while player edits first fit text to the
 * field and then dispatch input or change. typeText goes through typeKey, so key listeners run
 * first and the character comes back through typeIntoField as the key's default action.
 */
#include "page/fields.h"

#include <cstdlib>

#include "page/sim/fields.h"
#include "page/sim/keys.h"
#include "page/sim/tree.h"

namespace page {
namespace {

using sim::detail::node;

// Characters (UTF-8 sequences) of a text.
size_t characters(std::string_view text) {
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters: "é" is two bytes but adds 1.
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The room a field's maxlength leaves, or a great deal.
size_t roomIn(Element field) {
  auto max = field.attribute("maxlength");
  if (!max) return static_cast<size_t>(-1);
  long limit = std::strtol(max->c_str(), nullptr, 10);
  size_t used = characters(fieldValue(field));
  // Compared before subtracting because both are unsigned: with a limit of 3 and 5 characters
  // present the room is 0, not a huge wrapped number.
  return limit > 0 && static_cast<size_t>(limit) > used ? static_cast<size_t>(limit) - used : 0;
}

// What a single-line field keeps of inserted text, cut to its room.
std::string fitted(Element field, std::string_view text) {
  std::string out;
  size_t room = roomIn(field);
  size_t taken = 0;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    bool lineBreak = text[i] == '\n' || text[i] == '\r';
    // A dropped line break takes no room: "a\nb" with room 2 goes into an input as "ab".
    if (!(lineBreak && field.tag() == "input")) {
      if (taken == room) break;
      out.append(text.substr(i, end - i));
      ++taken;
    }
    i = end;
  }
  return out;
}

}  // namespace

std::string fieldValue(Element field) { return node(field.node()).value; }

void setFieldValue(Element field, std::string_view value) { node(field.node()).value = std::string(value); }

void submitForm(Element form) { sim::detail::dispatchSubmit(form.node()); }

bool fieldChecked(Element box) { return node(box.node()).checked; }
void setFieldChecked(Element box, bool checked) { node(box.node()).checked = checked; }

namespace sim {

void typeIntoField(Element field, std::string_view character) {
  std::string piece = fitted(field, character);
  // Text cut to nothing changes nothing, so no input event is sent.
  if (piece.empty()) return;
  node(field.node()).value += piece;
  detail::dispatchInput(field.node());
}

void typeText(Element field, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    SimKey key{"", std::string(text.substr(i, end - i))};
    key.at = field;
    typeKey(key);
    i = end;
  }
}

void checkByPlayer(Element box, bool checked) {
  node(box.node()).checked = checked;
  detail::dispatchChange(box.node());
}

void pasteText(Element field, std::string_view text) {
  std::string piece = fitted(field, text);
  if (piece.empty()) return;
  node(field.node()).value += piece;
  detail::dispatchInput(field.node());
}

}  // namespace sim
}  // namespace page
