/*
 * Registers a page-test action that runs the save code end to end: it words a list of ages, then
 * writes, lists, labels and reads back a small campaign autosave, and publishes the collected
 * results as JSON text.
 */
#include "saves/page_tests.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "core/bounded_json.h"
#include "core/ranges.h"
#include "page/testing.h"
#include "page/wall_clock.h"
#include "saves/load_list.h"
#include "saves/register_save_class.h"
#include "saves/save_envelope.h"
#include "saves/store_keys.h"

namespace saves {

void exposeToPageTests() {
  page::setTestingAction("saveLabels", [](const std::string& arg) {
    const nlohmann::ordered_json ages = core::parseBoundedJson(arg);
    const double now = page::wallClockMs();
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    // Ages and labels share one clock reading, so an age of 60 is exactly one minute however long
    // the action takes.
    for (const auto& age : ages) out.push_back(savedWhen(now - age.get<double>() * 1000, now));

    // Has to precede writeSaveGraph, which cannot write an unregistered class.
    registerSaveClass<core::IntRange>();
    auto run = std::make_shared<core::IntRange>(2, 5);
    const SaveSlots slots = saveSlotsFor(GameMode::Campaign);
    writeSaveEnvelope(slots.autoSave, {now - 120000, "", " Ann ", 0, false, false}, writeSaveGraph(run));
    const GameMode modes[] = {GameMode::Campaign};
    for (const SaveEntry& e : listSaves(modes, false)) out.push_back(saveEntryLabel(e, false, now));
    const auto back = readSavedRun<std::shared_ptr<core::IntRange>>(slots.autoSave);
    out.push_back(back.run && *back.run == *run ? "read back" : "not read back");
    // Empties the slot again, so the test's save is not listed afterwards.
    deleteSave(slots.autoSave);

    out.push_back(page::randomUuid());
    page::setTestingText("saveLabelsResult", out.dump());
  });
}

}  // namespace saves
