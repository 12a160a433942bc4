#pragma once
// How the dialogs speak. Their feedback (options, typed characters, the
// caret) keeps out of the history, so that it holds the game's own lines;
// the question itself is a line of the game.
#include <string>
#include <string_view>

namespace menus {

void sayDialogLine(const std::string& line, bool interrupt);
// The question, interrupting, kept in the history.
void sayDialogPrompt(const std::string& prompt);
// The spoken name of one typed character: a space by its name.
std::string characterName(std::string_view character);

}  // namespace menus
