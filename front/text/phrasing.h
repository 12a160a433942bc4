#pragma once
// Words about actors and items for sentence templates: names, possessives,
// pronouns, articles, the sex word and spoken item lists. Heroes of the
// party are always called by name, never by a pronoun.
//
// Every helper but trimmedName, possessiveName, genderKey and itemList
// gives its word with one space before and after (or "" or " " when there
// is no word), so that results can stand side by side with names; trim
// the result where it fills a placeholder on its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"

namespace text {

// What the phrasing helpers read of an actor; the actor type implements it.
class PhrasedActor {
 public:
  virtual ~PhrasedActor() = default;
  virtual std::string textName() const = 0;
  virtual Gender textGender() const = 0;
  virtual bool textIsPlayerCharacter() const = 0;  // a hero of the party
  virtual bool textNamed() const = 0;              // has a proper name
};

// What the phrasing helpers read of an item; the item type implements it.
class PhrasedItem {
 public:
  virtual ~PhrasedItem() = default;
  virtual std::string textName() const = 0;
  virtual int32_t textInStack() const = 0;  // items in its stack
};

std::string trimmedName(const PhrasedActor& actor);
// "Ann's", "Charles'" (only a lower-case s takes the bare apostrophe).
std::string possessiveName(const PhrasedActor& actor);
// "Male" or "Female"; "Neutral" for every other value.
std::string genderKey(const PhrasedActor& actor);

// " an " before a vowel, " a " otherwise, "" for an empty word or one that
// starts with a digit. English whatever the current language.
std::string spacedArticle(std::string_view word);
// "" for a named actor, else " The ".
std::string definiteArticle(const PhrasedActor& actor);
std::string definiteArticle(bool named);
// " his ", " her ", " its "; a hero's " Ann's ".
std::string possessivePronoun(const PhrasedActor& actor);
// " him ", " her ", " it "; a hero's " Ann ".
std::string objectPronoun(const PhrasedActor& actor);
// " He ", " She ", " It "; a hero's " Ann ".
std::string subjectPronoun(const PhrasedActor& actor);
// " Male " or " Female "; " " for a hero and for any other gender.
std::string sexWord(const PhrasedActor& actor);

// "", "sword" (one item: its bare name), "a sword and an axe",
// "a sword, an axe and 3 Arrows" (stacks keep their counted names).
std::string itemList(const std::vector<const PhrasedItem*>& items);

}  // namespace text
