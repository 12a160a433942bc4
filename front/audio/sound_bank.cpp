#include "audio/sound_bank.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "core/embedded.h"

namespace audio {
namespace {

using Json = nlohmann::ordered_json;

std::optional<std::string> optionalText(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

Sound readSound(const Json& j) {
  Sound s;
  s.volumeDb = j.value("volume_db", -12.0);
  s.pitch = j.value("pitch", 0.0);
  s.category = j.value("category", std::string("Default"));
  s.loop = j.value("loop", false);
  for (const auto& r : j.value("rpcs", Json::array())) s.rpcs.push_back(r.get<std::string>());
  auto v = j.find("pitchVariation");
  if (v != j.end() && v->is_array() && v->size() == 2) s.pitchVariation = {(*v)[0].get<double>(), (*v)[1].get<double>()};
  for (const auto& w : j.value("waves", Json::array())) s.waves.push_back(w.get<std::string>());
  return s;
}

}  // namespace

SoundBank parseSoundBank(std::string_view bankJson, std::string_view filesJson) {
  SoundBank bank;
  try {
    Json j = Json::parse(bankJson);
    for (const auto& [name, c] : j.at("categories").items())
      bank.categories.set(name, {c.at("volume_db").get<double>(), optionalText(c, "parent"), c.value("backgroundMusic", false)});
    for (const auto& [name, v] : j.at("variables").items())
      bank.variables.set(name, {v.at("min").get<double>(), v.at("max").get<double>(), v.at("default").get<double>(),
                                v.value("global", false)});
    for (const auto& [name, p] : j.at("rpcs").items()) {
      CurvePreset preset;
      preset.variable = optionalText(p, "variable");
      for (const auto& c : p.at("curves")) {
        Curve curve;
        curve.parameter = c.at("parameter").get<std::string>();
        for (const auto& pt : c.at("points")) curve.points.push_back({pt.at(0).get<double>(), pt.at(1).get<double>()});
        preset.curves.push_back(std::move(curve));
      }
      bank.rpcs.set(name, std::move(preset));
    }
    for (const auto& [name, s] : j.at("sounds").items()) bank.sounds.set(name, readSound(s));
    for (const auto& [name, c] : j.at("cues").items()) {
      Cue cue;
      cue.variationType = c.value("variationType", 3);
      for (const auto& s : c.at("sounds")) {
        CueSound cs;
        cs.sound = s.at("sound").get<std::string>();
        if (auto w = s.find("weight"); w != s.end() && w->is_array() && w->size() == 2)
          cs.weight = {(*w)[0].get<int32_t>(), (*w)[1].get<int32_t>()};
        cue.sounds.push_back(std::move(cs));
      }
      bank.cues.set(name, std::move(cue));
    }
    for (const auto& [name, file] : j.at("waves").items()) bank.waves.set(name, file.get<std::string>());
    if (!filesJson.empty()) {
      Json f = Json::parse(filesJson);
      for (const auto& [name, r] : f.items())
        bank.files.set(name, {r.value("sha1", std::string()), r.at("frames").get<int64_t>(), r.at("rate").get<double>()});
    }
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("sound bank: ") + e.what());
  }
  return bank;
}

const SoundBank& soundBank() {
  static const SoundBank bank = [] {
    auto b = embeddedFile("audio/bank.json");
    auto f = embeddedFile("audio/files.json");
    if (!b) throw std::runtime_error("sound bank: audio/bank.json is not embedded");
    return parseSoundBank(*b, f ? *f : std::string_view());
  }();
  return bank;
}

}  // namespace audio
