#pragma once
// The load list: the slots of the offered modes, read from their summaries
// alone, newest first, and the spoken label of each entry.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/enums.h"
#include "saves/save_envelope.h"

namespace saves {

struct SaveEntry {
  ::GameMode mode = ::GameMode::Campaign;
  std::string file;  // the store key
  bool autoSave = false;
  std::optional<SaveInfo> info;
  bool newer = false;  // no summary because the save is from a newer version
};

// For each mode in order: its manual save when stored; its autosave when
// stored and not suspend-only (without a summary: not of the Oubliette), or
// suspend-only after a crash (crashed, the status flag) when the mode has no
// manual save. Sorted newest first; entries without a summary come last.
std::vector<SaveEntry> listSaves(std::span<const ::GameMode> modes, bool crashed);

// The entry's spoken line, naming its game when withGameName; nowMs is the
// wall clock's time (page::wallClockMs()).
std::string saveEntryLabel(const SaveEntry& entry, bool withGameName, double nowMs);

// How long ago a save was made: "just now" under a minute, then whole
// minutes, hours and days through the page's relative-time formatter in
// the game's language, and from seven days on the save's long date.
std::string savedWhen(double savedAt, double nowMs);

}  // namespace saves
