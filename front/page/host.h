#pragma once
// The bridge to the native host, when the page runs inside it. A command is
// invoked by name with one JSON record of arguments; the reply is the
// command's JSON result, or the host's error text.
#include <functional>
#include <string>

namespace page {

struct HostReply {
  bool ok = false;
  std::string text;  // JSON result when ok, else the error text
};

// Whether the native host's bridge is present (the host's page flag).
bool hasHost();

// Invokes a host command; done runs later from the event loop. Without a
// host it fails with an error text.
void hostInvoke(const std::string& command, const std::string& argsJson,
                std::function<void(HostReply)> done);

// Runs handler when the host window's close is asked for; the window closes
// once the handler has called its done function (or the host stops waiting).
// Without a host it does nothing.
void onHostCloseRequested(std::function<void(std::function<void()> done)> handler);

}  // namespace page
