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
  // A phone or tablet: the picture is shown by default and touch drives
  // the game.
  bool mobile = false;
  // The player's screen reader is the usual way to hear the game there, so
  // the speech output starts as the screen reader.
  bool screenReaderByDefault = false;
  // The app may close itself, so the game offers an Exit.
  bool canExitApp = true;
  // What becomes of the app when the game exits: the host window is
  // destroyed, the shell is asked to leave, or (where apps are never
  // closed by themselves) the game starts over.
  enum class Leaving { DestroyWindow, AskShell, StartOver };
  Leaving leaving = Leaving::DestroyWindow;
  // Music is fetched as bytes and played from an object URL, since the
  // host's web view does not stream it from the page's own address.
  bool fetchesMusicBytes = false;
  // Music is decoded into the audio context and played there, as the
  // system's audio elements are not allowed to play beside it.
  bool decodesMusic = false;
  // The music and the audio context are paused while the page is hidden.
  bool pausesAudioWhileHidden = false;
  // The shell hands touch to the game while its screen reader explores by
  // touch ("direct touch"), and can hide the page from that screen reader.
  bool directTouchShell = false;
};

// The traits of a host that names its system so, or of a plain browser
// (nothing).
HostTraits hostTraitsFor(std::optional<std::string_view> system);

// The traits of the host this page runs in, read once.
const HostTraits& hostTraits();

}  // namespace page
