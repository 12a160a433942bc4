/*
 * Hands the command to the page's host and resumes the awaiting flow from the reply, which yields
 * parsed JSON or throws the host's error.
 */
#include "core/host_command.h"

#include <stdexcept>
#include <utility>

namespace core {

void HostCommandAwaiter::await_suspend(coro::coroutine_handle<> h) {
  page::hostInvoke(command_, args_, [this, h](page::HostReply r) mutable {
    reply_ = std::move(r);
    h.resume();
  });
}

nlohmann::json HostCommandAwaiter::await_resume() {
  if (!reply_.ok) throw std::runtime_error(reply_.text);
  return nlohmann::json::parse(reply_.text.empty() ? std::string("null") : reply_.text);
}

}  // namespace core
