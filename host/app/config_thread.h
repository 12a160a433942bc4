#pragma once
// Builds the built-in configuration on a thread of its own with an 8 MiB
// stack and waits for it.
#include <functional>
#include <string>

namespace app {

enum class ThreadRun { Done, NoThread, Failed };

// Runs work on a new thread with the given stack size and joins it. Failed
// when work threw (what holds the message).
ThreadRun runOnBigStack(std::size_t stackBytes, const std::function<void()>& work, std::string& what);

inline constexpr std::size_t kConfigStackBytes = 8u * 1024u * 1024u;

}  // namespace app
