/*
 * Passes each warning to a replaceable sink, or to standard error while none is set; one mutex
 * guards the slot that setWarningSink and warn share.
 */
#include "storage_log.h"

#include <cstdio>
#include <mutex>

namespace storage {
namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
std::function<void(const std::string&)>& sinkSlot() {
  static std::function<void(const std::string&)> sink;
  return sink;
}
}  // namespace

void setWarningSink(std::function<void(const std::string& message)> sink) {
  std::lock_guard lock(sinkMutex());
  sinkSlot() = std::move(sink);
}

void warn(const std::string& message) {
  std::function<void(const std::string&)> sink;
  {
    std::lock_guard lock(sinkMutex());
    // Copied so the sink runs without the lock and may itself call warn; a sink just replaced can
    // still receive a message.
    sink = sinkSlot();
  }
  if (sink) {
    sink(message);
  } else {
    std::fprintf(stderr, "[WARN %s] %s\n", kLogModule, message.c_str());
  }
}

}  // namespace storage
