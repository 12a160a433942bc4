// Names in the save folder that are not the store's own: every key a load
// gives can be written and removed again, and one that could not is left
// out with a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "storage_fixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class SaveFolderNames : public StorageCommands {};

std::string repeat(const std::string& part, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += part;
  return out;
}

TEST_F(SaveFolderNames, EveryKeyALoadGivesCanBeWrittenAndRemoved) {
  const std::string e = "\xC3\xA9";  // é
  struct File {
    std::string name, text;
  } files[] = {
      {std::string(255, 'k'), "a key as long as a file name may be"},
      {repeat("%6B", 85), "a 255-byte alias of a short key"},
      {repeat(e, 127), "raw, 254 bytes; its own name would be 762"},
      {"%41", "an alias of A, whose own name is a folder"},
      // Only aliases of é: the first in byte order wins.
      {"%c3%a9", "lower"},
      {"%C3%a9", "mixed"},
      {e, "raw"},
  };
  for (const auto& f : files) writeFile(saves / f.name, f.text);
  fs::create_directories(saves / "A");

  json loaded = run("storage_load", json::object());
  EXPECT_EQ(loaded, (json{{std::string(255, 'k'), "a key as long as a file name may be"},
                          {std::string(85, 'k'), "a 255-byte alias of a short key"},
                          {e, "mixed"}}));
  EXPECT_EQ(std::set<std::string>(warnings.begin(), warnings.end()),
            (std::set<std::string>{"Skipped A: a folder stands at its own file name A",
                                   "Skipped " + repeat(e, 127) + ": its own file name would be longer than 255 bytes"}));

  for (auto& [key, text] : loaded.items()) {
    EXPECT_EQ(errorOf("storage_write", {{"key", key}, {"text", "new"}}), "(no error)") << key;
    EXPECT_EQ(run("storage_load", json::object()).value(key, ""), "new") << key;
    EXPECT_EQ(errorOf("storage_remove", {{"key", key}}), "(no error)") << key;
    EXPECT_FALSE(run("storage_load", json::object()).contains(key)) << key << " came back";
  }
  // What was left out is left alone.
  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"A", "%41", repeat(e, 127)}));
}

TEST_F(SaveFolderNames, TheWinningAliasDoesNotDependOnTheOrderTheFolderListsThem) {
  // Folders list names in an order of their own, often that of their making:
  // the same aliases made in opposite orders.
  const std::string names[] = {"%c3%a9", "%C3%a9", "\xC3\xA9", "%c3%A9"};
  for (bool reversed : {false, true}) {
    TempFolder other;
    ctx.dataDir = other.path() / ctx.appIdentifier;
    for (int i = 0; i < 4; ++i) {
      const std::string& name = names[reversed ? 3 - i : i];
      writeFile(ctx.dataDir / "saves" / name, name);
    }
    EXPECT_EQ(run("storage_load", json::object()), (json{{"\xC3\xA9", "%C3%a9"}})) << (reversed ? "reversed" : "in order");
  }
}

}  // namespace
