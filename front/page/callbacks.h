#pragma once
// Every callback the page makes into the game runs through runGuarded, so a
// C++ exception thrown there is reported instead of aborting the module.
#include <functional>
#include <string>

namespace page {

// Receives the text of an exception that escaped a page callback. The
// default logs it to the console as an error; the game installs its crash
// path here.
void setCallbackErrorHandler(std::function<void(const std::string&)> handler);
void reportCallbackError(const std::string& what);

template <typename F>
void runGuarded(F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    reportCallbackError(e.what());
  } catch (...) {
    reportCallbackError("unknown exception");
  }
}

}  // namespace page
