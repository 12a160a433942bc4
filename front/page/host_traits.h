#pragma once
// What differs between the places the page runs in, as named questions.
// The native host names its operating system before any page script runs;
// a plain browser names none. Only this layer knows the systems by name:
// everything above asks the questions.
#include <optional>
#include <string_view>

namespace page {

struct HostTraits {
  // Whether the host's web view is known to play Ogg Vorbis (else it plays
  // the m4a copies); unknown in a plain browser, which is asked instead.
  std::optional<bool> knownToPlayOgg;
  // A desktop system: with the screen reader chosen, the host speaks the
  // menus itself.
  bool desktop = false;
  // The host's speech plays each line at once rather than queueing it.
  bool speaksDirectly = false;
  // The screen reader the host reports is VoiceOver, whose speech cannot be
  // followed or stopped.
  bool screenReaderIsVoiceOver = false;
  // Effects pass through a wave shaper that boosts them while VoiceOver
  // speaks over the game.
  bool boostsEffectsUnderVoiceOver = false;
  // The app element stays inert at load, so that the screen reader does not
  // read it before the game is ready.
  bool appInertAtLoad = false;
};

// The traits of a host that names its system so, or of a plain browser
// (nothing).
HostTraits hostTraitsFor(std::optional<std::string_view> system);

// The traits of the host this page runs in, read once.
const HostTraits& hostTraits();

}  // namespace page
