#pragma once
// Control of the simulated page's clipboard: which of its ways exist or
// fail, and what was copied through which.
#include <optional>
#include <string>
#include <vector>

namespace page::sim {

struct SimClipboard {
  bool writer = true;         // the clipboard interface writes text
  bool reader = true;         // and reads it
  bool writerFails = false;   // its writes are refused
  bool readerFails = false;   // its reads are refused
  bool textAreaCopy = true;   // the page has a body and the copy command works
  std::optional<std::string> text;  // what the clipboard holds
  // "interface" or "textArea" for each copy that succeeded, in order.
  std::vector<std::string> copies;
};

// The simulated clipboard; a fresh page has a working one, empty.
SimClipboard& clipboard();

}  // namespace page::sim
