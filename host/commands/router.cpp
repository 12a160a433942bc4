/*
 * Looks a command up by name, has it read its arguments, and then runs the body it returned.
 * Reading happens on the calling thread, so a bad record is answered before any work starts.
 * Blocking bodies go to the command's own runner or else to the router's, while the rest run in
 * place. Failures on the way become an Outcome with ok false and an error text.
 */
#include "commands/router.h"

#include <thread>

namespace commands {

Runner threadPerCall() {
  // Detached threads are never joined, so calls made this way can overlap and finish in any order.
  return [](std::function<void()> work) { std::thread(std::move(work)).detach(); };
}

Router::Router(Runner runner) : runner_(std::move(runner)) {}

// Adding a name again replaces the earlier command.
void Router::add(const std::string& name, Command command) { table_[name] = std::move(command); }

bool Router::has(const std::string& name) const { return table_.count(name) != 0; }

std::string unknownCommandError(const std::string& name) {
  return "Command " + name + " not found";
}

std::string malformedArgumentsError(const std::string& name, const std::string& why) {
  return "invalid args for command " + name + ": " + why;
}

void Router::route(const std::string& name, const nlohmann::json& args, Reply reply) const {
  auto found = table_.find(name);
  if (found == table_.end()) {
    reply({false, nullptr, unknownCommandError(name)});
    return;
  }
  // prepareAsync takes precedence: when it is set, prepare is not looked at.
  if (found->second.prepareAsync) {
    AsyncJob body;
    try {
      body = found->second.prepareAsync(args);
    } catch (const std::exception& error) {
      reply({false, nullptr, malformedArgumentsError(name, error.what())});
      return;
    }
    // The reply is handed over to the body, which from here on is responsible for calling it.
    body(std::move(reply));
    return;
  }
  Job job;
  try {
    job = found->second.prepare(args);
  } catch (const std::exception& error) {
    reply({false, nullptr, malformedArgumentsError(name, error.what())});
    return;
  }
  // The closure owns the job and the reply, since route may have returned by the time a runner
  // gets to it.
  auto run = [job = std::move(job), reply = std::move(reply)] {
    Outcome outcome;
    try {
      outcome.value = job();
      // Set after the job has returned, so a throw leaves ok at its default of false.
      outcome.ok = true;
    } catch (const std::exception& error) {
      outcome.error = error.what();
    } catch (...) {
      // Catches throws of other types too, which would otherwise end the program on a detached
      // thread and leave the call unanswered.
      outcome.error = "the command failed";
    }
    reply(std::move(outcome));
  };
  if (found->second.blocking) {
    const Runner& runner = found->second.runner ? found->second.runner : runner_;
    runner(std::move(run));
  } else {
    run();
  }
}

const nlohmann::json& requireObject(const nlohmann::json& args) {
  if (!args.is_object()) throw ArgumentError("the argument record is not an object");
  return args;
}

std::string requireString(const nlohmann::json& args, const char* key) {
  requireObject(args);
  auto it = args.find(key);
  // The text reaches the page behind the router's prefix, as in "invalid args for command x:
  // missing required key text".
  if (it == args.end()) throw ArgumentError(std::string("missing required key ") + key);
  if (!it->is_string()) throw ArgumentError(std::string("key ") + key + " is not a string");
  return it->get<std::string>();
}

double requireNumber(const nlohmann::json& args, const char* key) {
  requireObject(args);
  auto it = args.find(key);
  if (it == args.end()) throw ArgumentError(std::string("missing required key ") + key);
  if (!it->is_number()) throw ArgumentError(std::string("key ") + key + " is not a number");
  return it->get<double>();
}

std::optional<std::string> optionalString(const nlohmann::json& args, const char* key) {
  requireObject(args);
  auto it = args.find(key);
  // Null counts as absent, but a value of another type, such as 5, is still refused.
  if (it == args.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw ArgumentError(std::string("key ") + key + " is not a string");
  return it->get<std::string>();
}

}  // namespace commands
