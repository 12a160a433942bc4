#include "saves/host_command.h"

#include <stdexcept>
#include <utility>

#include "page/host.h"

namespace saves {
namespace {

// Lives in the awaiting flow's frame until the reply arrives from the
// event loop.
struct HostReplyAwaiter {
  std::string command;
  std::string args;
  page::HostReply reply;

  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) {
    page::hostInvoke(command, args, [this, h](page::HostReply r) mutable {
      reply = std::move(r);
      h.resume();
    });
  }
  page::HostReply await_resume() { return std::move(reply); }
};

}  // namespace

core::Task<nlohmann::json> invokeHostCommand(std::string command, nlohmann::json args) {
  // A named awaiter: g++ 12 destroys a temporary one twice.
  HostReplyAwaiter call{std::move(command), args.dump(), {}};
  page::HostReply reply = co_await call;
  if (!reply.ok) throw std::runtime_error(reply.text);
  co_return nlohmann::json::parse(reply.text.empty() ? std::string("null") : reply.text);
}

}  // namespace saves
