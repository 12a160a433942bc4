/*
 * Sorts voices into language groups for display and names language tags. Grouping runs first, in
 * the order the voices arrive; sorting the groups comes last, because keys and groups are matched
 * by index while groups are still being added.
 */
#include "speech/voice_languages.h"

#include <algorithm>

#include "page/locale.h"
#include "speech/texts.h"
#include "text/dictionary.h"

namespace speech {
namespace {

// The part before the first hyphen; a tag without one comes back whole, since find gives npos.
std::string primary(const std::string& tag) { return tag.substr(0, tag.find('-')); }

}  // namespace

std::string describeLanguage(std::string_view tag) {
  if (tag.empty()) return speechText("speech.unknownLanguage");
  // The page's own language names the tag.
  std::string in = page::preferredLanguage();
  if (auto name = page::languageDisplayName(tag, in.empty() ? "en" : in)) return *name;
  return std::string(tag);
}

std::vector<VoiceLanguage> groupVoicesByLanguage(const std::vector<Voice>& voices) {
  std::string mine = text::lowerAscii(page::preferredLanguage());
  if (mine.empty()) mine = "en";
  std::string myPrimary = primary(mine);

  std::vector<VoiceLanguage> groups;
  std::vector<std::string> keys;
  for (const auto& v : voices) {
    std::string key = text::lowerAscii(v.lang);
    auto at = std::find(keys.begin(), keys.end(), key);
    if (at == keys.end()) {
      keys.push_back(key);
      groups.push_back({v.lang, describeLanguage(v.lang), {}});
      // push_back may have moved the keys, so the iterator is set anew before it gives the group's
      // index.
      at = keys.end() - 1;
    }
    groups[static_cast<size_t>(at - keys.begin())].voices.push_back(v);
  }
  // With "de-AT" as the player's language, a "de-at" group ranks 0, "de" and "de-CH" rank 1 and
  // "en-US" ranks 2.
  auto rank = [&](const VoiceLanguage& g) {
    std::string key = text::lowerAscii(g.tag);
    if (key == mine) return 0;
    if (primary(key) == myPrimary) return 1;
    return 2;
  };
  for (auto& g : groups)
    std::stable_sort(g.voices.begin(), g.voices.end(),
                     [](const Voice& a, const Voice& b) { return page::compareText(a.name, b.name) < 0; });
  std::stable_sort(groups.begin(), groups.end(), [&](const VoiceLanguage& a, const VoiceLanguage& b) {
    int ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    return page::compareText(a.label, b.label) < 0;
  });
  return groups;
}

}  // namespace speech
