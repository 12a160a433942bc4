#pragma once
// The inflection dictionary of a language ($words): word -> its forms by
// name, and its gender. English ships it empty, so its engine only runs for
// further languages. Words are runs of letters, digits, combining marks,
// apostrophes and hyphens; without a Unicode library every byte outside
// ASCII counts as a letter, and only ASCII letters change case.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace text {

struct WordEntry {
  std::string key;
  std::vector<std::pair<std::string, std::string>> forms;  // table order, gender included
  const std::string* form(std::string_view name) const;
  const std::string* gender() const { return form("gender"); }
};

class Dictionary {
 public:
  void add(WordEntry entry);
  void buildIndex();
  bool empty() const { return entries_.empty(); }

  struct Hit {
    const WordEntry* entry;
    std::string leading;       // the part of the word before a matched ending
    std::string_view matched;  // the part of the word the key matched
    bool exact;                // the key was the word as written
  };
  // Exact key, else a case-insensitive key (first in table order), else,
  // when endings are allowed, the longest key that ends the word.
  std::optional<Hit> find(std::string_view word, bool endings) const;

 private:
  std::vector<WordEntry> entries_;
  std::unordered_map<std::string, size_t> exact_;
  std::unordered_map<std::string, size_t> folded_;
  std::vector<size_t> byLength_;  // longest first, ties in table order
};

std::string lowerAscii(std::string_view s);
// The form shaped to the case of the word it replaces: upper-case first
// letter when the word starts with one, lower-case when it starts lower.
std::string adaptCase(std::string_view form, std::string_view word);

}  // namespace text
