// The save folder's bounds in all: a write that would take the folder past
// its bytes or its count of values is refused and changes nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "storage_fixture.h"

using nlohmann::json;

namespace {

class SaveFolderBounds : public StorageCommands {
 protected:
  void SetUp() override {
    StorageCommands::SetUp();
    ctx.bounds = {10, 3};  // ten bytes, three values
  }
};

TEST_F(SaveFolderBounds, AWriteThatWouldPassThemIsRefusedAndChangesNothing) {
  const std::string tooMany = "the save folder would hold more than 3 values";
  const std::string tooBig = "the save folder would pass its limit of 10 bytes in all";
  struct Step {
    const char* key;
    std::string text;
    std::string error;  // empty: written
  } steps[] = {
      {"a", "12345", ""},      // 5 bytes
      {"b", "123", ""},        // 8
      {"c", "123", tooBig},    // would be 11
      {"a", "1", ""},          // a shrinks: 4
      {"c", "123456", ""},     // exactly 10, three values
      {"d", "", tooMany},      // a fourth value, even an empty one
      {"b", "1234", tooBig},   // b grows past 10
      {"b", "", ""},           // 7
      {"a", "1234", ""},       // a grows within: 10
  };
  json expected = json::object();
  for (const auto& step : steps) {
    std::string what = std::string(step.key) + "=" + step.text;
    EXPECT_EQ(errorOf("storage_write", {{"key", step.key}, {"text", step.text}}),
              step.error.empty() ? "(no error)" : step.error)
        << what;
    if (step.error.empty()) expected[step.key] = step.text;
    EXPECT_EQ(run("storage_load", json::object()), expected) << "after " << what;
  }
  EXPECT_EQ(namesIn(saves), (std::set<std::string>{"a", "b", "c"})) << "no temporary file is left";

  // A removal always goes through and frees its room.
  run("storage_remove", {{"key", "c"}});
  EXPECT_EQ(errorOf("storage_write", {{"key", "d"}, {"text", "123456"}}), "(no error)");
}

TEST_F(SaveFolderBounds, AFolderPastThemByHandTakesOnlyWritesThatDoNotGrowIt) {
  writeFile(saves / "big", std::string(20, 'x'));
  writeFile(saves / "%62ig", "a shadowed alias is not read, so it does not count");
  EXPECT_EQ(errorOf("storage_write", {{"key", "big"}, {"text", std::string(21, 'x')}}),
            "the save folder would pass its limit of 10 bytes in all");
  EXPECT_EQ(errorOf("storage_write", {{"key", "big"}, {"text", std::string(15, 'x')}}), "(no error)");
  EXPECT_EQ(errorOf("storage_write", {{"key", "big"}, {"text", "small"}}), "(no error)");
  EXPECT_EQ(run("storage_load", json::object()), (json{{"big", "small"}}));
}

}  // namespace
