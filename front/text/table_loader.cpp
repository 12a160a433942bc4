/*
 * Turns JSON sources into a Language made of family nodes, a word dictionary and meta settings.
 * readMeta and readWords write straight into the meta and dictionary they are given, while
 * parseFamily returns a node. buildEnglish arranges families by familyOrder, whatever order its
 * files come in; buildLanguage keeps the order in which names first appear. Both index the
 * dictionary last. Refused input travels as std::runtime_error, which buildEnglish can collect
 * instead of passing on.
 */
#include "text/table_loader.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "core/bounded_json.h"
#include "core/embedded.h"
#include "page/console.h"
#include "text/family_parser.h"

namespace text {
namespace {

// Gives nothing for a value that is no record, which is different from an empty list: callers test
// the optional to see whether the language has such a table at all. Members that are not texts are
// dropped, and the file's order is kept.
std::optional<std::vector<std::pair<std::string, std::string>>> stringPairs(const nlohmann::ordered_json& j) {
  if (!j.is_object()) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> out;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.value().is_string()) out.emplace_back(it.key(), it.value().get<std::string>());
  return out;
}

// Adds to whatever the dictionary already holds, so "$words" and a separate words file both
// contribute. Fields of an entry that are not texts are skipped.
void readWords(const nlohmann::ordered_json& j, Dictionary& words) {
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_object()) continue;  // only records are entries
    WordEntry e;
    e.key = it.key();
    for (auto f = it.value().begin(); f != it.value().end(); ++f)
      if (f.value().is_string()) e.forms.emplace_back(f.key(), f.value().get<std::string>());
    words.add(std::move(e));
  }
}

// Puts the file's name in front of the reader's message, since that message alone would not tell
// which file was refused.
nlohmann::ordered_json parseJson(std::string_view json, std::string_view where) {
  try {
    return core::parseBoundedJson(json);
  } catch (const std::runtime_error& ex) {
    throw std::runtime_error(std::string(where) + ": " + ex.what());
  }
}

void readMeta(const nlohmann::ordered_json& j, std::string_view where, Meta& meta, Dictionary& words) {
  if (!j.is_object()) throw std::runtime_error(std::string(where) + ": the meta keys must be a record");
  // An absent or wrongly typed name or locale leaves the field as it was. "$ordinals" and
  // "$articles" differ: when present but not a record, they clear the field.
  if (auto it = j.find("$language"); it != j.end() && it->is_string()) meta.language = it->get<std::string>();
  if (auto it = j.find("$locale"); it != j.end() && it->is_string()) meta.locale = it->get<std::string>();
  if (auto it = j.find("$ordinals"); it != j.end()) meta.ordinals = stringPairs(*it);
  if (auto it = j.find("$articles"); it != j.end()) meta.articles = stringPairs(*it);
  // Rules that are not a pair of texts are skipped one by one. The order of the rest must be kept,
  // because pluralize uses the first rule that matches.
  if (auto it = j.find("$plural"); it != j.end() && it->is_array()) {
    std::vector<std::pair<std::string, std::string>> rules;
    for (const auto& rule : *it)
      if (rule.is_array() && rule.size() == 2 && rule[0].is_string() && rule[1].is_string())
        rules.emplace_back(rule[0].get<std::string>(), rule[1].get<std::string>());
    meta.plural = std::move(rules);
  }
  // Only a literal true switches this on; any other value present switches it off, and an absent
  // key changes nothing.
  if (auto it = j.find("$compounds"); it != j.end()) meta.compounds = it->is_boolean() && it->get<bool>();
  if (auto it = j.find("$head"); it != j.end()) meta.headIsLast = it->is_string() && it->get<std::string>() == "last";
  if (auto it = j.find("$words"); it != j.end()) readWords(*it, words);
}

// A language's families by name, in the order first met; a later file of
// the same name replaces the family in its place.
class Families {
 public:
  // keys_ and members_ grow together, and index_ holds each name's position in both. The name is
  // copied into index_ before it is moved into keys_, so that order matters.
  void merge(std::string name, Node family) {
    auto [at, added] = index_.try_emplace(name, keys_.size());
    if (!added) {
      members_[at->second] = std::move(family);
      return;
    }
    keys_.push_back(std::move(name));
    members_.push_back(std::move(family));
  }
  // Moves the lists out, so it can be called only on an object that is being given up, as
  // buildLanguage does at its end.
  Node table() && { return Node::makeRecord(NodeKind::Family, std::move(keys_), std::move(members_)); }

 private:
  std::vector<std::string> keys_;
  std::vector<Node> members_;
  std::unordered_map<std::string, size_t> index_;
};

}  // namespace

// Also the list of what English may contain: loadEnglishTable asks for these names only, and
// buildEnglish ignores a file whose name is neither here nor "meta".
const std::vector<std::string_view>& familyOrder() {
  static const std::vector<std::string_view> order = {
      "about",  "magic",   "velmound", "grammar",   "keys",   "controller", "dialogs", "speech",
      "prefs",  "keymapScreen", "padSetup", "view", "menus",  "town",       "travel",  "keyCards",
      "combat", "dungeon", "oubliette", "explore",  "game",   "items",      "actors",  "calendar",
      "jobs",   "skills",  "abilities", "monsters", "materials", "labels",  "page"};
  return order;
}

Node parseFamily(std::string_view json, std::string_view where) { return parseFamilyJson(json, where); }

void parseMeta(std::string_view json, std::string_view where, Meta& meta, Dictionary& words) {
  readMeta(parseJson(json, where), where, meta, words);
}

Language buildEnglish(const std::vector<SourceFile>& files, std::vector<std::string>* problems) {
  Language lang;
  std::vector<std::string> keys;
  std::vector<Node> members;
  // Runs one read at a time, so a refused file costs only itself. Without a problems list the
  // exception goes straight to the caller.
  auto guarded = [&](auto&& read) {
    if (!problems) return read();
    try {
      read();
    } catch (const std::runtime_error& e) {
      problems->push_back(e.what());
    }
  };
  for (const SourceFile& f : files)
    if (f.name == "meta") guarded([&] { parseMeta(f.json, "strings/meta.json", lang.meta, lang.words); });
  for (std::string_view family : familyOrder())
    for (const SourceFile& f : files)
      if (f.name == family)
        guarded([&] {
          // Parsing comes before both additions: if it throws, neither list has grown, and keys
          // and members still match.
          Node node = parseFamily(f.json, "strings/" + f.name + ".json");
          keys.emplace_back(family);
          members.push_back(std::move(node));
        });
  if (lang.meta.language.empty()) lang.meta.language = "English";
  lang.name = lang.meta.language;
  lang.locale = lang.meta.locale.value_or("en");
  lang.table = Node::makeRecord(NodeKind::Family, std::move(keys), std::move(members));
  // Comes after all words have been read, as the index is built from the full dictionary.
  lang.words.buildIndex();
  return lang;
}

// A family met twice, say "items" in the language file and again in items.json, takes its content
// from the later file but keeps its first place in the table.
Language buildLanguage(const std::vector<SourceFile>& files, std::string_view fallbackLocale) {
  Language lang;
  Families families;
  for (const SourceFile& f : files) {
    std::string where = f.name + ".json";
    // This file mixes meta keys and families in one record. Members starting with "$" are left to
    // readMeta, the others are read as families, and a member with an empty name is ignored.
    if (f.name == "language") {
      nlohmann::ordered_json j = parseJson(f.json, where);
      readMeta(j, where, lang.meta, lang.words);
      // The reader bounded the file's depth, so writing a family out again
      // for the family reader stays within the same bound.
      for (auto it = j.begin(); it != j.end(); ++it)
        if (!it.key().empty() && it.key()[0] != '$')
          families.merge(it.key(), parseFamily(it.value().dump(), where + " at " + it.key()));
    } else if (f.name == "words") {
      readWords(parseJson(f.json, where), lang.words);
    } else {
      families.merge(f.name, parseFamily(f.json, where));
    }
  }
  // Checked only after the loop, because the language file may stand anywhere in the list.
  if (lang.meta.language.empty()) throw std::runtime_error("a language needs $language in its language file");
  lang.name = lang.meta.language;
  lang.locale = lang.meta.locale.value_or(std::string(fallbackLocale));
  lang.table = std::move(families).table();
  lang.words.buildIndex();
  return lang;
}

Language loadEnglishTable(std::vector<std::string>* problems) {
  std::vector<SourceFile> files;
  if (auto meta = embeddedFile("strings/meta.json")) files.push_back({"meta", *meta});
  for (std::string_view family : familyOrder())
    if (auto bytes = embeddedFile("strings/" + std::string(family) + ".json"))
      files.push_back({std::string(family), *bytes});
  // Always passes a list to buildEnglish, so a refused file is reported rather than thrown even
  // when the caller gave no list. The caller's list is added to, not cleared.
  std::vector<std::string> found;
  Language lang = buildEnglish(files, &found);
  for (const std::string& p : found) page::consoleError("string table: " + p);
  if (problems) problems->insert(problems->end(), found.begin(), found.end());
  return lang;
}

// A linear search in which the first of equal keys wins. The pointer leads into pairs and is valid
// only while that list is unchanged.
const std::string* findPair(const std::vector<std::pair<std::string, std::string>>& pairs, std::string_view key) {
  for (const auto& [k, v] : pairs)
    if (k == key) return &v;
  return nullptr;
}

}  // namespace text
