/*
 * Exposes the speech client to the page as router commands. Each entry splits in two: an outer
 * function that checks the arguments on the calling thread, and the job it returns, which calls
 * the client and shapes the result as JSON. The entries are marked blocking with an empty runner,
 * so the router's default runner takes them. They share one Speech handle through a pointer.
 */
#include "commands/speech_commands.h"

#include "speech/client.h"

namespace commands {
namespace {

// Keeps the key in the answer with a null value when there is no name, so the page can read it
// without testing for its presence.
nlohmann::json nameOrNull(const std::optional<std::string>& name) {
  return name ? nlohmann::json(*name) : nlohmann::json(nullptr);
}

}  // namespace

speech::SpeechMode readSpeechMode(const nlohmann::json& args) {
  std::string name = requireString(args, "mode");
  auto mode = speech::speechModeFromName(name);
  // An unrecognised name is thrown as an ArgumentError, so the router refuses the call before any
  // speech work starts.
  if (!mode) throw ArgumentError("unknown variant `" + name + "`, expected `synth` or `screenreader`");
  return *mode;
}

speech::Voicing readVoicing(const nlohmann::json& args) {
  requireObject(args);
  auto it = args.find("voicing");
  if (it == args.end()) throw ArgumentError("missing required key voicing");
  // Checked here so that the message names voicing itself; the helpers below would complain about
  // the argument record instead.
  if (!it->is_object()) throw ArgumentError("key voicing is not an object");
  speech::Voicing v;
  // Fields are read in turn and the first bad one ends the call: {"rate": 1, "pitch": 1} is
  // refused with "missing required key volume". A missing or null voiceName is accepted and leaves
  // the name empty.
  v.rate = requireNumber(*it, "rate");
  v.pitch = requireNumber(*it, "pitch");
  v.volume = requireNumber(*it, "volume");
  v.voiceName = optionalString(*it, "voiceName");
  return v;
}

void addSpeechCommands(Router& router, const speech::Speech& speech) {
  // The jobs keep this pointer and run on other threads, so the handle must outlive the router and
  // any call still in progress.
  const speech::Speech* s = &speech;
  router.add("speech_speak", {[s](const nlohmann::json& args) -> Job {
                                std::string text = requireString(args, "text");
                                speech::SpeechMode mode = readSpeechMode(args);
                                speech::Voicing voicing = readVoicing(args);
                                // Text, mode and voicing are captured by value because the
                                // argument record may be gone when the job runs.
                                return [s, text, mode, voicing] {
                                  speech::SpeakOutcome o = speech::speak(*s, text, mode, voicing);
                                  return nlohmann::json{{"backend", nameOrNull(o.backend)},
                                                        {"screenReader", o.screenReader},
                                                        {"tracked", o.tracked}};
                                };
                              },
                              {}, true, {}});
  router.add("speech_is_speaking", {[s](const nlohmann::json& args) -> Job {
                                      // The command takes no keys, yet the record must still be an
                                      // object: null or an array is refused.
                                      requireObject(args);
                                      return [s] { return nlohmann::json(speech::isSpeaking(*s)); };
                                    },
                                    {}, true, {}});
  router.add("speech_stop", {[s](const nlohmann::json& args) -> Job {
                               requireObject(args);
                               return [s] {
                                 speech::stop(*s);
                                 // There is no result to report, so success is answered with null.
                                 return nlohmann::json(nullptr);
                               };
                             },
                             {}, true, {}});
  router.add("speech_info", {[s](const nlohmann::json& args) -> Job {
                               // Answers for the mode asked about, so the mode is required here
                               // just as it is for speaking.
                               speech::SpeechMode mode = readSpeechMode(args);
                               return [s, mode] {
                                 speech::SpeechInfo i = speech::info(*s, mode);
                                 return nlohmann::json{{"backend", nameOrNull(i.backend)},
                                                       {"screenReader", i.screenReader}};
                               };
                             },
                             {}, true, {}});
  router.add("speech_voices", {[s](const nlohmann::json& args) -> Job {
                                 requireObject(args);
                                 return [s] {
                                   // Starts as an explicit array so that having no voices gives []
                                   // and not null, which a default-constructed value would be.
                                   nlohmann::json list = nlohmann::json::array();
                                   for (const auto& v : speech::voices(*s))
                                     list.push_back({{"name", v.name}, {"lang", v.lang}});
                                   return list;
                                 };
                               },
                               {}, true, {}});
  router.add("speech_screen_reader_running", {[s](const nlohmann::json& args) -> Job {
                                                requireObject(args);
                                                return [s] { return nlohmann::json(speech::screenReaderRunning(*s)); };
                                              },
                                              {}, true, {}});
}

}  // namespace commands
