/*
 * Builds the traits by starting from the struct's defaults and overriding what differs for the
 * named system.
 */
#include "page/host_traits.h"

namespace page {

HostTraits hostTraitsFor(std::optional<std::string_view> system) {
  HostTraits t;
  // A plain browser leaves knownToPlayOgg unset; an unrecognised name passes on instead and gets
  // true there, with desktop and mobile both false.
  if (!system) return t;
  const bool mac = *system == "macos";
  t.knownToPlayOgg = !(mac || *system == "ios");
  t.desktop = mac || *system == "windows" || *system == "linux";
  t.speaksDirectly = mac;
  t.screenReaderIsVoiceOver = mac;
  t.boostsEffectsUnderVoiceOver = mac;
  t.appInertAtLoad = mac;
  const bool android = *system == "android";
  const bool ios = *system == "ios";
  t.mobile = android || ios;
  t.screenReaderByDefault = android;
  t.canExitApp = !ios;
  if (android) t.leaving = HostTraits::Leaving::AskShell;
  if (ios) t.leaving = HostTraits::Leaving::StartOver;
  t.fetchesMusicBytes = true;
  t.decodesMusic = ios;
  t.pausesAudioWhileHidden = ios;
  t.directTouchShell = android;
  return t;
}

}  // namespace page
