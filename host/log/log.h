#pragma once
// The host's log: records at a level, each tagged with the module path of
// the code that writes it ("ambervault_lib::speech" and the like), written
// to standard error and, once a file is opened, to the log file as well.
// Safe to call from any thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace hostlog {

enum class Level { Error = 1, Warn = 2, Info = 3, Debug = 4, Trace = 5 };

// Records above this level are dropped. Starts at Info.
void setLevel(Level level);
Level level();

// A log file larger than this at start is moved aside to "<name>.old".
inline constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

// Opens (appending) the log file; creates its folder. Returns the error
// text when it cannot be opened; the log then goes to standard error only.
std::string openFile(const std::filesystem::path& file);
void closeFile();

// Replaces where records go besides the file (standard error by default);
// tests use it to read what was logged. An empty function restores it.
void setSink(std::function<void(Level, std::string_view module, std::string_view message)> sink);

void write(Level level, std::string_view module, std::string_view message);

inline void error(std::string_view module, std::string_view message) { write(Level::Error, module, message); }
inline void warn(std::string_view module, std::string_view message) { write(Level::Warn, module, message); }
inline void info(std::string_view module, std::string_view message) { write(Level::Info, module, message); }

// The one line a record becomes: "[time LEVEL module] message".
std::string formatRecord(Level level, std::string_view module, std::string_view message);

}  // namespace hostlog
