// The page's fixed texts come from the table, this edition's first, and
// follow a change of language.
#include <gtest/gtest.h>

#include "page/document.h"
#include "page/sim/sim.h"
#include "saves/edition.h"
#include "text/text.h"
#include "support/sim_page.h"
#include "text/languages.h"
#include "text/table_loader.h"
#include "ui/page_texts.h"

namespace {

class PageTextsTest : public SimPageTest {};

TEST_F(PageTextsTest, EditionTextsComeFirstThenSharedThenTheKey) {
  EXPECT_EQ(ui::pageText("title"), saves::EDITION_TITLE);          // page.<edition>.title
  EXPECT_EQ(ui::pageText("transcriptLabel"), "Transcript");        // page.transcriptLabel
  // A key found in neither place comes back as itself, so a missing text shows up on the page by
  // name.
  EXPECT_EQ(ui::pageText("noSuchText"), "noSuchText");
}

TEST_F(PageTextsTest, EachEditionHasItsOwnFivePageTexts) {
  // Both editions are looked up by their full path, so a text missing from either is caught
  // whichever edition this build is.
  for (const char* edition : {"velmound", "full"})
    for (const char* key : {"title", "intro", "start", "dialogLabel", "gameLabel"})
      EXPECT_TRUE(text::tryText(std::string("page.") + edition, key)) << edition << "." << key;
  EXPECT_EQ(text::text("page.full.title"), saves::kFullTitle);
  EXPECT_EQ(text::text("page.velmound.title"), saves::kVelmoundTitle);
}

TEST_F(PageTextsTest, FillsTitleContentAndLabelsAndFollowsTheLanguage) {
  page::Element heading = page::sim::addElement("heading", "h1");
  // data-text names the key for an element's content, while data-label, used below, names the key
  // for its aria-label.
  heading.setAttribute("data-text", "title");
  page::Element start = page::sim::addElement("start", "button");
  start.setAttribute("data-text", "start");
  page::Element transcript = page::sim::addElement("transcript", "section");
  transcript.setAttribute("data-label", "transcriptLabel");

  // One call fills the page at once and also keeps it following the language: the later switch
  // updates the button without a second call.
  ui::bindPageTexts();
  EXPECT_EQ(page::documentTitle(), saves::EDITION_TITLE);
  EXPECT_EQ(heading.text(), saves::EDITION_TITLE);
  EXPECT_EQ(start.text(), "Start");
  EXPECT_EQ(transcript.attribute("aria-label"), "Transcript");

  // The word is given under both editions, so the check holds in either build. The title is left
  // out on purpose to test the fallback.
  text::addLanguage(text::buildLanguage(
      {{"language", R"({"$language": "Test", "$locale": "xx", "page": {"velmound": {"start": "Go"}, "full": {"start": "Go"}}})"}}, "en"));
  text::setLanguage("Test");
  EXPECT_EQ(start.text(), "Go");
  EXPECT_EQ(heading.text(), saves::EDITION_TITLE);  // English stays behind it
}

}  // namespace
