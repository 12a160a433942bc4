#pragma once
// The page's own texts: the document title, the content of every element
// with a data-text key and the accessible label of every element with a
// data-label key. The texts of the edition this program is built as come
// first, then the shared ones.
#include <string>
#include <string_view>

namespace ui {

// The page text of key: "page.<edition>.<key>", else "page.<key>", else key.
std::string pageText(std::string_view key);

// Fills the page texts now and again after every change of language. The
// boot calls it once, when the module loads.
void bindPageTexts();

}  // namespace ui
