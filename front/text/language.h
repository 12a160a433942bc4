#pragma once
// A language: its display name, locale tag, nested string table and the
// grammar hooks of its meta keys.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/dictionary.h"
#include "text/node.h"

namespace text {

struct Meta {
  std::string language;                       // $language
  std::optional<std::string> locale;          // $locale
  // $ordinals: ordinal category -> suffix, in table order.
  std::optional<std::vector<std::pair<std::string, std::string>>> ordinals;
  // $plural: suffix rules [ending, replacement], malformed ones dropped.
  std::optional<std::vector<std::pair<std::string, std::string>>> plural;
  // $articles: gender -> indefinite article ("other" the fallback).
  std::optional<std::vector<std::pair<std::string, std::string>>> articles;
  bool compounds = false;                     // $compounds
  bool headIsLast = false;                    // $head is "last"
};

struct Language {
  std::string name;
  std::string locale;
  Node table;  // the families (meta keys live in meta)
  Meta meta;
  Dictionary words;  // $words
};

// The value of a pairs record by key, or null.
const std::string* findPair(const std::vector<std::pair<std::string, std::string>>& pairs, std::string_view key);

}  // namespace text
