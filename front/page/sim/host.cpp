#include "page/host.h"
#include "page/sim/loop.h"
#include "page/sim/sim.h"

namespace page {
namespace {
struct Host {
  sim::HostHandler handler;
  double latencyMs = 0;
  std::optional<std::string> os;
};
Host& host() {
  static Host h;
  return h;
}
}  // namespace

bool hasHost() { return static_cast<bool>(host().handler); }
std::optional<std::string> hostOsGlobal() { return host().os; }

void hostInvoke(const std::string& command, const std::string& argsJson,
                std::function<void(HostReply)> done) {
  HostReply reply;
  if (!host().handler) {
    reply = {false, "no native host"};
  } else {
    try {
      reply = host().handler(command, argsJson);
    } catch (const std::exception& e) {
      reply = {false, e.what()};
    }
  }
  sim::detail::schedule([done = std::move(done), reply = std::move(reply)] { done(reply); },
                        host().latencyMs);
}

namespace sim {
void setHost(HostHandler handler, double latencyMs) {
  host().handler = std::move(handler);
  host().latencyMs = latencyMs;
}
void setHostOs(std::optional<std::string> os) { host().os = std::move(os); }
namespace detail {
void resetHost() { host() = Host{}; }
}  // namespace detail
}  // namespace sim

}  // namespace page
