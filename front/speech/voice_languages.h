#pragma once
// Voices grouped by language, the player's own language first, and the
// display names of language tags.
#include <string>
#include <string_view>
#include <vector>

#include "speech/settings.h"

namespace speech {

struct VoiceLanguage {
  std::string tag;    // the first voice's language tag as written
  std::string label;  // describeLanguage of the tag
  std::vector<Voice> voices;
};

// Groups by tag (ignoring case); groups rank by the player's language
// (same tag, then same primary language, then the rest), then by label;
// voices within a group by name. Comparisons follow the page's collation.
std::vector<VoiceLanguage> groupVoicesByLanguage(const std::vector<Voice>& voices);

// The tag's name in the page's language; "speech.unknownLanguage" for an
// empty tag, the tag itself when the page knows no name.
std::string describeLanguage(std::string_view tag);

}  // namespace speech
