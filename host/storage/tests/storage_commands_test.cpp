/*
 * Runs the storage commands by name against a real folder and checks both their replies and the
 * files they leave. Values are mostly written through the commands, while stray files, aliases and
 * leftovers are placed by hand to see what a load makes of them. The rest covers refusals and
 * failures: bad arguments, a write that stops part way, a folder that cannot be made and reads
 * from other apps.
 */
#include "storage/storage_commands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "storage_fixture.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

TEST_F(StorageCommands, KnowsItsFourCommands) {
  for (const char* name : {"storage_load", "storage_write", "storage_remove", "storage_read_other"})
    EXPECT_TRUE(storage::isStorageCommand(name)) << name;
  EXPECT_FALSE(storage::isStorageCommand("storage_list"));
  EXPECT_FALSE(storage::isStorageCommand("speech_speak"));
}

TEST_F(StorageCommands, WritesOneFilePerKeyAndLoadsThemBack) {
  EXPECT_EQ(run("storage_load", json::object()), json::object());  // creates the folder
  EXPECT_TRUE(fs::is_directory(saves));

  EXPECT_EQ(run("storage_write", {{"key", "preferences"}, {"text", "{\"a\":1}"}}), nullptr);
  EXPECT_EQ(run("storage_write", {{"key", ".hidden"}, {"text", "h"}}), nullptr);
  EXPECT_EQ(run("storage_write", {{"key", "\xC3\xA9"}, {"text", "caf\xC3\xA9"}}), nullptr);
  EXPECT_EQ(run("storage_write", {{"key", "preferences"}, {"text", "{\"a\":2}"}}), nullptr);

  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"preferences", "%2Ehidden", "%C3%A9"}));
  EXPECT_EQ(readFile(saves / "preferences"), "{\"a\":2}");
  EXPECT_EQ(run("storage_load", json::object()),
            (json{{"preferences", "{\"a\":2}"}, {".hidden", "h"}, {"\xC3\xA9", "caf\xC3\xA9"}}));

  EXPECT_EQ(run("storage_remove", {{"key", ".hidden"}}), nullptr);
  // Removing a key that has no file is a success, not an error.
  EXPECT_EQ(run("storage_remove", {{"key", "never-written"}}), nullptr);
  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"preferences", "%C3%A9"}));
}

// Places one real value among things a load must pass over: a temporary file, broken escapes,
// names that are not UTF-8, a folder and a link. The link points at a good value and still gives
// no key.
TEST_F(StorageCommands, LoadLeavesOutWhatIsNotAValue) {
  writeFile(saves / "preferences", "kept");
  writeFile(saves / "~preferences", "half a wri");
  writeFile(saves / "a%2", "x");
  writeFile(saves / "a%zz", "x");
  writeFile(saves / "bad-name-\xFF", "x");
  writeFile(saves / "%FF", "x");                 // decodes to bytes that are not UTF-8
  writeFile(saves / "latin1", "caf\xE9");        // content not UTF-8
  writeFile(saves / "folder" / "inner", "x");
  fs::create_symlink(saves / "preferences", saves / "link");
  fs::create_directories(tmp.path() / "elsewhere");

  EXPECT_EQ(run("storage_load", json::object()), (json{{"preferences", "kept"}}));
  // Only the file with a usable name but unreadable content is worth a warning; the others are
  // left out silently.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Skipped latin1: ", 0), 0u) << warnings[0];
}

// A key may be spelled by several file names, but the store writes only one of them. An alias is
// read as long as the key's own file is absent.
TEST_F(StorageCommands, TheStoresOwnFileWinsOverAHandPlacedAlias) {
  writeFile(saves / "%41", "stale");  // decodes to "A", whose own file is "A"
  writeFile(saves / "%62", "alone");  // "b", with no file of its own
  EXPECT_EQ(run("storage_load", json::object()), (json{{"A", "stale"}, {"b", "alone"}}));

  run("storage_write", {{"key", "A"}, {"text", "fresh"}});
  EXPECT_EQ(run("storage_load", json::object())["A"], "fresh");

  run("storage_remove", {{"key", "A"}});
  // The alias "%41" must be gone by now as well, or "A" would come back with the text "stale".
  EXPECT_FALSE(run("storage_load", json::object()).contains("A"));
  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"%62"}));
}

// A leading tilde marks a temporary file, and a lock on it tells a write under way from a
// leftover. Only unlocked plain files are deleted; a folder with such a name stays.
TEST_F(StorageCommands, ALoadDeletesTheLeftoversOfCrashedWritesButNotAWriteUnderWay) {
  writeFile(saves / "AutoSave.sav", "old");
  writeFile(saves / "~AutoSave.sav", "a much longer half-written value from a crash");
  writeFile(saves / "~5f3a9c0e12d4b7a8-3.tmp", "another");
  writeFile(saves / "~folder" / "inner", "not a temporary file");
  // A write in another process holds its temporary file locked.
  writeFile(saves / "~in-progress", "half");
  // flock locks belong to the opened file, not to the process, so this second opening in the same
  // process blocks the load's own attempt just as another process would.
  int held = ::open((saves / "~in-progress").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(run("storage_load", json::object()), (json{{"AutoSave.sav", "old"}}));
  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"AutoSave.sav", "~folder", "~in-progress"}));
  ::close(held);
  // Closing the descriptor dropped the lock, so the same file now counts as a leftover and goes.
  run("storage_load", json::object());
  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"AutoSave.sav", "~folder"}));
}

TEST_F(StorageCommands, HostileKeysStayInsideTheSaveFolder) {
  // The 80 slashes grow to 240 bytes when escaped, still within the 255 a file name may have. The
  // length given with "nul\0x" keeps the bytes after the zero.
  const std::string keys[] = {"..", "../escape", "/etc/passwd", "a/../../b", "\\..\\x", std::string("nul\0x", 5),
                              "~preferences", ".", std::string(80, '/')};
  for (const auto& key : keys) {
    EXPECT_EQ(run("storage_write", {{"key", key}, {"text", "v"}}), nullptr) << key;
  }
  // Looks at both levels above the save folder, where a key taken as a path would have left
  // something.
  EXPECT_EQ(namesIn(tmp.path()), (std::set<std::string>{ctx.appIdentifier}));
  EXPECT_EQ(namesIn(ctx.dataDir), (std::set<std::string>{"saves"}));
  json loaded = run("storage_load", json::object());
  // Equal counts show that no two of these keys ended up in the same file.
  EXPECT_EQ(loaded.size(), std::size(keys));
  for (const auto& key : keys) EXPECT_EQ(loaded.value(key, ""), "v") << key;
  // The key "~preferences" must have its tilde escaped, or the next load would take the value for
  // a leftover and delete it.
  for (const auto& name : namesIn(saves)) EXPECT_NE(name.front(), '~') << name;
}

TEST_F(StorageCommands, RefusesBadKeysAndRecordsWithoutTouchingTheDisk) {
  // The length limit applies to the escaped name: 86 slashes become 258 bytes and are refused,
  // though the key itself is short.
  struct Case {
    const char* command;
    json args;
    std::string error;
  } cases[] = {
      {"storage_write", {{"key", ""}, {"text", "v"}}, "an empty key"},
      {"storage_remove", {{"key", ""}}, "an empty key"},
      {"storage_write", {{"key", std::string(86, '/')}, {"text", "v"}}, "the key is too long for a file name"},
      {"storage_write", {{"key", std::string(300, 'k')}, {"text", "v"}}, "the key is too long for a file name"},
      {"storage_write", {{"key", "k"}}, "storage_write: missing the text `text`"},
      {"storage_write", {{"key", 5}, {"text", "v"}}, "storage_write: `key` must be a text"},
      {"storage_write", {{"key", "k"}, {"text", nullptr}}, "storage_write: `text` must be a text"},
      {"storage_write", json::array({"k", "v"}), "storage_write: the arguments must be a record"},
      {"storage_remove", json::object(), "storage_remove: missing the text `key`"},
      {"storage_read_other", {{"identifier", "com.ambervault.full"}}, "storage_read_other: missing the text `key`"},
      {"storage_load", "x", "storage_load: the arguments must be a record"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.command, c.args), c.error) << c.command << " " << c.args.dump();
  // The arguments are checked before anything is created, so not even the data folder exists after
  // all these calls.
  EXPECT_FALSE(fs::exists(ctx.dataDir));

  // Text that is not UTF-8 could never be loaded again, so it is refused;
  // such strings cannot come through JSON, but the record may be built by
  // other means.
  json badKey = json::object();
  // C0 AF is an overlong form of the slash, which UTF-8 forbids.
  badKey["key"] = std::string("k\xC0\xAF");
  badKey["text"] = "v";
  EXPECT_EQ(errorOf("storage_write", badKey), "the key is not valid UTF-8");
  json badText = json::object();
  badText["key"] = "k";
  badText["text"] = std::string("\xED\xA0\x80");  // a lone surrogate
  EXPECT_EQ(errorOf("storage_write", badText), "the text is not valid UTF-8");
  EXPECT_FALSE(fs::exists(saves / "k"));
}

TEST_F(StorageCommands, AFailedWriteKeepsTheOldFile) {
  run("storage_write", {{"key", "AmbervaultSave.sav"}, {"text", "the old save"}});
  // A file-size limit stands in for a full disk: the write fails part way.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // The default action of SIGXFSZ ends the process; ignored, it lets the write fail with an error
  // the command can report.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered, so the old one can be put back without special rights.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error = errorOf("storage_write", {{"key", "AmbervaultSave.sav"}, {"text", std::string(100000, 'x')}});
  // The limit holds for the whole process, so it is lifted before the checks, ahead of any other
  // file the test program may write.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(error.rfind("AmbervaultSave.sav: ", 0), 0u) << error;
  // The old text is whole because the new one goes to a temporary file first, which must also be
  // gone after the failure.
  EXPECT_EQ(readFile(saves / "AmbervaultSave.sav"), "the old save");
  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"AmbervaultSave.sav"}));
}

TEST_F(StorageCommands, AFolderThatCannotBeMadeIsReported) {
  writeFile(ctx.dataDir, "a file where the data folder should be");
  std::string loadError = errorOf("storage_load", json::object());
  // A failed load names the folder and then gives a reason, while a failed write gives the reason
  // without the path.
  EXPECT_EQ(loadError.rfind(saves.string() + ": ", 0), 0u) << loadError;
  EXPECT_GT(loadError.size(), saves.string().size() + 2);
  std::string writeError = errorOf("storage_write", {{"key", "k"}, {"text", "v"}});
  EXPECT_FALSE(writeError.empty());
  EXPECT_EQ(writeError.find(saves.string()), std::string::npos) << "the system's text alone: " << writeError;

  // An empty data folder path means there is none, and each command must say so rather than use a
  // relative path.
  ctx.dataDir.clear();
  for (const char* command : {"storage_load", "storage_write", "storage_remove"})
    EXPECT_EQ(errorOf(command, {{"key", "k"}, {"text", "v"}}), "there is no per-user data folder for the saves");
}

TEST_F(StorageCommands, ReadsOtherAppsOfOursOnly) {
  writeFile(tmp.path() / "com.ambervault.full" / "saves" / "VelmoundCardsOffered.dat", "[1,2]");
  writeFile(tmp.path() / "com.other.thing" / "saves" / "k", "secret");
  auto readOther = [&](const std::string& id, const std::string& key) {
    return run("storage_read_other", {{"identifier", id}, {"key", key}});
  };
  EXPECT_EQ(readOther("com.ambervault.full", "VelmoundCardsOffered.dat"), "[1,2]");
  // A missing value and a missing app both give null, not an error.
  EXPECT_EQ(readOther("com.ambervault.full", "missing"), nullptr);
  EXPECT_EQ(readOther("com.ambervault.nothing-here", "k"), nullptr);

  // Beyond the shared prefix an identifier needs a last part, here refused when it is empty or
  // holds a dot, a capital, a space or a slash. The first entry has a real file behind it, so its
  // refusal rests on the name alone.
  const std::string refused[] = {"com.other.thing", "com.ambervault.", "com.ambervault", "com.ambervault..",
                               "com.ambervault.Full", "com.ambervault.full/../../x", "com.ambervault.a b",
                               "com.ambervault.x/y", "/tmp"};
  for (const auto& id : refused) {
    EXPECT_EQ(errorOf("storage_read_other", {{"identifier", id}, {"key", "k"}}), "not one of our apps: " + id) << id;
  }
  // Control characters are not repeated into the message.
  EXPECT_EQ(errorOf("storage_read_other", {{"identifier", std::string("com.ambervault.x\0y\n", 19)}, {"key", "k"}}),
            "not one of our apps: com.ambervault.x\xEF\xBF\xBDy\xEF\xBF\xBD");
  // The key is checked as for a write, even though the app is one that may be read.
  EXPECT_EQ(errorOf("storage_read_other", {{"identifier", "com.ambervault.full"}, {"key", ""}}), "an empty key");
}

}  // namespace
