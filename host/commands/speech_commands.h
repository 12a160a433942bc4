#pragma once
// The six speech commands: each reads its argument record, sends one
// request to the speech thread and waits for the answer on its own thread.
#include "commands/router.h"
#include "speech/requests.h"

namespace commands {

// speech outlives the router.
void addSpeechCommands(Router& router, const speech::Speech& speech);

// The argument records, read as the commands read them (throw ArgumentError).
speech::SpeechMode readSpeechMode(const nlohmann::json& args);
speech::Voicing readVoicing(const nlohmann::json& args);

}  // namespace commands
