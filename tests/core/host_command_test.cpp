// A host command awaited from a flow: its JSON answer, or the host's error
// text as an exception, delivered from the event loop.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/host_command.h"
#include "core/task.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"

namespace {

using nlohmann::json;

class HostCommandTest : public SimPageTest {};

core::Task<json> ask(std::string command, std::string args) {
  co_return co_await core::hostCommand(std::move(command), std::move(args));
}

// The answer of a finished call, or its error text after "error: ".
std::string outcome(core::Task<json>& t) {
  if (!t.done()) return "pending";
  try {
    return t.result().dump();
  } catch (const std::exception& e) {
    return std::string("error: ") + e.what();
  }
}

TEST_F(HostCommandTest, AnswersErrorsAndEmptyReplies) {
  struct Case {
    page::HostReply reply;
    std::string want;
  };
  const Case cases[] = {
      {{true, R"({"a":[1,2]})"}, R"({"a":[1,2]})"},
      {{true, ""}, "null"},  // a command with nothing to answer
      {{false, "the disk is full"}, "error: the disk is full"},
  };
  for (const Case& c : cases) {
    std::string seenCommand, seenArgs;
    page::sim::setHost([&](const std::string& command, const std::string& args) {
      seenCommand = command;
      seenArgs = args;
      return c.reply;
    }, 5);
    auto t = ask("storage_write", R"({"key":"k"})");
    EXPECT_EQ(seenCommand, "storage_write");
    EXPECT_EQ(seenArgs, R"({"key":"k"})");
    EXPECT_EQ(outcome(t), "pending");  // the answer comes after the latency
    page::sim::advance(5);
    EXPECT_EQ(outcome(t), c.want) << c.reply.text;
  }
}

TEST_F(HostCommandTest, AnAnswerThatIsNotJsonAndAMissingHostFail) {
  page::sim::setHost([](const std::string&, const std::string&) { return page::HostReply{true, "{oops"}; });
  auto bad = ask("speech_info", "{}");
  page::sim::runPending();
  EXPECT_EQ(outcome(bad).rfind("error: ", 0), 0u) << outcome(bad);

  page::sim::setHost(nullptr);
  auto none = ask("speech_info", "{}");
  page::sim::runPending();
  EXPECT_EQ(outcome(none), "error: no native host");
}

}  // namespace
