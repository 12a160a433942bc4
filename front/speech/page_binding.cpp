#include "speech/page_binding.h"

#include "page/document.h"
#include "page/host.h"
#include "page/host_traits.h"
#include "page/speech.h"
#include "page/testing.h"
#include "speech/native_connect.h"
#include "speech/speech_manager.h"

namespace speech {

void updateSpeechStatus() {
  auto status = page::getElementById("status");
  if (!status) return;
  SpeechManager& m = speechManager();
  status->setText(m.status());
  status->toggleClass("warn", m.statusWarns());
}

void bindSpeechToPage() {
  SpeechManager& m = speechManager();
  auto live = page::getElementById("live");
  auto transcript = page::getElementById("transcript");
  if (live && transcript) m.attach(*live, *transcript);
  m.onStatus(updateSpeechStatus);
  page::addVoicesChangedListener(updateSpeechStatus);
  updateSpeechStatus();
}

namespace {

core::Task<void> connectThenSay(std::string firstLine) {
  NativeConnectHooks hooks;
  hooks.desktop = page::hostTraits().desktop;
  auto native = co_await connectNativeSpeech(speechManager(), hooks);
  speechManager().useBackend(native);
  speechManager().speak(firstLine);
}

}  // namespace

void startPageSpeech(std::string firstLine) {
  bindSpeechToPage();
  if (page::hasHost()) {
    core::detach(connectThenSay(std::move(firstLine)));
  } else {
    speechManager().speak(firstLine);
  }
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
