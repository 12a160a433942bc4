/*
 * Checks the direction of includes by reading source text line by line, without a preprocessor.
 * parseLayers turns the table into a rank for each folder, and checkTree walks the sorted sources,
 * places each file by its path, resolves its quoted includes to files in the tree and compares the
 * two ends. An include that resolves to nothing is passed over, so a report needs a target that
 * exists on disk. Malformed tables throw, while broken rules are collected and returned together.
 */
#include "layers/include_check.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace layers {
namespace {

// Used in the advice of a report; the table itself comes in from the caller.
const char* const kTableFile = "tests/layers/layers.txt";

// Splits at white space after dropping what follows a #. Without a # the search gives npos and
// substr keeps the whole line. A blank or comment line gives no words.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Where a file sits, as far as the direction is concerned.
enum class Kind {
  Front,  // the game's code: down the layers only
  Host,   // the host program: nothing of front/
  Other,  // tests, the host's tests, benchmarks, tools: any layer
};

struct Place {
  Kind kind = Kind::Other;
  std::string folder;  // the folder below front/, for Kind::Front
};

// Expects a path relative to the root. front/page/web/a.cpp gives Front with folder page,
// front/stray.cpp gives Front with an empty folder, and host/storage/tests/a_test.cpp gives Other.
Place placeOf(const fs::path& rel) {
  auto it = rel.begin();
  if (it == rel.end()) return {};
  std::string top = it->string();
  if (top == "front") {
    ++it;
    auto next = it;
    // A file directly in front/ sits in no folder.
    if (it == rel.end() || ++next == rel.end()) return {Kind::Front, ""};
    return {Kind::Front, it->string()};
  }
  if (top == "host") {
    // A folder named tests at any depth lifts the host's rule, since those files may include any
    // layer.
    for (const auto& part : rel)
      if (part == "tests") return {};
    return {Kind::Host, ""};
  }
  return {};
}

bool isSource(const fs::path& p) {
  static const std::set<std::string> kinds{".h", ".hpp", ".cpp", ".cc", ".c"};
  return kinds.count(p.extension().string()) > 0;
}

std::vector<fs::path> sourcesUnder(const fs::path& root) {
  std::vector<fs::path> out;
  for (const char* top : {"front", "host", "tests", "bench", "tools"}) {
    fs::path dir = root / top;
    // A tree need not have all of these folders; iterating over a missing one would throw.
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.is_regular_file() && isSource(entry.path())) out.push_back(entry.path().lexically_relative(root));
  }
  // Directory iteration has no fixed order. Sorting keeps the reports stable and decides which
  // file stands for an unknown folder.
  std::sort(out.begin(), out.end());
  return out;
}

// The file a quoted include names, relative to root: beside the including
// file first, then below each include folder. Nothing when it is not in
// the tree (a system or generated header).
std::optional<fs::path> resolve(const fs::path& root, const fs::path& file, const std::string& name,
                                const std::vector<fs::path>& folders) {
  std::vector<fs::path> candidates{(root / file).parent_path() / name};
  for (const auto& folder : folders) candidates.push_back(root / folder / name);
  for (const auto& c : candidates) {
    if (!fs::is_regular_file(c)) continue;
    // Folds the dots away before the path is judged: ../speech/speech.h seen from front/core
    // becomes front/speech/speech.h, from which placeOf can read the folder.
    fs::path rel = c.lexically_normal().lexically_relative(root);
    // The first candidate that exists decides. If it lies outside the root, the later ones are not
    // tried.
    if (rel.empty() || *rel.begin() == "..") return std::nullopt;
    return rel;
  }
  return std::nullopt;
}

// Why an include from front/<from> of the file rel breaks the direction,
// or nothing when it keeps it.
std::optional<std::string> frontRule(const LayerTable& layers, const std::string& from, const fs::path& target) {
  Place to = placeOf(target);
  if (to.kind != Kind::Front) return "front/ includes nothing outside front/";
  // Comes before the table lookup, so a folder may include itself even when it shares an apart
  // layer.
  if (to.folder == from) return std::nullopt;
  auto a = layers.find(from);
  auto b = layers.find(to.folder);
  // A folder in no layer is reported once, by itself.
  if (a == layers.end() || b == layers.end()) return std::nullopt;
  // A lower rank is nearer the bottom: core at 1 may include page at 0, but not boot at 4.
  if (b->second.rank < a->second.rank) return std::nullopt;
  if (b->second.rank > a->second.rank) return from + " may not include " + to.folder + ", a layer above it";
  if (a->second.together) return std::nullopt;
  return from + " may not include " + to.folder + ": they share a layer whose folders stay apart";
}

}  // namespace

// Two counters run here: number counts all lines, for the messages, and rank moves on only after a
// line that names folders. A blank line between two layers therefore leaves no gap in the ranks.
LayerTable parseLayers(const std::string& text) {
  LayerTable table;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  int rank = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    // Throws, so the code after a call to it runs only for a good line.
    auto fail = [&](const std::string& why) {
      throw std::runtime_error("layers line " + std::to_string(number) + ": " + why);
    };
    bool together = false;
    if (w[0] == "apart:" || w[0] == "together:") {
      together = w[0] == "together:";
      // Takes the keyword off, which leaves just folder names for the count and the loop below.
      w.erase(w.begin());
      if (w.size() < 2) fail("a shared layer names two folders or more");
    } else if (w.size() > 1) {
      fail("folders that share a layer follow \"apart:\" or \"together:\"");
    }
    for (const auto& folder : w) {
      // The colon is refused as well, so a misspelt keyword standing alone on a line is not taken
      // for a folder.
      if (folder.find_first_of("/\\:") != std::string::npos) fail("\"" + folder + "\" is not a folder name");
      // emplace leaves an existing entry alone and returns false, which catches a repeat on the
      // same line as well as on a later one.
      if (!table.emplace(folder, Layer{rank, together}).second) fail("names " + folder + " twice");
    }
    ++rank;
  }
  if (table.empty()) throw std::runtime_error("layers: the table names no layer");
  return table;
}

std::vector<std::string> checkTree(const fs::path& root, const LayerTable& layers) {
  // Anchored at the line's start, so an include behind // does not match; one in angle brackets
  // does not either.
  static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  static const std::regex emscripten(R"re(^\s*#\s*(include\s*<emscripten|.*\b__EMSCRIPTEN__\b))re");
  // The quotes are part of the pattern: the string "MacOS" matches in any case, while the word in
  // a comment does not.
  static const std::regex system(R"re("(macos|ios|windows|linux)")re", std::regex::icase);
  std::vector<std::string> found;
  // Holds the folders already reported, so an unlisted folder gives one report however many files
  // it has.
  std::set<std::string> unknownFolders;
  for (const fs::path& rel : sourcesUnder(root)) {
    const std::string name = rel.generic_string();
    Place place = placeOf(rel);
    if (place.kind == Kind::Front && !layers.count(place.folder)) {
      if (place.folder.empty()) {
        found.push_back(name + ": a file of front/ sits in the folder of its layer");
      } else if (unknownFolders.insert(place.folder).second) {
        found.push_back(name + ": front/" + place.folder + " is in no layer: add it to its layer in " + kTableFile);
      }
    }
    const bool webBackend = name.rfind("front/page/web/", 0) == 0;
    const bool abovePage = place.kind == Kind::Front && place.folder != "page";
    std::vector<fs::path> folders;
    if (place.kind == Kind::Front) folders = {"front"};
    // The host gets front/ as an include folder too, so that core/core.h resolves to a file there
    // and can be reported rather than passed over as unknown.
    if (place.kind == Kind::Host) folders = {"host", "front"};

    std::ifstream in(root / rel);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      const std::string at = name + ":" + std::to_string(number) + ": ";
      if (!webBackend && std::regex_search(line, emscripten))
        found.push_back(at + "names emscripten, which only front/page/web/ does");
      if (abovePage && std::regex_search(line, system))
        found.push_back(at + "names a system, which only front/page/ does (ask page::hostTraits())");
      std::smatch m;
      // Files of kind Other have no include folders and stop here. The two name checks stand above
      // this line so that the emscripten rule still reaches them.
      if (folders.empty() || !std::regex_search(line, m, quoted)) continue;
      auto target = resolve(root, rel, m[1].str(), folders);
      if (!target) continue;
      std::optional<std::string> why;
      if (place.kind == Kind::Host) {
        if (placeOf(*target).kind == Kind::Front) why = "the host includes nothing of front/";
      } else if (layers.count(place.folder)) {
        why = frontRule(layers, place.folder, *target);
      }
      if (why) found.push_back(at + "includes \"" + m[1].str() + "\": " + *why);
    }
  }
  return found;
}

}  // namespace layers
