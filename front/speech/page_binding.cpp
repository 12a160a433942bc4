/*
 * Connects the page's elements and the test actions to the manager that speechManager() returns,
 * looking elements up anew on each call.
 */
#include "speech/page_binding.h"

#include "page/document.h"
#include "page/testing.h"
#include "speech/speech_manager.h"

namespace speech {

void updateSpeechStatus() {
  auto status = page::getElementById("status");
  // Returns before the manager is fetched, so a page without a status line leaves it untouched.
  if (!status) return;
  SpeechManager& m = speechManager();
  status->setText(m.status());
  status->toggleClass("warn", m.statusWarns());
}

void attachSpeechToPage() {
  auto live = page::getElementById("live");
  auto transcript = page::getElementById("transcript");
  // With only one of the two elements present, nothing is attached.
  if (live && transcript) speechManager().attach(*live, *transcript);
}

void exposeSpeechForTesting() {
  page::setTestingAction("speak", [](const std::string& line) { speechManager().speak(line); });
  page::setTestingAction("speakInterrupt", [](const std::string& line) {
    SpeakOptions options;
    options.interrupt = true;
    speechManager().speak(line, options);
  });
  page::setTestingAction("cancel", [](const std::string&) { speechManager().cancel(); });
}

}  // namespace speech
