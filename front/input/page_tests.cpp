/*
 * Runs a real input, keymap and actions for the page tests and publishes what each step made of
 * them. The attach action creates the shared test input; until then a step does nothing. Each
 * later step updates the input, asks every action for its state and writes the step count and log
 * out as testing values.
 */
#include "input/page_tests.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "input/actions.h"
#include "input/keymap.h"
#include "page/testing.h"
#include "speech/speech_manager.h"

#include "core/global_reset.h"

namespace input {
namespace {

// The log keeps the latest steps in which anything was active.
constexpr size_t kLoggedSteps = 400;

// Actions is built from the input and keymap, so it must be declared after them. The boundKeys
// function holds this, so the object must not move; it lives behind a unique_ptr.
struct TestInput {
  InputState input;
  Keymap keymap{defaultKeymapFile(speech::speechManager().directPlay())};
  Actions actions{input, keymap};
  nlohmann::json log = nlohmann::json::array();
  double steps = 0;

  TestInput() {
    input.boundKeys = [this]() -> const KeySet& { return keymap.boundKeys(); };
    input.gamepad = std::make_unique<GamepadPoller>();
    input.attach();
  }
};

std::unique_ptr<TestInput>& testInput() {
  static std::unique_ptr<TestInput> t;
  return t;
}

}  // namespace

void exposeToPageTests() {
  page::setTestingAction("attachInput", [](const std::string&) {
    // A second attach keeps the existing input, with its log and step count.
    if (!testInput()) testInput() = std::make_unique<TestInput>();
  });
  page::setTestingAction("clearInputLog", [](const std::string&) {
    if (testInput()) testInput()->log = nlohmann::json::array();
    page::setTestingText("inputLog", "[]");
  });
}

void stepPageTests() {
  TestInput* t = testInput().get();
  if (!t) return;
  // The update comes first so that the actions are read from this step's state.
  t->input.update();
  t->steps += 1;
  nlohmann::json pressed = nlohmann::json::array(), repeated = nlohmann::json::array(),
                 held = nlohmann::json::array();
  for (const auto& a : ACTIONS) {
    if (t->actions.pressed(a.id)) pressed.push_back(a.id);
    if (t->actions.repeat(a.id)) repeated.push_back(a.id);
    if (t->actions.held(a.id)) held.push_back(a.id);
  }
  page::setTestingValue("inputSteps", t->steps);
  // Idle steps still count but leave no entry, so step numbers in the log can have gaps.
  if (pressed.empty() && repeated.empty() && held.empty()) return;
  nlohmann::json entry = nlohmann::json::object();
  entry["step"] = t->steps;
  entry["pressed"] = std::move(pressed);
  entry["repeat"] = std::move(repeated);
  entry["held"] = std::move(held);
  t->log.push_back(std::move(entry));
  // The 401st entry pushes out the oldest.
  if (t->log.size() > kLoggedSteps) t->log.erase(t->log.begin());
  page::setTestingText("inputLog", t->log.dump());
}

void resetPageTests() { testInput().reset(); }

namespace {
// Put back as the module found it between tests.
const core::ResetHook kReset([] { resetPageTests(); });
}  // namespace

}  // namespace input
