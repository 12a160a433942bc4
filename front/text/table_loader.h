#pragma once
// Reads string tables from JSON. Families keep their key order. A record
// whose member "other" is a text is a plural object; the loader refuses
// anything that would make that reading ambiguous (a family member named
// like a plural form, a plural object with other members), keys holding
// ".", duplicate keys, and values that are neither texts, lists of texts
// nor records. Refusals throw std::runtime_error naming the file and path.
#include <string>
#include <string_view>
#include <vector>

#include "text/language.h"

namespace text {

// The family files of the English table, in table order.
const std::vector<std::string_view>& familyOrder();

struct SourceFile {
  std::string name;  // base name: a family, or "language" / "words" / "meta"
  std::string_view json;
};

// One family record from its JSON text; `where` names it in errors.
Node parseFamily(std::string_view json, std::string_view where);

// The meta keys from a JSON record (other members are ignored here).
// `$words` becomes the dictionary.
void parseMeta(std::string_view json, std::string_view where, Meta& meta, Dictionary& words);

// English: "meta" holds the meta keys, every other file is a family. Files
// that are absent are absent families (their texts speak as their keys).
// With problems given, a file that is refused is left out and its refusal
// recorded there, so that one bad file never silences the whole game;
// without, the refusal is thrown.
Language buildEnglish(const std::vector<SourceFile>& files, std::vector<std::string>* problems = nullptr);

// A further language: "language" holds meta keys and families, "words"
// becomes $words, every other file is the family of its name. A language
// without $locale gets fallbackLocale.
Language buildLanguage(const std::vector<SourceFile>& files, std::string_view fallbackLocale);

// The shipped English table from the embedded data/strings/ files; files
// it had to leave out are named in problems (and on the page's console).
Language loadEnglishTable(std::vector<std::string>* problems = nullptr);

}  // namespace text
