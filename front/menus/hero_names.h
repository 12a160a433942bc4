#pragma once
// The questions that name a hero, shared by creating and renaming one.
#include <string>

#include "menus/dialog_types.h"

namespace menus {

// The name question with its prompt; an empty answer is generated as a
// first or a family name.
TextEntryOptions nameQuestion(const char* prompt, bool family);
// Player text as a name: trimmed and cut to the entry's length.
std::string cleanName(std::string s);

}  // namespace menus
