/*
 * Builds the load list and words its entries. Each offered mode's manual and automatic slots are
 * read as envelopes, turned into entries with or without a summary, filtered and sorted. Labels
 * are then made from an entry alone, without another look at the store, with the caller's clock
 * time deciding how the save's age is put.
 */
#include "saves/load_list.h"

#include <algorithm>
#include <cmath>

#include "page/locale.h"
#include "saves/store_keys.h"
#include "text/languages.h"
#include "text/text.h"

namespace saves {
namespace {

// One read of a slot: whether anything is stored, and its envelope.
struct Slot {
  bool exists = false;
  EnvelopeRead envelope;
};

Slot readSlot(const std::string& key) {
  Slot s;
  s.envelope = readEnvelope(key);
  // A slot whose envelope could not be used still exists, so it can be listed without a summary.
  s.exists = s.envelope.kind != EnvelopeRead::Kind::Absent;
  return s;
}

SaveEntry entryOf(::GameMode mode, const std::string& key, bool autoSave, const Slot& slot) {
  SaveEntry e;
  e.mode = mode;
  e.file = key;
  e.autoSave = autoSave;
  if (slot.envelope.kind == EnvelopeRead::Kind::Envelope) e.info = slot.envelope.info;
  e.newer = !e.info && slot.envelope.kind == EnvelopeRead::Kind::Newer;
  return e;
}

const char* gameNameKey(::GameMode mode) {
  switch (mode) {
    case ::GameMode::Oubliette:
      return "game.loadList.games.oubliette";
    case ::GameMode::Velmound:
      return "game.loadList.games.velmound";
    case ::GameMode::Campaign:
      break;
  }
  // Campaign and a value outside the named cases both end here.
  return "game.loadList.games.campaign";
}

}  // namespace

std::vector<SaveEntry> listSaves(std::span<const ::GameMode> modes, bool crashed) {
  std::vector<SaveEntry> entries;
  for (::GameMode mode : modes) {
    const SaveSlots slots = saveSlotsFor(mode);
    const Slot manual = readSlot(slots.save);
    if (manual.exists) entries.push_back(entryOf(mode, slots.save, false, manual));
    const Slot autoSlot = readSlot(slots.autoSave);
    if (!autoSlot.exists) continue;
    SaveEntry e = entryOf(mode, slots.autoSave, true, autoSlot);
    // An autosave without a summary cannot say whether it is suspend-only, so the mode decides:
    // one of Velmound is listed, one of the Oubliette is not.
    const bool listed = e.info ? !e.info->suspendOnly : mode != ::GameMode::Oubliette;
    // A manual save blocks this even when it has no usable summary, as exists asks just that
    // something is stored.
    const bool afterCrash = e.info && e.info->suspendOnly && crashed && !manual.exists;
    if (listed || afterCrash) entries.push_back(std::move(e));
  }
  // Entries with a summary come before those without. The stable sort keeps ties, and entries
  // without summaries, in mode order with manual before automatic.
  std::stable_sort(entries.begin(), entries.end(), [](const SaveEntry& a, const SaveEntry& b) {
    if (a.info.has_value() != b.info.has_value()) return a.info.has_value();
    return a.info && a.info->savedAt > b.info->savedAt;
  });
  return entries;
}

std::string savedWhen(double savedAt, double nowMs) {
  // Times are in milliseconds. A save dated in the future gives 0 and reads as just now.
  const double seconds = std::max(0.0, (nowMs - savedAt) / 1000);
  const std::string locale = text::currentLocale();
  if (!(seconds >= 60)) return text::text("game.loadList.justNow");  // NaN included
  // The amount is negative because it lies in the past, and is rounded down first: 150 seconds
  // give -2 minutes, not -3.
  if (seconds < 3600) return page::relativeTime(locale, -std::floor(seconds / 60), page::TimeUnit::Minute);
  if (seconds < 86400) return page::relativeTime(locale, -std::floor(seconds / 3600), page::TimeUnit::Hour);
  if (seconds < 7 * 86400) return page::relativeTime(locale, -std::floor(seconds / 86400), page::TimeUnit::Day);
  return page::longDate(locale, savedAt);
}

std::string saveEntryLabel(const SaveEntry& entry, bool withGameName, double nowMs) {
  const std::string kind = text::text(entry.autoSave ? "game.loadList.auto" : "game.loadList.manual");
  std::string line;
  if (!entry.info) {
    line = text::text(entry.newer ? "game.loadList.newer" : "game.loadList.outdated", {{"save", kind}});
  } else {
    const SaveInfo& info = *entry.info;
    // Floors are counted from 0 in the summary and spoken from 1, so floor 0 is read as 1.
    const std::string place = info.inTown ? text::text("game.loadList.inTown")
                                          : text::text("game.loadList.floor", {{"floor", info.floor + 1}});
    line = text::text("game.loadList.entry", {{"save", kind},
                                              {"when", savedWhen(info.savedAt, nowMs)},
                                              {"leader", info.leader},
                                              {"place", place}});
  }
  if (!withGameName) return line;
  return text::text("game.loadList.ofGame", {{"game", text::text(gameNameKey(entry.mode))}, {"entry", line}});
}

}  // namespace saves
