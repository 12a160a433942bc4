/*
 * Finds the page's texts, the edition's own before the shared ones, and writes them into the
 * document at the start and after each change of language.
 */
#include "ui/page_texts.h"

#include "page/document.h"
#include "saves/edition.h"
#include "text/languages.h"
#include "text/text.h"

namespace ui {
namespace {

void fillPageTexts() {
  page::setDocumentTitle(pageText("title"));
  // The key stays in its attribute, so a later fill can look it up again.
  for (page::Element e : page::elementsWithAttribute("data-text"))
    e.setText(pageText(e.attribute("data-text").value_or("")));
  for (page::Element e : page::elementsWithAttribute("data-label"))
    e.setAttribute("aria-label", pageText(e.attribute("data-label").value_or("")));
}

}  // namespace

std::string pageText(std::string_view key) {
  if (auto own = text::tryText("page." + std::string(saves::EDITION), key)) return *own;
  if (auto shared = text::tryText("page", key)) return *shared;
  return std::string(key);
}

void bindPageTexts() {
  fillPageTexts();
  text::onLanguageChange(fillPageTexts);
}

}  // namespace ui
