/*
 * Fixes the order in which the service tries backends, front to back, until one is usable. Ids for
 * which the library creates nothing are skipped, so on Linux eSpeak NG is tried before Speech
 * Dispatcher.
 */
#include "speech/library.h"

namespace speech {

const std::vector<BackendId>& screenReaderPriority() {
  static const std::vector<BackendId> list = {
      BackendId::NVDA,        BackendId::JAWS,        BackendId::ZDSR,
      BackendId::PCTalker,    BackendId::ZoomText,    BackendId::OtherPlatformReaderA,
      BackendId::OtherPlatformReaderB, BackendId::BoyPCReader, BackendId::SenseReader,
      BackendId::OtherPlatformReaderC, BackendId::Orca, BackendId::UIA};
  return list;
}

const std::vector<BackendId>& systemVoicePriority() {
  static const std::vector<BackendId> list = {BackendId::SAPI, BackendId::OneCore, BackendId::ESpeakNG,
                                              BackendId::SpeechDispatcher, BackendId::Spiel};
  return list;
}

}  // namespace speech
