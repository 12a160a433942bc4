/*
 * Builds the words that sentence templates need about actors and items, taking most of them from
 * the string table by key. The pronoun helpers share one pattern: a hero gives the trimmed name or
 * its possessive, and anyone else a word chosen by gender key.
 */
#include "text/phrasing.h"

#include "core/enum_names.h"
#include "text/inflection.h"
#include "text/placeholders.h"
#include "text/text.h"

namespace text {
namespace {

std::string spaced(const std::string& word) { return " " + word + " "; }

}  // namespace

std::string trimmedName(const PhrasedActor& actor) { return std::string(trimSpace(actor.textName())); }

std::string possessiveName(const PhrasedActor& actor) {
  std::string name = trimmedName(actor);
  // The empty check must come first, since back() on an empty string is undefined.
  bool afterS = !name.empty() && name.back() == 's';
  return text(afterS ? "grammar.possessiveAfterS" : "grammar.possessive", {{"name", name}});
}

std::string genderKey(const PhrasedActor& actor) {
  switch (actor.textGender()) {
    case Gender::Male: return "Male";
    case Gender::Female: return "Female";
    default: return "Neutral";
  }
}

std::string spacedArticle(std::string_view word) {
  std::string article = englishArticle(word);
  return article.empty() ? "" : spaced(article);
}

std::string definiteArticle(bool named) { return named ? "" : spaced(text("grammar.the")); }
std::string definiteArticle(const PhrasedActor& actor) { return definiteArticle(actor.textNamed()); }

std::string possessivePronoun(const PhrasedActor& actor) {
  if (actor.textIsPlayerCharacter()) return spaced(possessiveName(actor));
  return spaced(textOr("grammar.his", genderKey(actor)));
}

std::string objectPronoun(const PhrasedActor& actor) {
  if (actor.textIsPlayerCharacter()) return spaced(trimmedName(actor));
  return spaced(textOr("grammar.him", genderKey(actor)));
}

std::string subjectPronoun(const PhrasedActor& actor) {
  if (actor.textIsPlayerCharacter()) return spaced(trimmedName(actor));
  return spaced(textOr("grammar.he", genderKey(actor)));
}

std::string sexWord(const PhrasedActor& actor) {
  Gender g = actor.textGender();
  // Unlike the pronouns, which have a neutral key, this gives a single space when there is no male
  // or female word to say.
  if (actor.textIsPlayerCharacter() || (g != Gender::Male && g != Gender::Female)) return " ";
  return spaced(textOr("grammar.sex", std::string(enumName(g).value_or(""))));
}

std::string itemList(const std::vector<const PhrasedItem*>& items) {
  if (items.empty()) return "";
  if (items.size() == 1) return items[0]->textName();
  std::vector<std::string> phrases;
  phrases.reserve(items.size());
  // A stack above one goes in by name alone and the rest through the article template, so a sword
  // and a stack named "3 Arrows" give "a sword" and "3 Arrows" to join. The pointers are read
  // unchecked, so none may be null.
  for (const PhrasedItem* item : items)
    phrases.push_back(item->textInStack() > 1 ? item->textName() : text("grammar.anItem", {{"item", item->textName()}}));
  return joinList(phrases);
}

}  // namespace text
