/*
 * Runs the log against real files in a temporary folder, checking the line format, the level
 * filter, the move of a large log and the error for an impossible folder. The log's state is
 * shared by the whole process, so the fixture restores sink, level and file after each test.
 */
#include "log/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace hostlog {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("av-log-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // A callable that does nothing silences standard error; the empty function in TearDown brings
    // it back.
    setSink([](Level, std::string_view, std::string_view) {});
  }
  void TearDown() override {
    closeFile();
    setSink({});
    setLevel(Level::Info);
    fs::remove_all(dir);
  }
  fs::path dir;
};

TEST_F(LogFileTest, RecordsCarryLevelAndModuleOnOneLineAndSkipWhatIsBelowTheLevel) {
  fs::path file = dir / "logs" / "ambervault.log";
  ASSERT_EQ(openFile(file), "");
  warn("ambervault_lib::storage", "Skipped a: not UTF-8\nsecond line");
  write(Level::Debug, "ambervault_lib::speech", "too fine for Info");
  info("ambervault_lib::speech", "speaking with the system voice eSpeak NG");
  closeFile();
  std::string text = readAll(file);
  EXPECT_NE(text.find(" WARN ambervault_lib::storage] Skipped a: not UTF-8 second line\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" INFO ambervault_lib::speech] speaking with the system voice eSpeak NG\n"), std::string::npos);
  EXPECT_EQ(text.find("too fine"), std::string::npos);
}

TEST_F(LogFileTest, ALargeLogIsMovedAsideAtStart) {
  fs::create_directories(dir);
  fs::path file = dir / "ambervault.log";
  // The temporary stream closes at the end of the statement, so the full size is on disk before
  // openFile looks. One byte over is needed because the limit itself does not trigger the move.
  std::ofstream(file) << std::string(kRotateBytes + 1, 'x');
  ASSERT_EQ(openFile(file), "");
  info("ambervault_lib", "fresh");
  closeFile();
  EXPECT_EQ(fs::file_size(dir / "ambervault.log.old"), kRotateBytes + 1);
  EXPECT_NE(readAll(file).find("fresh"), std::string::npos);
}

TEST_F(LogFileTest, AFolderThatCannotBeMadeIsReported) {
  fs::create_directories(dir);
  // A regular file in the parent's place makes creating the folder fail whatever the user's
  // permissions.
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  EXPECT_NE(openFile(dir / "blocker" / "logs" / "ambervault.log"), "");
}

}  // namespace
}  // namespace hostlog
