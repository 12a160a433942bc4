/*
 * Formats log records and passes them to a sink or standard error, and also to a file while one is
 * open. The level is an atomic outside the mutex, so records that are too fine are dropped without
 * locking or formatting. One mutex guards both the sink and the file, which keeps lines from
 * different threads whole and in the same order in both. The sink runs with that mutex held, so it
 * must not log or call setSink, openFile or closeFile itself.
 */
#include "log/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>

namespace hostlog {
namespace {
struct State {
  std::mutex mutex;
  std::ofstream file;
  std::function<void(Level, std::string_view, std::string_view)> sink;
};
State& state() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static State s;
  return s;
}
std::atomic<int> current{static_cast<int>(Level::Info)};

const char* levelName(Level level) {
  switch (level) {
    case Level::Error: return "ERROR";
    case Level::Warn: return "WARN";
    case Level::Info: return "INFO";
    case Level::Debug: return "DEBUG";
    case Level::Trace: return "TRACE";
  }
  return "?";
}

// Log lines stay one line each: a control character in a message (a page
// text, a system error) is written as a space.
std::string oneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and would
    // turn into spaces.
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return out;
}
}  // namespace

void setLevel(Level level) { current = static_cast<int>(level); }
Level level() { return static_cast<Level>(current.load()); }

std::string openFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return file.parent_path().string() + ": " + ec.message();
  // One earlier log is kept: a file past the limit becomes "<name>.old".
  auto size = std::filesystem::file_size(file, ec);
  // A missing file sets ec, so a first run skips the move. The rename replaces an earlier ".old".
  if (!ec && size > kRotateBytes) {
    std::filesystem::path old = file;
    old += ".old";
    std::filesystem::rename(file, old, ec);
  }
  std::lock_guard lock(state().mutex);
  state().file.close();
  // Closing a stream that has no open file sets its fail bit; this resets it before the next open.
  state().file.clear();
  state().file.open(file, std::ios::app);
  if (!state().file) return file.string() + ": the log file could not be opened";
  return {};
}

void closeFile() {
  std::lock_guard lock(state().mutex);
  state().file.close();
}

void setSink(std::function<void(Level, std::string_view, std::string_view)> sink) {
  std::lock_guard lock(state().mutex);
  state().sink = std::move(sink);
}

std::string formatRecord(Level lvl, std::string_view module, std::string_view message) {
  auto now = std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm tm{};
  // The reentrant form is needed because write() formats before it takes the lock.
  gmtime_r(&t, &tm);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
  std::string line = "[";
  line += stamp;
  line += ' ';
  line += levelName(lvl);
  line += ' ';
  line += module;
  line += "] ";
  line += oneLine(message);
  return line;
}

void write(Level lvl, std::string_view module, std::string_view message) {
  if (static_cast<int>(lvl) > current.load()) return;
  std::string line = formatRecord(lvl, module, message);
  std::lock_guard lock(state().mutex);
  if (state().sink) {
    // The sink gets the message as passed in, control characters included; only the formatted line
    // has them replaced.
    state().sink(lvl, module, message);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  if (state().file.is_open()) {
    state().file << line << '\n';
    // Flushed per record, so lines already logged survive if the process dies.
    state().file.flush();
  }
}

}  // namespace hostlog
