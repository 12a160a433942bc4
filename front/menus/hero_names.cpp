/*
 * Builds the text question that asks for a hero's name and tidies the text typed in answer.
 */
#include "menus/hero_names.h"

#include "content/names.h"
#include "text/text.h"

namespace menus {

TextEntryOptions nameQuestion(const char* prompt, bool family) {
  TextEntryOptions o;
  o.prompt = text::text(prompt);
  NameOptions name;
  name.family = family;
  // Neither lambda captures anything, so both convert to one function pointer type, as the
  // conditional needs.
  name.generate = family ? [] { return core::NameGenerator::getLastName(); }
                         : [] { return core::NameGenerator::getName(); };
  o.name = name;
  return o;
}

std::string cleanName(std::string s) {
  const char* blank = " \t\r\n";
  size_t first = s.find_first_not_of(blank);
  // Text of blanks alone gives an empty name.
  if (first == std::string::npos) return {};
  s = s.substr(first, s.find_last_not_of(blank) - first + 1);
  if (s.size() > static_cast<size_t>(kDefaultMaxLength)) s.resize(static_cast<size_t>(kDefaultMaxLength));
  return s;
}

}  // namespace menus
