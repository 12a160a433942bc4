/*
 * Registers named test actions that open the question dialogs and a timed list modal, and
 * publishes the outcome as JSON text. Each question runs as a detached coroutine that publishes
 * only after the awaited dialog has given its answer. The list timing instead opens, redraws,
 * closes and publishes within one plain call.
 */
#include "menus/page_tests.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/enum_names.h"
#include "menus/dialogs.h"
#include "menus/modal_stack.h"
#include "page/clock.h"
#include "page/testing.h"

namespace menus {
namespace {

using json = nlohmann::json;

void publish(const json& answer) { page::setTestingText("dialogAnswer", answer.dump()); }

// Answers are built outside the coroutines (g++ 12 cannot brace-initialise
// JSON inside one).
json textAnswer(const TextEntryResult& r) {
  return json{{"text", r.text}, {"result", std::string(enumName(r.result).value_or(""))}};
}
// A question left without an answer is published as null, which keeps it apart from a plain no.
json yesNoAnswer(const std::optional<bool>& r) { return r ? json{{"answer", *r}} : json{{"answer", nullptr}}; }
json oneCharAnswer(OneCharAnswer r) { return json{{"answer", std::string(enumName(r).value_or(""))}}; }

core::Task<void> askTextFor(TextEntryOptions options) { publish(textAnswer(co_await askText(std::move(options)))); }
core::Task<void> askYesNoFor(std::string prompt) { publish(yesNoAnswer(co_await askYesNo(std::move(prompt)))); }
core::Task<void> askOneCharFor(OneCharKind kind) { publish(oneCharAnswer(co_await askOneChar(kind))); }

TextEntryOptions optionsOf(const std::string& arg) {
  TextEntryOptions options;
  // Parsing is told not to throw: malformed text gives a discarded value, which is no object, so
  // the defaults are returned.
  json j = json::parse(arg.empty() ? "{}" : arg, nullptr, false);
  if (!j.is_object()) return options;
  if (auto p = j.find("prompt"); p != j.end() && p->is_string()) options.prompt = p->get<std::string>();
  if (auto n = j.find("numeric"); n != j.end() && n->is_boolean()) options.numeric = n->get<bool>();
  // Clamped as 64 bits before the narrowing cast: 5000 becomes 1000 and -3 becomes 0. A fraction
  // such as 20.5 is not an integer and leaves the default.
  if (auto m = j.find("maxLength"); m != j.end() && m->is_number_integer())
    options.maxLength = static_cast<int32_t>(std::clamp<int64_t>(m->get<int64_t>(), 0, 1000));
  return options;
}

// A list of numbered rows whose selection the arrows move.
class TimedList : public ViewController, public ModalView {
 public:
  explicit TimedList(int rows) : rows_(rows) {}
  void onKey(ModalKeyEvent&) override {}
  ModalView* view() override { return this; }
  std::string title() override { return "Rows"; }
  std::vector<ModalRow> items() override {
    std::vector<ModalRow> out;
    for (int i = 0; i < rows_; ++i) out.push_back({"Row " + std::to_string(i + 1), false, nullptr});
    return out;
  }
  std::optional<int32_t> selectedIndex() override { return selected_; }
  void focus(int32_t index) override { selected_ = index; }
  // Wraps at the end, so three rows go 0, 1, 2, 0. It needs at least one row, which timeListModal
  // ensures, or the remainder would divide by zero.
  void step() { selected_ = (selected_ + 1) % rows_; }

 private:
  int rows_;
  int32_t selected_ = 0;
};

void timeListModal(int rows) {
  auto list = std::make_shared<TimedList>(std::max(rows, 1));
  std::function<void(int)> close;
  ModalControls controls;
  double start = page::now();
  // The lambda fills close and controls through references to this call's locals, so it must have
  // run by the time detach returns; both are used below.
  core::detach(openModal<int>([&](std::function<void(int)> c, ModalControls k) {
    close = c;
    controls = k;
    return list;
  }));
  double openMs = page::now() - start;
  // As after an arrow key: the controller moved, the view is drawn again.
  constexpr int kRedraws = 20;
  start = page::now();
  for (int i = 0; i < kRedraws; ++i) {
    list->step();
    controls.refresh();
  }
  double redrawMs = (page::now() - start) / kRedraws;
  close(0);
  page::setTestingText("listModalTiming", json{{"rows", rows}, {"openMs", openMs}, {"redrawMs", redrawMs}}.dump());
}

}  // namespace

void exposeToPageTests() {
  page::setTestingAction("askText", [](const std::string& arg) { core::detach(askTextFor(optionsOf(arg))); });
  page::setTestingAction("askYesNo", [](const std::string& arg) { core::detach(askYesNoFor(arg)); });
  page::setTestingAction("askOneChar", [](const std::string& arg) {
    core::detach(askOneCharFor(arg == "maleFemale" ? OneCharKind::MaleFemale : OneCharKind::YesNo));
  });
  page::setTestingAction("timeListModal", [](const std::string& arg) {
    int rows = 100;
    try {
      // Text that is no number, or one too large for int, throws and leaves 100 rows; "0" is read
      // and then raised to 1 by the clamp.
      rows = std::stoi(arg);
    } catch (const std::exception&) {
    }
    timeListModal(std::clamp(rows, 1, 10000));
  });
}

}  // namespace menus
