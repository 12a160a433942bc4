#pragma once
// Lets the page tests open each question and a long list modal (only with
// ?testing=1), until the game opens them itself: "askText" (a JSON record
// of the options: prompt, numeric, maxLength), "askYesNo" (the prompt) and
// "askOneChar" ("yesNo" or "maleFemale") publish their answer as the text
// "dialogAnswer" once the dialog closes; "timeListModal" (a row count)
// opens a list modal of that many rows, times drawing it, closes it and
// publishes "listModalTiming".
namespace menus {

void exposeToPageTests();

}  // namespace menus
