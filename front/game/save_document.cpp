/*
 * Carries a run between the game and its save key. Saving goes from create through save or
 * autoSave, which set the date and store the graves, to write, which packs the run. Loading goes
 * through loadFile, which hands over to adopt once its checks pass. The spell maps, calendar and
 * floors in play live outside the document: write copies the spell maps in, and adopt overwrites
 * all three.
 */
#include "game/save_document.h"

#include <exception>
#include <utility>

#include "actors/actor.h"
#include "dungeon/floors.h"
#include "game/bones.h"
#include "game/constants.h"
#include "items/blanks.h"
#include "page/wall_clock.h"
#include "saves/save_envelope.h"
#include "saves/save_graph.h"
#include "saves/status_flags.h"
#include "saves/store_keys.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {

std::shared_ptr<SaveDocument> SaveDocument::create(std::shared_ptr<actors::Player> player,
                                                   std::vector<std::shared_ptr<dungeon::Dungeon>> floors,
                                                   bool isAutoSave, const SaveEnvironment& environment) {
  auto doc = std::make_shared<SaveDocument>();
  // Without a player nothing is written, and written stays false.
  if (!player) return doc;
  doc->run.player = std::move(player);
  doc->run.isAutoSave = isAutoSave;
  doc->run.inTown = environment.inTown;
  doc->run.world.floors = std::move(floors);
  doc->run.world.date = core::Calendar::today();
  doc->slot = environment.slot;
  // Must be set before the save below, since write copies it into the summary.
  doc->version = environment.version;
  doc->written = isAutoSave ? doc->autoSave() : doc->save();
  return doc;
}

bool SaveDocument::write(const std::string& key) {
  if (!run.player) return false;
  run.world.date = core::Calendar::today();
  run.activeConditions = magic::SpellTracker::conditions();
  run.activeSpells = magic::SpellTracker::spells();
  // Set before the graph is built, so the saved run carries its own key.
  run.fileLocation = key;
  saves::SaveInfo info;
  info.savedAt = page::wallClockMs();
  info.version = version;
  // With no hero in first place the summary keeps its default leader.
  if (!run.player->hero.empty() && run.player->hero[0]) info.leader = items::trimBlanks(run.player->hero[0]->name());
  info.floor = run.player->floor();
  info.inTown = run.inTown;
  info.suspendOnly = run.player->suspendOnlySaves();
  nlohmann::ordered_json graph;
  try {
    // The graph is finished before the envelope is started, so a failure here returns before
    // anything is written to the key.
    graph = saves::writeSaveGraph(run);
  } catch (const std::exception&) {
    return false;
  }
  return saves::writeSaveEnvelope(key, info, graph);
}

bool SaveDocument::save() {
  if (!run.player) return false;
  // This is the date adopt gives back to the calendar; write refreshes only the world's date.
  run.date = core::Calendar::today();
  auto bones = std::make_shared<Bones>();
  bones->save();
  return write(saves::saveSlotsFor(run.player->mode).save);
}

bool SaveDocument::autoSave() {
  if (!run.player) return false;
  run.date = core::Calendar::today();
  auto bones = std::make_shared<Bones>();
  bones->save();
  return write(saves::saveSlotsFor(run.player->mode).autoSave);
}

void SaveDocument::adopt() {
  magic::SpellTracker::conditions() = run.activeConditions;
  magic::SpellTracker::spells() = run.activeSpells;
  core::Calendar::setDate(run.date);
  dungeon::setDungeonFloors(run.world.floors);
  auto bones = std::make_shared<Bones>();
  bones->load();
}

SaveDocument& SaveDocument::loadFile(const SaveEnvironment& environment, const std::string& key, bool isAutoSave) {
  slot = environment.slot;
  version = environment.version;
  // Cleared first so that a document used twice doesn't keep the result of its earlier load.
  loaded = false;
  outdated = false;
  newer = false;
  try {
    saves::SavedRun<RunDocument> read = saves::readSavedRun<RunDocument>(key);
    if (read.status == saves::SchemaStatus::Newer) {
      newer = true;
      return *this;
    }
    if (read.status == saves::SchemaStatus::Older) {
      outdated = true;
      return *this;
    }
    // Thrown inside the try, so a missing party ends in the same spoken error as an unreadable
    // save.
    if (!read.run.player) throw std::runtime_error("The save holds no party.");
    // A party saved before the current save version is refused before
    // anything of it is taken.
    if (read.run.player->saveVersion < SAVE_VERSION) {
      outdated = true;
      return *this;
    }
    // Whether the run allows only suspend saves is the party's own, not
    // what the summary beside it says.
    const bool suspendOnly = read.run.player->suspendOnlySaves();
    // Without a crash this returns with loaded, outdated and newer all false and nothing spoken. A
    // manual save skips the test.
    if (isAutoSave && suspendOnly) {
      if (!saves::StatusFlags::crashed()) return *this;
      saves::StatusFlags::setCrashed(false);
    }
    run = std::move(read.run);
    adopt();
    // Set last, so an exception in adopt leaves it false.
    loaded = true;
  } catch (const std::exception&) {
    speech::speechManager().speak(text::text(isAutoSave ? "menus.load.autoSaveError" : "menus.load.error"));
  }
  return *this;
}

}  // namespace game
