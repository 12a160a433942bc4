/*
 * Finds texts by dotted path and turns them into finished strings. text, textOr and tryText take
 * the same way: textNode finds the node, chooseForm picks its string and fillPlaceholders fills
 * it; they differ in how they build the path and in what they return when there is no string.
 * textKeyOf and textMatches work backwards, from a shown text to its key or template. Lookups
 * depend on the current language at the time of the call.
 */
#include "text/text.h"

#include "text/inflection.h"
#include "text/plural_rules.h"

namespace text {
namespace {

// The form of a node for these parameters: a text as it is, a plural
// object's member for the category of count (absent: 0), else "other".
const std::string* chooseForm(const Node* node, const Params& params) {
  if (!node) return nullptr;
  if (node->kind() == NodeKind::Text) return &node->text();
  if (node->kind() != NodeKind::Plural) return nullptr;
  const Value* count = params.find("count");
  double n = count ? count->toNumber() : 0;
  // The category follows the current locale even when the node came from English's table. A
  // category the node lacks falls back to "other".
  const Node* form = node->member(cardinalCategory(currentLanguage().locale, n));
  if (!form) form = node->member("other");
  return form ? &form->text() : nullptr;
}

std::string joinPath(std::string_view family, std::string_view key) {
  std::string path;
  path.reserve(family.size() + key.size() + 1);
  path.append(family).append(".").append(key);
  return path;
}

// A key holding "." would reach into a deeper level; such a key is simply
// absent from the family.
const Node* memberNode(std::string_view family, std::string_view key) {
  // Only the key is checked. The family may itself be a dotted path, such as "jobs.crimes".
  if (key.find('.') != std::string_view::npos) return nullptr;
  return textNode(joinPath(family, key));
}

}  // namespace

const Node* textNode(std::string_view path) {
  const Language& cur = currentLanguage();
  // The fallback works on whole nodes: one found here is used whatever its kind, and its missing
  // members are not filled in from English.
  if (const Node* n = findPath(cur.table, path)) return n;
  const Language& en = english();
  if (&en == &cur) return nullptr;
  return findPath(en.table, path);
}

std::string text(std::string_view key, const Params& params) {
  const std::string* form = chooseForm(textNode(key), params);
  if (!form) return std::string(key);
  return fillPlaceholders(*form, params);
}

std::string textOr(std::string_view family, std::string_view key, const Params& params) {
  const std::string* form = chooseForm(memberNode(family, key), params);
  if (!form) return std::string(key);
  return fillPlaceholders(*form, params);
}

std::optional<std::string> tryText(std::string_view family, std::string_view key, const Params& params) {
  const std::string* form = chooseForm(memberNode(family, key), params);
  if (!form) return std::nullopt;
  return fillPlaceholders(*form, params);
}

std::vector<std::string> textList(std::string_view path) {
  const Node* n = textNode(path);
  if (!n || n->kind() != NodeKind::List) return {};
  return n->items();
}

std::vector<std::string> textListFor(std::string_view family, std::string_view key) {
  const Node* n = memberNode(family, key);
  if (!n || n->kind() != NodeKind::List) return {};
  return n->items();
}

std::vector<std::string> textKeys(std::string_view path) {
  // Reads English alone, so the keys stay the same whichever language is current.
  const Node* n = findPath(english().table, path);
  std::vector<std::string> keys;
  if (!n) return keys;
  if (n->kind() == NodeKind::List) {
    for (size_t i = 0; i < n->items().size(); ++i) keys.push_back(std::to_string(i));
  } else if (n->isRecord()) {
    for (size_t i = 0; i < n->size(); ++i) keys.push_back(n->keyAt(i));
  }
  return keys;
}

std::string textKeyOf(std::string_view path, std::string_view wanted) {
  std::vector<const Language*> order{&currentLanguage()};
  if (!englishIsCurrent()) order.push_back(&english());
  // The current language may itself be among the further ones; the test keeps it from being
  // searched twice.
  for (const Language* l : furtherLanguages())
    if (l != order.front()) order.push_back(l);
  for (const Language* l : order) {
    const Node* n = findPath(l->table, path);
    if (!n || !n->isRecord()) continue;
    // Only direct members that are plain texts are compared, and as raw templates with their
    // placeholders unfilled. Plural objects are passed over, and the first match in table order
    // wins.
    for (size_t i = 0; i < n->size(); ++i)
      if (n->memberAt(i).kind() == NodeKind::Text && n->memberAt(i).text() == wanted) return n->keyAt(i);
  }
  return std::string(wanted);
}

bool textMatches(std::string_view key, std::string_view candidate) {
  // Without parameters a plural object is matched by its form for a count of 0.
  const std::string* form = chooseForm(textNode(key), Params{});
  if (!form) return false;
  std::string_view tmpl = trimSpace(*form);
  // Literal pieces between placeholders; each gap needs one character or
  // more, of any kind.
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t i = tmpl.find('{'); i != std::string_view::npos; i = tmpl.find('{', i + 1)) {
    auto p = placeholderAt(tmpl, i);
    // A brace that starts no placeholder stays part of the literal piece around it.
    if (!p) continue;
    pieces.push_back(tmpl.substr(start, i - start));
    start = p->end;
    // The loop adds one again, so the search goes on exactly at p->end and finds a placeholder
    // that follows directly.
    i = p->end - 1;
  }
  // There is always one piece more than there are placeholders; pieces at the ends, or between
  // neighbours, may be empty.
  pieces.push_back(tmpl.substr(start));
  std::string_view s = trimSpace(candidate);
  if (pieces.size() == 1) return s == pieces[0];
  std::string_view first = pieces.front(), last = pieces.back();
  if (s.size() < first.size() || s.substr(0, first.size()) != first) return false;
  size_t pos = first.size();
  // Placing each middle piece as early as it can go leaves the most room
  // for the rest, so no backtracking is needed.
  for (size_t k = 1; k + 1 < pieces.size(); ++k) {
    // The + 1 leaves a character for the placeholder. With "{a} hits {b}!" and "Orc hits Elf!", "
    // hits " is found at 3, pos becomes 9, and the final "!" at 12 passes because it is at least
    // 10.
    size_t at = s.find(pieces[k], pos + 1);
    if (at == std::string_view::npos) return false;
    pos = at + pieces[k].size();
  }
  // Keeps the unsigned subtraction below from wrapping around.
  if (s.size() < last.size()) return false;
  size_t lastAt = s.size() - last.size();
  return lastAt >= pos + 1 && s.substr(lastAt) == last;
}

std::string joinList(const std::vector<std::string>& items) {
  if (items.empty()) return "";
  if (items.size() == 1) return items[0];
  std::string comma = text("grammar.listComma");
  std::string out = items[0];
  // Stops before the last item, which gets the "and" joiner instead, so two items use no comma. No
  // spaces are added here: they must be part of the joiner texts.
  for (size_t i = 1; i + 1 < items.size(); ++i) out += comma + items[i];
  return out + text("grammar.listAnd") + items.back();
}

}  // namespace text
