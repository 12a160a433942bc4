#pragma once
// The clipboard, over GTK's: "plugin:clipboard-manager|read_text" answers the
// clipboard's text (null when it holds none), "…|write_text" {text} puts
// text on it. Both run on the UI thread.
#include "commands/router.h"

namespace commands {

inline constexpr const char* kReadText = "plugin:clipboard-manager|read_text";
inline constexpr const char* kWriteText = "plugin:clipboard-manager|write_text";

void addClipboardCommands(Router& router);

}  // namespace commands
