/*
 * Leaves a named actor's name untouched and takes the article from the magic.anActor text.
 */
#include "magic/magic_phrases.h"

#include "actors/actor.h"
#include "text/text.h"

namespace magic {

std::string nameWithArticle(const actors::Actor& actor, const std::string& name) {
  return actor.named ? name : text::text("magic.anActor", {{"name", name}});
}

}  // namespace magic
