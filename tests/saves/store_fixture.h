#pragma once
// A fresh simulated page and store, with a scripted host that records every
// storage command it receives and fails the ones a test chooses.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "page/sim/sim.h"
#include "saves/key_value_store.h"
#include "support/sim_page.h"

class StoreTest : public SimPageTest {
 protected:
  struct Call {
    std::string command;
    nlohmann::json args;
  };

  // Installs the scripted host; each reply arrives latencyMs later.
  void useHost(double latencyMs = 10) {
    page::sim::setHost(
        [this](const std::string& command, const std::string& argsJson) -> page::HostReply {
          calls.push_back({command, nlohmann::json::parse(argsJson)});
          auto failure = failures.find(command + " " + calls.back().args.value("key", ""));
          if (failure != failures.end()) return {false, failure->second};
          failure = failures.find(command);
          if (failure != failures.end()) return {false, failure->second};
          auto answer = answers.find(command);
          return {true, answer != answers.end() ? answer->second.dump() : "null"};
        },
        latencyMs);
  }

  // "command key" in the order the host received them; writes add "=text".
  std::vector<std::string> received() const {
    std::vector<std::string> out;
    for (const auto& c : calls) {
      std::string line = c.command + " " + c.args.value("key", "");
      if (c.args.contains("text")) line += "=" + c.args["text"].get<std::string>();
      out.push_back(line);
    }
    return out;
  }

  std::vector<Call> calls;
  std::map<std::string, std::string> failures;   // "command" or "command key" -> error text
  std::map<std::string, nlohmann::json> answers;  // command -> result
};
