/*
 * Finds a dictionary entry for a word in three steps: as written, ignoring ASCII case, and, if
 * asked, by the longest key the word ends with. The lookups go through indexes that hold positions
 * in entries_, so buildIndex() must run after the last add().
 */
#include "text/dictionary.h"

#include <algorithm>

namespace text {

const std::string* WordEntry::form(std::string_view name) const {
  for (const auto& [k, v] : forms)
    if (k == name) return &v;
  return nullptr;
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string adaptCase(std::string_view form, std::string_view word) {
  std::string out(form);
  if (word.empty() || out.empty()) return out;
  char w = word.front();
  char& f = out.front();
  // Only an ASCII first letter is changed: "haus" for "Auto" becomes "Haus", while a word starting
  // with a digit leaves the form as it is.
  if (w >= 'A' && w <= 'Z' && f >= 'a' && f <= 'z') f = static_cast<char>(f - 'a' + 'A');
  if (w >= 'a' && w <= 'z' && f >= 'A' && f <= 'Z') f = static_cast<char>(f - 'A' + 'a');
  return out;
}

void Dictionary::add(WordEntry entry) { entries_.push_back(std::move(entry)); }

void Dictionary::buildIndex() {
  exact_.clear();
  folded_.clear();
  byLength_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    exact_.emplace(entries_[i].key, i);
    folded_.emplace(lowerAscii(entries_[i].key), i);  // keeps the first
    byLength_.push_back(i);
  }
  // Stable, so of two keys with equal length the one added first is tried first.
  std::stable_sort(byLength_.begin(), byLength_.end(),
                   [&](size_t a, size_t b) { return entries_[a].key.size() > entries_[b].key.size(); });
}

std::optional<Dictionary::Hit> Dictionary::find(std::string_view word, bool endings) const {
  if (entries_.empty()) return std::nullopt;
  if (auto it = exact_.find(std::string(word)); it != exact_.end())
    return Hit{&entries_[it->second], "", word, true};
  std::string lower = lowerAscii(word);
  if (auto it = folded_.find(lower); it != folded_.end()) return Hit{&entries_[it->second], "", word, false};
  if (!endings) return std::nullopt;
  for (size_t i : byLength_) {
    const std::string& key = entries_[i].key;
    if (key.size() >= word.size()) continue;
    std::string folded = lowerAscii(key);
    if (lower.compare(lower.size() - folded.size(), folded.size(), folded) == 0) {
      // With keys "man" and "woman", "Policewoman" meets the longer key first and splits into
      // "Police" and "woman". Folding keeps byte lengths, so the cut fits the original word.
      size_t cut = word.size() - key.size();
      return Hit{&entries_[i], std::string(word.substr(0, cut)), word.substr(cut), false};
    }
  }
  return std::nullopt;
}

}  // namespace text
