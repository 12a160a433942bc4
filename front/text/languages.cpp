/*
 * Keeps the program's one registry of languages, with the current choice and the listeners to its
 * changes. English lives outside the registry, is built once on first use and survives a reset, so
 * there is always a language to fall back on.
 */
#include "text/languages.h"

#include <algorithm>
#include <memory>

#include "core/global_reset.h"
#include "page/locale.h"
#include "text/table_loader.h"

namespace text {
namespace {

struct Registry {
  // Held by pointer so that sorting or growing the vector does not move a language that current
  // points to.
  std::vector<std::unique_ptr<Language>> further;
  // Null stands for English.
  const Language* current = nullptr;
  std::vector<std::function<void()>> listeners;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

namespace {
struct English {
  // Must stay declared before language: members are initialised in this order, and loading the
  // table is handed the address of problems.
  std::vector<std::string> problems;
  Language language;
  English() : language(loadEnglishTable(&problems)) {}
};
const English& englishTable() {
  static const English e;
  return e;
}
}  // namespace

const Language& english() { return englishTable().language; }
const std::vector<std::string>& englishTableProblems() { return englishTable().problems; }

const Language& currentLanguage() {
  const Language* c = registry().current;
  return c ? *c : english();
}

bool englishIsCurrent() { return &currentLanguage() == &english(); }

void addLanguage(Language language) {
  Registry& r = registry();
  std::string name = language.name;
  auto owned = std::make_unique<Language>(std::move(language));
  for (auto& existing : r.further)
    if (existing->name == name) {
      // Repoints current before the assignment below destroys the old language. Listeners do not
      // run here, and pointers to the old language obtained earlier become invalid.
      if (r.current == existing.get()) r.current = owned.get();
      existing = std::move(owned);
      return;
    }
  r.further.push_back(std::move(owned));
  std::stable_sort(r.further.begin(), r.further.end(), [](const auto& a, const auto& b) {
    return page::compareText(a->name, b->name) < 0;
  });
}

std::vector<const Language*> furtherLanguages() {
  std::vector<const Language*> out;
  for (const auto& l : registry().further) out.push_back(l.get());
  return out;
}

void setLanguage(std::string_view name) {
  Registry& r = registry();
  const Language* before = &currentLanguage();
  const Language* next = &english();
  for (const auto& l : r.further)
    if (l->name == name) next = l.get();
  r.current = next;
  if (next == before) return;
  // A listener may register another; iterate by index over a stable count.
  size_t n = r.listeners.size();
  for (size_t i = 0; i < n; ++i) {
    // Runs a copy, because a listener that registers another may reallocate the vector and destroy
    // the function being run.
    std::function<void()> listener = r.listeners[i];
    listener();
  }
}

void onLanguageChange(std::function<void()> listener) { registry().listeners.push_back(std::move(listener)); }

std::string currentLocale() { return currentLanguage().locale; }

std::vector<std::string> languageNames() {
  std::vector<std::string> names{english().name};
  for (const auto& l : registry().further) names.push_back(l->name);
  return names;
}

void resetLanguages() {
  Registry& r = registry();
  r.current = nullptr;
  r.further.clear();
  r.listeners.clear();
}

namespace {
const core::ResetHook kReset(resetLanguages);
}  // namespace

}  // namespace text
