#pragma once
// One command of the native host awaited from a flow. The awaiting flow
// resumes from the event loop with the command's JSON result (an empty
// answer reads as null), or with a std::runtime_error carrying the host's
// error text; without a host every command fails that way.
#include <string>

#include <nlohmann/json.hpp>

#include "core/coro.h"
#include "page/host.h"

namespace core {

// Await it as returned by hostCommand, or by name; never as a braced
// temporary (g++ 12 destroys those twice).
class HostCommandAwaiter {
 public:
  HostCommandAwaiter(std::string command, std::string argsJson)
      : command_(std::move(command)), args_(std::move(argsJson)) {}

  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h);
  nlohmann::json await_resume();

 private:
  std::string command_;
  std::string args_;
  page::HostReply reply_;  // the awaiter lives in the flow's frame until resumed
};

// argsJson is the command's record already written as JSON text: the
// caller decides what to do with text that is not UTF-8.
inline HostCommandAwaiter hostCommand(std::string command, std::string argsJson) {
  return HostCommandAwaiter(std::move(command), std::move(argsJson));
}

}  // namespace core
