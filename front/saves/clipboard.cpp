/*
 * Moves text to and from the clipboard by trying one way after another. Both tasks ask the one
 * shared adapter first and then the page, whose callback answers pageWrite and pageRead turn into
 * awaitable ones through a signal.
 */
#include "saves/clipboard.h"

#include <memory>
#include <utility>

#include "core/global_reset.h"
#include "core/signal.h"
#include "page/clipboard.h"

namespace saves {
namespace {

ClipboardAdapter& adapter() {
  static ClipboardAdapter a;
  return a;
}

const core::ResetHook kReset([] { adapter() = ClipboardAdapter{}; });

core::Task<bool> pageWrite(std::string text) {
  // Shared with the callback, which fills it in before settling the signal that resumes this
  // coroutine.
  auto ok = std::make_shared<bool>(false);
  core::Signal written;
  page::clipboardWriteText(text, [ok, written](bool result) {
    *ok = result;
    written.settle();
  });
  co_await written;
  co_return *ok;
}

core::Task<std::optional<std::string>> pageRead() {
  auto text = std::make_shared<std::optional<std::string>>();
  core::Signal read;
  page::clipboardReadText([text, read](std::optional<std::string> result) {
    *text = std::move(result);
    read.settle();
  });
  co_await read;
  co_return *text;
}

}  // namespace

void setClipboardAdapter(ClipboardAdapter a) { adapter() = std::move(a); }

core::Task<bool> copyText(std::string text) {
  // A copy, so that replacing the adapter while this task waits does not destroy the function in
  // use.
  if (auto write = adapter().write) {
    bool written = false;
    try {
      co_await write(text);
      written = true;
    } catch (...) {
      // Through the page instead.
    }
    if (written) co_return true;
  }
  if (page::hasClipboardWriter() && co_await pageWrite(text)) co_return true;
  co_return page::copyThroughHiddenTextArea(text);
}

core::Task<std::optional<std::string>> pasteText() {
  if (auto read = adapter().read) {
    std::optional<std::string> text;
    bool answered = false;
    try {
      text = co_await read();
      answered = true;
    } catch (...) {
      // Through the page instead.
    }
    if (answered && text && !text->empty()) co_return text;
    // A host that answers without text settles the matter: the page is asked only when the host's
    // read threw or none is installed.
    if (answered) co_return std::nullopt;
  }
  if (!page::hasClipboardReader()) co_return std::nullopt;
  std::optional<std::string> text = co_await pageRead();
  if (text && text->empty()) co_return std::nullopt;
  co_return text;
}

}  // namespace saves
