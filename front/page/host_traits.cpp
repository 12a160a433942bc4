#include "page/host_traits.h"

namespace page {

HostTraits hostTraitsFor(std::optional<std::string_view> system) {
  HostTraits t;
  if (!system) return t;
  const bool mac = *system == "macos";
  t.knownToPlayOgg = !(mac || *system == "ios");
  t.desktop = mac || *system == "windows" || *system == "linux";
  t.speaksDirectly = mac;
  t.screenReaderIsVoiceOver = mac;
  t.boostsEffectsUnderVoiceOver = mac;
  t.appInertAtLoad = mac;
  return t;
}

}  // namespace page
