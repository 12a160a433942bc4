// Every text the menus and dialogs ask for is in the string table (a
// missing key would be spoken as the key itself), and the dialogs family
// holds no text they never ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "text/text.h"
#include "text/text_fixture.h"

namespace {

using MenuTextsTest = TextTest;

// Reads the files directly in front/menus, since directory_iterator does not go into subfolders,
// and gathers the quoted keys that begin with dialogs, game or explore. The inner capture drops
// the quotes, and the set merges a key named twice. A key joined from pieces at run time is not
// found this way.
std::set<std::string> keysNamedInMenus() {
  std::set<std::string> keys;
  const std::regex quoted(R"re("((dialogs|game|explore)\.[A-Za-z.]+)")re");
  for (const auto& entry : std::filesystem::directory_iterator(std::string(AV_SOURCE_DIR) + "/front/menus")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), quoted), end; it != end; ++it) keys.insert((*it)[1]);
  }
  return keys;
}

// Walks the table depth first, joining member names with dots, so dialogs, then nameEntry, then
// added gives dialogs.nameEntry.added. Whatever is not a family ends the walk, so a plural counts
// as one key and its forms are not listed.
void collect(const text::Node& node, const std::string& path, std::set<std::string>& out) {
  if (node.kind() != text::NodeKind::Family) {
    out.insert(path);
    return;
  }
  for (size_t i = 0; i < node.size(); ++i) collect(node.memberAt(i), path + "." + std::string(node.keyAt(i)), out);
}

TEST_F(MenuTextsTest, EveryKeyTheMenusNameIsATextAndTheDialogsFamilyHasNoOthers) {
  std::set<std::string> named = keysNamedInMenus();
  // Without this floor, a scan that matched nothing would let the loop below pass unrun.
  ASSERT_GE(named.size(), 36u);
  for (const auto& key : named) {
    const text::Node* node = text::textNode(key);
    ASSERT_NE(node, nullptr) << key;
    // A counted line is a plural record: still one line to speak.
    EXPECT_TRUE(node->kind() == text::NodeKind::Text || node->kind() == text::NodeKind::Plural) << key;
  }
  std::set<std::string> family;
  collect(*text::textNode("dialogs"), "dialogs", family);
  // An exact count: adding or removing a dialogs text means changing this number too.
  EXPECT_EQ(family.size(), 33u);
  for (const auto& key : family) EXPECT_TRUE(named.count(key)) << key << " is never asked for";
}

TEST_F(MenuTextsTest, PlaceholdersAreFilled) {
  const std::pair<const char*, text::Params> filled[] = {
      {"explore.shop.leave", {{"shop", "the smithy"}}},
      {"dialogs.nameEntry.added", {{"letter", "a"}, {"name", "Ma"}}},
      {"dialogs.nameEntry.deleted", {{"letter", "a"}, {"name", "M"}}},
      {"dialogs.nameEntry.deletedAll", {{"letter", "M"}}},
      {"dialogs.nameEntry.full", {{"name", "Mary"}}},
      {"dialogs.nameEntry.readBack", {{"name", "Mo"}, {"letters", "M, o"}}},
      {"dialogs.nameEntry.backToList", {{"choice", "Ann"}}},
      {"dialogs.nameEntry.spellingTitle", {{"name", "Mo"}}},
      {"dialogs.numberEntry.all", {{"number", 30}}},
  };
  for (const auto& [key, params] : filled) {
    std::string line = text::text(key, params);
    EXPECT_EQ(line.find('{'), std::string::npos) << key << ": " << line;
  }
  // A line that lost its placeholder would also have no brace, so the number itself is looked for.
  EXPECT_NE(text::text("dialogs.numberEntry.all", {{"number", 30}}).find("30"), std::string::npos);
}

}  // namespace
