/*
 * Looks words up in the current language's dictionary to replace them by a named form or to find a
 * gender. Both lookups try the whole trimmed phrase first, without ending matches, and then fall
 * back to its single words, where the language's compounds setting decides whether endings may
 * match. With an empty dictionary both return nothing at once.
 */
#include "text/inflection.h"

#include "text/languages.h"

namespace text {
namespace {

// The width of a white-space character at s[i] (ASCII and the common
// Unicode spaces in UTF-8), or 0.
size_t spaceAt(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
  auto byte = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0; };
  if (c == 0xC2 && byte(1) == 0xA0) return 2;                                  // no-break space
  if (c == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return 3;                // byte order mark
  if (c == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;                // ogham space
  if (c == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;                // ideographic space
  if (c == 0xE2 && byte(1) == 0x80 && (byte(2) <= 0x8A || byte(2) == 0xA8 || byte(2) == 0xA9 || byte(2) == 0xAF))
    return 3;
  if (c == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;
  return 0;
}

bool hasSpace(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i)
    if (spaceAt(s, i)) return true;
  return false;
}

// Letters, digits, apostrophes and hyphens; every byte outside ASCII counts
// as a letter (covering accented letters, marks and the typographic
// apostrophe alike).
bool isWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' || c == '-' ||
         c >= 0x80;
}

// The view points into the scanned text, which must outlive it; begin is a byte offset there.
struct Word {
  size_t begin;
  std::string_view text;
};

std::vector<Word> wordsOf(std::string_view s) {
  std::vector<Word> out;
  size_t i = 0;
  while (i < s.size()) {
    if (!isWordByte(static_cast<unsigned char>(s[i])) || spaceAt(s, i)) {
      size_t w = spaceAt(s, i);
      // Steps over the whole space: moving one byte into C2 A0 would leave A0 to start a word,
      // since bytes from 0x80 up count as letters.
      i += w ? w : 1;
      continue;
    }
    size_t start = i;
    while (i < s.size() && isWordByte(static_cast<unsigned char>(s[i])) && !spaceAt(s, i)) ++i;
    out.push_back({start, s.substr(start, i - start)});
  }
  return out;
}

// The order of forms is the order of preference. A form found by the exact key is used as written;
// otherwise it takes the case of the matched part and gets the leading part back in front.
std::optional<std::string> formOf(const Dictionary::Hit& hit, const std::vector<std::string_view>& forms) {
  for (std::string_view name : forms) {
    // The gender is stored among the forms but is not a wording, so it must not replace a word.
    if (name == "gender") continue;
    if (const std::string* f = hit.entry->form(name))
      return hit.leading + (hit.exact ? *f : adaptCase(*f, hit.matched));
  }
  return std::nullopt;
}

}  // namespace

std::string_view trimSpace(std::string_view s) {
  while (!s.empty()) {
    size_t w = spaceAt(s, 0);
    if (!w) break;
    s.remove_prefix(w);
  }
  while (!s.empty()) {
    size_t cut = 0;
    // Tries each width a space can have and accepts only one that reaches exactly to the end. For
    // a text ending in E3 80 80, widths 1 and 2 land on continuation bytes and width 3 matches.
    for (size_t k = 1; k <= 3 && k <= s.size(); ++k)
      if (spaceAt(s, s.size() - k) == k) cut = k;
    if (!cut) break;
    s.remove_suffix(cut);
  }
  return s;
}

std::optional<std::string> inflect(std::string_view text, const std::vector<std::string_view>& forms) {
  const Language& lang = currentLanguage();
  if (lang.words.empty()) return std::nullopt;
  std::string_view trimmed = trimSpace(text);
  if (hasSpace(trimmed)) {
    if (auto hit = lang.words.find(trimmed, false))
      if (auto form = formOf(*hit, forms)) {
        std::string out(text);
        size_t at = out.find(trimmed);
        out.replace(at, trimmed.size(), *form);
        return out;
      }
  }
  bool changed = false;
  std::string out;
  // Everything before this offset is already in out. If only "sword" in "red sword" has a form,
  // "red " is copied first, then the form, and copied becomes 9.
  size_t copied = 0;
  for (const Word& w : wordsOf(text)) {
    auto hit = lang.words.find(w.text, lang.meta.compounds);
    if (!hit) continue;
    auto form = formOf(*hit, forms);
    if (!form) continue;
    out.append(text.substr(copied, w.begin - copied));
    out += *form;
    copied = w.begin + w.text.size();
    changed = true;
  }
  if (!changed) return std::nullopt;
  out.append(text.substr(copied));
  return out;
}

std::optional<std::string> genderOf(std::string_view text) {
  const Language& lang = currentLanguage();
  if (lang.words.empty()) return std::nullopt;
  std::string_view trimmed = trimSpace(text);
  if (auto hit = lang.words.find(trimmed, false))
    if (const std::string* g = hit->entry->gender()) return *g;
  std::vector<Word> words = wordsOf(trimmed);
  for (size_t k = 0; k < words.size(); ++k) {
    // With three words and the head last, the order is 2, 1, 0; a word without a gender is passed
    // over.
    const Word& w = lang.meta.headIsLast ? words[words.size() - 1 - k] : words[k];
    if (auto hit = lang.words.find(w.text, lang.meta.compounds))
      if (const std::string* g = hit->entry->gender()) return *g;
  }
  return std::nullopt;
}

}  // namespace text
