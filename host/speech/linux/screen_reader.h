#pragma once
// Whether a screen reader runs on this desktop: the accessibility bus says
// one is enabled (org.a11y.Status ScreenReaderEnabled on the session bus),
// or an orca process runs.
#include <filesystem>
#include <memory>
#include <optional>

#include "speech/library.h"
#include "speech/linux/speechd_backend.h"

namespace speech::linuxos {

// Nothing when the session bus or the property cannot be read.
std::optional<bool> accessibilityBusSaysScreenReader();
// Looks for a process named "orca" under a /proc-shaped folder.
bool orcaProcessRunning(const std::filesystem::path& proc = "/proc");
bool screenReaderRunning();

// "Orca": the screen-reader entry. Available while a screen reader runs;
// it speaks through speech-dispatcher, the speech service Orca itself uses.
std::unique_ptr<Backend> makeOrcaBackend(bool running, SpeechdOptions options = {});

}  // namespace speech::linuxos
