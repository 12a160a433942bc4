// Prints every text of the shipped table, filled, and a battery of
// placeholder, plural, ordinal, article, list and word-slot results. The
// native build and the page build must print exactly the same text.
#include <cstdio>
#include <functional>
#include <string>

#include "core/random.h"
#include "text/phrasing.h"
#include "text/text.h"
#include "text/word_slots.h"

namespace {

std::string out;
void line(const std::string& a, const std::string& b) { out += a + " => [" + b + "]\n"; }

// Walks the table in order and prints each text with every placeholder's
// parameter set to a sample value.
void walk(const text::Node& n, const std::string& path) {
  if (n.kind() == text::NodeKind::List) {
    std::string joined = text::joinList(n.items());
    line(path, joined);
    return;
  }
  if (n.kind() != text::NodeKind::Family) {
    const text::Params params{{"name", "Ann"}, {"count", 2}, {"item", "orc"}, {"floor", 22}, {"number", "two"},
                              {"race", "elf"}, {"total", 5}, {"read", 3}, {"ranks", 2}, {"skill", "Archery"}};
    line(path, text::text(path, params));
    return;
  }
  for (size_t i = 0; i < n.size(); ++i) walk(n.memberAt(i), path.empty() ? n.keyAt(i) : path + "." + n.keyAt(i));
}

}  // namespace

int main() {
  walk(text::english().table, "");
  const double numbers[] = {0, 1, 2, 3, 11, 12, 13, 21, 22, 101, 111, 112, 1.5, -3, 0.1 + 0.2, 1e21, 123456789.125};
  for (double n : numbers) {
    line("ordinal", text::fillPlaceholders("{n:ordinal}", {{"n", n}}));
    line("count", text::fillPlaceholders("{x:plural}", {{"x", "boss"}, {"count", n}}));
  }
  const char* words[] = {"", "orc", "Goblin", "unicorn", "hour", "3 arrows", "Boots", "Dire Wolf ", "é"};
  for (const char* w : words) line(w, text::fillPlaceholders("{w:a} / {w:plural} / {w:a:plural}", {{"w", w}}));
  line("list", text::joinList({"a", "b", "c"}));
  const char* tmpl = " |&ProtectionPT| a |&Undesirable| from the |&EvilAdjective| |&Royalty|'s guards.";
  for (double seed : {1.0, 2.0, 20261231.0}) {
    // One draw per full expression: the two compilers order operands differently.
    line("slots", core::withSeed(seed, [&] {
      std::string first = text::expandWordSlots(tmpl);
      return first + text::expandWordSlots(tmpl);
    }));
  }
  std::fputs(out.c_str(), stdout);
  return 0;
}
