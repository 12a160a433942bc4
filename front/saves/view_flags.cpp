/*
 * Keeps the device's display flags in a cache filled on first read, with the page's storage behind
 * it. A change goes to the cache first, then to storage, then to the listeners, so a listener that
 * calls viewFlags() finds the values it was just told.
 */
#include "saves/view_flags.h"

#include <string>
#include <utility>

#include "core/global_reset.h"
#include "core/listeners.h"
#include "page/storage.h"
#include "saves/edition.h"
#include "saves/host_flags.h"

namespace saves {
namespace {

struct State {
  std::optional<ViewFlags> cache;
  core::Listeners<const ViewFlags&> listeners;
};

State& state() {
  static State s;
  return s;
}

// When run, drops the cache and the listeners together; the next read loads from storage again.
const core::ResetHook kReset([] { state() = State{}; });

std::string storageKey(const char* flag) { return storePrefix() + flag; }

void readFlag(const char* flag, bool& value) {
  try {
    if (auto stored = page::storageGet(storageKey(flag))) value = *stored == "1";
  } catch (...) {
    // The default stands.
  }
}

void writeFlag(const char* flag, bool value) {
  try {
    page::storageSet(storageKey(flag), value ? "1" : "0");
  } catch (...) {
    // The flag lives on in this page until the next try.
  }
}

}  // namespace

const ViewFlags& viewFlags() {
  State& s = state();
  if (!s.cache) {
    ViewFlags f;
    f.view = isMobile();
    f.firstPerson = !isMobile();
    f.scrollSwipes = false;
    readFlag("view", f.view);
    readFlag("firstPerson", f.firstPerson);
    readFlag("scrollSwipes", f.scrollSwipes);
    s.cache = f;
  }
  return *s.cache;
}

void setViewFlags(const ViewFlagsPatch& patch) {
  // Starting from viewFlags() fills in the flags the patch leaves out, even when nothing was read
  // before.
  ViewFlags f = viewFlags();
  if (patch.view) f.view = *patch.view;
  if (patch.firstPerson) f.firstPerson = *patch.firstPerson;
  if (patch.scrollSwipes) f.scrollSwipes = *patch.scrollSwipes;
  state().cache = f;
  // Writing just the named flags keeps an untouched system default from becoming a stored choice.
  if (patch.view) writeFlag("view", f.view);
  if (patch.firstPerson) writeFlag("firstPerson", f.firstPerson);
  if (patch.scrollSwipes) writeFlag("scrollSwipes", f.scrollSwipes);
  state().listeners.notify(f);
}

std::function<void()> onViewFlagsChange(std::function<void(const ViewFlags&)> listener) {
  return state().listeners.add(std::move(listener));
}

}  // namespace saves
