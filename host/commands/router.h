#pragma once
// The command router: every call from the page names a command and carries
// one JSON argument record. The router matches the name exactly against
// its table, reads the record before any body runs (a record that lacks a
// key or has a value of the wrong type is refused with the host's own
// error), and starts the body. Blocking bodies run off the UI thread;
// quick ones run where they are called.
#include <functional>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace commands {

// A malformed argument record, refused before the body runs.
struct ArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Outcome {
  bool ok = false;
  nlohmann::json value;  // the result when ok
  std::string error;     // the error text otherwise
};
using Reply = std::function<void(Outcome)>;

// The body of one call, with its argument record already read. It throws
// std::runtime_error with the command's error text.
using Job = std::function<nlohmann::json()>;

// A body that answers later on the UI thread (the clipboard's).
using AsyncJob = std::function<void(Reply)>;

// Runs blocking bodies; the default starts one detached thread per call,
// so a hung call holds nothing else up.
using Runner = std::function<void(std::function<void()>)>;
Runner threadPerCall();

struct Command {
  // Reads the argument record (throws ArgumentError) and returns the body.
  std::function<Job(const nlohmann::json& args)> prepare;
  // Instead of prepare: reads the record and returns a body that starts at
  // once on the calling thread and replies when it is done.
  std::function<AsyncJob(const nlohmann::json& args)> prepareAsync;
  // Whether the body may block (speech, files): it then runs off the
  // calling thread, through runner. Otherwise it runs at once where it is
  // called.
  bool blocking = true;
  // Where a blocking body runs; when empty, the router's own runner's.
  // Commands that must keep their order share one (the save folder's).
  Runner runner;
};

class Router {
 public:
  explicit Router(Runner runner = threadPerCall());

  void add(const std::string& name, Command command);
  bool has(const std::string& name) const;

  // Routes one call. reply runs exactly once: at once for an unknown name or
  // a malformed record, else when the body ends (on the body's thread for a
  // blocking one; the caller moves it where it must go).
  void route(const std::string& name, const nlohmann::json& args, Reply reply) const;

 private:
  std::map<std::string, Command> table_;
  Runner runner_;
};

// The host's own error texts.
std::string unknownCommandError(const std::string& name);
std::string malformedArgumentsError(const std::string& name, const std::string& why);

// Helpers for reading argument records.
const nlohmann::json& requireObject(const nlohmann::json& args);
std::string requireString(const nlohmann::json& args, const char* key);
double requireNumber(const nlohmann::json& args, const char* key);
// A text that may be absent or null.
std::optional<std::string> optionalString(const nlohmann::json& args, const char* key);

}  // namespace commands
