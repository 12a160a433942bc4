/*
 * Answers the page's clipboard calls from one shared SimClipboard, whose flags decide which ways
 * exist and which fail. Reads and writes through the interface answer from a microtask, so done
 * never runs inside the call itself, while the text area copy is finished when it returns.
 */
#include <utility>

#include "page/clipboard.h"
#include "page/sim/clipboard.h"
#include "page/sim/loop.h"

namespace page {

bool hasClipboardWriter() { return sim::clipboard().writer; }
bool hasClipboardReader() { return sim::clipboard().reader; }

void clipboardWriteText(const std::string& text, std::function<void(bool ok)> done) {
  sim::detail::microtask([text, done = std::move(done)] {
    sim::SimClipboard& c = sim::clipboard();
    // The flags are looked at when the microtask runs, so a change made after the call still
    // decides its outcome.
    bool ok = c.writer && !c.writerFails;
    if (ok) {
      c.text = text;
      c.copies.push_back("interface");
    }
    done(ok);
  });
}

void clipboardReadText(std::function<void(std::optional<std::string>)> done) {
  sim::detail::microtask([done = std::move(done)] {
    sim::SimClipboard& c = sim::clipboard();
    if (!c.reader || c.readerFails) {
      done(std::nullopt);
    } else {
      done(c.text);
    }
  });
}

bool copyThroughHiddenTextArea(const std::string& text) {
  sim::SimClipboard& c = sim::clipboard();
  if (!c.textAreaCopy) return false;
  c.text = text;
  c.copies.push_back("textArea");
  return true;
}

namespace sim {
SimClipboard& clipboard() {
  static SimClipboard c;
  return c;
}
namespace detail {
void resetClipboard() { clipboard() = SimClipboard{}; }
}  // namespace detail
}  // namespace sim

}  // namespace page
