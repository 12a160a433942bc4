/*
 * Lets the page's JavaScript call C++ functions by name. exposeShellFunction stores the function
 * under a new id and passes name and id to JavaScript; calls come back through pageShellCall,
 * which finds the function by that id.
 */
#include <emscripten/bind.h>

#include <map>
#include <string>
#include <utility>

#include "page/callbacks.h"
#include "page/shell.h"

// In shell.js.
extern "C" void page_expose_shell_function(const char* name, int32_t id);

namespace page {
namespace {

std::map<int32_t, ShellFunction>& functions() {
  static std::map<int32_t, ShellFunction> f;
  return f;
}

std::string pageShellCall(int32_t id, std::string argument) {
  auto it = functions().find(id);
  std::string answer = "null";
  if (it == functions().end()) return answer;
  // answer changes only once the function has returned, so until then it stays null.
  runGuarded([&] { answer = it->second(argument); });
  return answer;
}

}  // namespace

void exposeShellFunction(std::string_view name, ShellFunction fn) {
  static int32_t next = 1;
  int32_t id = next++;
  functions().emplace(id, std::move(fn));
  page_expose_shell_function(std::string(name).c_str(), id);
}

}  // namespace page

EMSCRIPTEN_BINDINGS(page_shell) { emscripten::function("pageShellCall", &page::pageShellCall); }
