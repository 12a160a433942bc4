// The page's fixed texts come from the table, this edition's first, and
// follow a change of language.
#include <gtest/gtest.h>

#include "page/document.h"
#include "page/sim/sim.h"
#include "support/sim_page.h"
#include "text/languages.h"
#include "text/table_loader.h"
#include "ui/page_texts.h"

namespace {

class PageTextsTest : public SimPageTest {};

TEST_F(PageTextsTest, EditionTextsComeFirstThenSharedThenTheKey) {
  EXPECT_EQ(ui::pageText("title"), "The Velmound of Old King Orsolite");  // page.velmound.title
  EXPECT_EQ(ui::pageText("start"), "Start");                             // page.start
  EXPECT_EQ(ui::pageText("noSuchText"), "noSuchText");
}

TEST_F(PageTextsTest, FillsTitleContentAndLabelsAndFollowsTheLanguage) {
  page::Element heading = page::sim::addElement("heading", "h1");
  heading.setAttribute("data-text", "title");
  page::Element start = page::sim::addElement("start", "button");
  start.setAttribute("data-text", "start");
  page::Element transcript = page::sim::addElement("transcript", "section");
  transcript.setAttribute("data-label", "transcriptLabel");

  ui::bindPageTexts();
  EXPECT_EQ(page::documentTitle(), "The Velmound of Old King Orsolite");
  EXPECT_EQ(heading.text(), "The Velmound of Old King Orsolite");
  EXPECT_EQ(start.text(), "Start");
  EXPECT_EQ(transcript.attribute("aria-label"), "Transcript");

  text::addLanguage(text::buildLanguage(
      {{"language", R"({"$language": "Test", "$locale": "xx", "page": {"start": "Go"}})"}}, "en"));
  text::setLanguage("Test");
  EXPECT_EQ(start.text(), "Go");
  EXPECT_EQ(heading.text(), "The Velmound of Old King Orsolite");  // English stays behind it
}

}  // namespace
