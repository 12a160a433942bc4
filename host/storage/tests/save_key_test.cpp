/*
 * Checks the mapping between save keys and file names in both directions, first on chosen keys and
 * names, then on random bytes. Encoding must give a name that decodes to the same key, while
 * decoding also takes names the encoder would not produce, such as lower-case escapes.
 */
#include "storage/save_key.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

TEST(SaveKey, EncodesEachUnsafeByte) {
  struct Case {
    std::string key, name;
  } cases[] = {
      {"preferences", "preferences"},
      {".hidden", "%2Ehidden"},
      {"a.b", "a.b"},
      {"\xC3\xA9", "%C3%A9"},  // é
      {"a b", "a%20b"},
      {"a/b", "a%2Fb"},
      {"..", "%2E."},
      {"~draft", "%7Edraft"},
      {"a\\b", "a%5Cb"},
      {std::string("a\0b", 3), "a%00b"},
      {"50%", "50%25"},
      {"key:VelmoundGuid", "key%3AVelmoundGuid"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(storage::encodeSaveKey(c.key), c.name) << c.key;
    EXPECT_EQ(storage::decodeSaveName(c.name), c.key) << c.name;
  }
}

TEST(SaveKey, RefusesTheEmptyKey) {
  try {
    (void)storage::encodeSaveKey("");
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "an empty key");
  }
}

TEST(SaveKey, DecodesEitherCaseAndRejectsBrokenEscapes) {
  EXPECT_EQ(storage::decodeSaveName("%c3%a9"), "\xC3\xA9");
  EXPECT_EQ(storage::decodeSaveName("%41"), "A");
  // An escape needs two hex digits; a name with a broken one gives no key at all, rather than a
  // key with the percent sign kept.
  for (const char* name : {"a%2", "a%zz", "%", "a%", "%g0", "%0"})
    EXPECT_EQ(storage::decodeSaveName(name), std::nullopt) << name;
}

TEST(SaveKey, AnyKeyBecomesOnePlainFileNameAndBack) {
  // The fixed seed gives the same keys on each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (int i = 0; i < 2000; ++i) {
    // One to twelve bytes, never none, because the empty key is refused.
    std::string key(1 + random() % 12, '\0');
    for (auto& c : key) c = static_cast<char>(random() % 256);
    std::string name = storage::encodeSaveKey(key);
    // A leading dot could form "." or "..", and a leading tilde marks temporary files, which a
    // load deletes.
    EXPECT_NE(name.front(), '.');
    EXPECT_NE(name.front(), '~');
    for (char c : name) {
      bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                   c == '.' || c == '%';
      ASSERT_TRUE(plain) << name;
    }
    ASSERT_EQ(storage::decodeSaveName(name), key) << name;
  }
}

}  // namespace
