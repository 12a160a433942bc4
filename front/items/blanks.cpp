/*
 * Trims and collapses spaces; tabs and other white space count as ordinary characters.
 */
#include "items/blanks.h"

namespace items {

std::string trimBlanks(const std::string& s) {
  size_t from = s.find_first_not_of(' ');
  if (from == std::string::npos) return {};
  return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

std::string collapseBlanks(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  // The loop never keeps two blanks in a row, so one pop is enough.
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace items
