#pragma once
// The host's start-up routine and its exit: assembles the log, the
// clipboard, the page's start-up scripts, the browser-keys switch, the
// speech thread, the command router, the configuration and the window, runs
// the event loop, and on exit shuts the speech thread down.
#include <string>
#include <vector>

namespace app {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFatal = 101;

struct RunOptions {
  std::string probeScript;  // testing aid (see main.cpp)
};

// Returns the process's exit code; fatal start-up errors have written
// their message to standard error.
int runApp(const RunOptions& options);

// Reads the command line; a malformed one writes why to standard error.
bool parseArguments(const std::vector<std::string>& args, RunOptions& options);

}  // namespace app
