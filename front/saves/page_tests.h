#pragma once
// Lets the page tests (only with ?testing=1) hear the load list's words in
// a real browser. The action "saveLabels" takes a JSON list of ages in
// seconds and sets the text "saveLabelsResult" to a JSON list: the relative time
// of a save of each age, then the label of a campaign autosave written to
// the store and listed back, then a random UUID.
namespace saves {

void exposeToPageTests();

}  // namespace saves
