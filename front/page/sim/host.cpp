/*
 * Plays the native host for the page: a handler set by a test answers commands, and the page's
 * close handlers run one after another when the window is asked to close. Replies are handed to
 * the loop with the set latency, not delivered inside hostInvoke.
 */
#include <memory>
#include <vector>

#include "page/host.h"
#include "page/host_traits.h"
#include "page/sim/host.h"
#include "page/sim/loop.h"
#include "page/sim/sim.h"

namespace page {
namespace {
struct Host {
  sim::HostHandler handler;
  std::vector<std::function<void(std::function<void()>)>> closeHandlers;
  double latencyMs = 0;
  HostTraits traits;
};
Host& host() {
  static Host h;
  return h;
}
}  // namespace

bool hasHost() { return static_cast<bool>(host().handler); }
const HostTraits& hostTraits() { return host().traits; }

void hostInvoke(const std::string& command, const std::string& argsJson,
                std::function<void(HostReply)> done) {
  HostReply reply;
  if (!host().handler) {
    reply = {false, "no native host"};
  } else {
    try {
      // The handler runs at once and only its reply is delayed. A std::exception it throws becomes
      // a failed reply carrying its text.
      reply = host().handler(command, argsJson);
    } catch (const std::exception& e) {
      reply = {false, e.what()};
    }
  }
  sim::detail::schedule([done = std::move(done), reply = std::move(reply)] { done(reply); },
                        host().latencyMs);
}

void onHostCloseRequested(std::function<void(std::function<void()> done)> handler) {
  // Without a host the registration is dropped, so setHost has to come first.
  if (!hasHost()) return;
  host().closeHandlers.push_back(std::move(handler));
}

namespace sim {
std::shared_ptr<bool> requestHostClose() {
  // Like the host, run every handler in turn; the window closes when the
  // last one is done.
  auto closed = std::make_shared<bool>(false);
  // A copy, so handlers registered during the close do not join it.
  auto handlers = std::make_shared<std::vector<std::function<void(std::function<void()>)>>>(host().closeHandlers);
  auto next = std::make_shared<std::function<void(size_t)>>();
  *next = [handlers, closed, next](size_t i) {
    // With two handlers the index runs 0, 1, 2, and 2 sets the flag; with none, index 0 sets it at
    // once.
    if (i >= handlers->size()) {
      *closed = true;
      *next = nullptr;  // break the cycle
      return;
    }
    (*handlers)[i]([next, i] {
      // next is empty once the chain has ended, so a done called after that does nothing.
      if (*next) (*next)(i + 1);
    });
  };
  (*next)(0);
  return closed;
}

void setHost(HostHandler handler, double latencyMs) {
  host().handler = std::move(handler);
  host().latencyMs = latencyMs;
}
void setHostTraits(const HostTraits& traits) { host().traits = traits; }
namespace detail {
void resetHost() { host() = Host{}; }
}  // namespace detail
}  // namespace sim

}  // namespace page
