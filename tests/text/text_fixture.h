#pragma once
// Text tests start and end with English alone; a test that needs keys of
// its own installs them as a small further language and makes it current,
// so English stays behind it as in the game.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "text/languages.h"
#include "text/table_loader.h"

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override { text::resetLanguages(); }
  void TearDown() override { text::resetLanguages(); }

  // A language from one "language" file (meta keys and families).
  static void useLanguage(std::string_view json) {
    text::Language lang = text::buildLanguage({{"language", json}}, "en");
    std::string name = lang.name;
    text::addLanguage(std::move(lang));
    text::setLanguage(name);
  }
};
