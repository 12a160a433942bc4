#pragma once
// The page's own ways to the system clipboard: its clipboard interface
// (text written and read, each answering later) and, for writing where
// that is missing, the old copy command over a hidden text area.
#include <functional>
#include <optional>
#include <string>

namespace page {

// Whether the page's clipboard interface can write or read text.
bool hasClipboardWriter();
bool hasClipboardReader();
// done runs later from the event loop: true when the text was written.
void clipboardWriteText(const std::string& text, std::function<void(bool ok)> done);
// done runs later with the clipboard's text, or nothing when it failed.
void clipboardReadText(std::function<void(std::optional<std::string>)> done);

// Copies through a read-only text area placed off-screen and hidden from
// screen readers, selected whole and copied with the copy command, then
// removed, the focus given back to the element that had it. False when the
// page has no body or no copy command, or the command failed.
bool copyThroughHiddenTextArea(const std::string& text);

}  // namespace page
