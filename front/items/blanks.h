#pragma once
// Tidying composed texts: names and sentences are built from spaced words,
// so runs of blanks collapse to one and the ends are trimmed.
#include <string>

namespace items {

std::string trimBlanks(const std::string& s);
// Every run of blanks as one blank, the ends trimmed.
std::string collapseBlanks(const std::string& s);

}  // namespace items
