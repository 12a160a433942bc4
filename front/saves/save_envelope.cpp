/*
 * Builds, classifies and reads the value held in a save slot. Reads of the summary or of the newer
 * check pass through envelopeOf, which judges the format first and the shape of the parts after
 * it. The packed graph is copied out as text and not unpacked here, so a damaged graph still
 * counts as an Envelope until something unpacks it.
 */
#include "saves/save_envelope.h"

#include <cmath>
#include <limits>

#include "saves/json_store.h"

namespace saves {
namespace {

using Json = nlohmann::ordered_json;

// The all-blank case returns early because substr would throw for a start of npos. For "  Ann "
// the first and last kept positions are 2 and 4, so 3 characters are taken.
std::string trimmed(const std::string& s) {
  const char* space = " \t\n\r\f\v";
  const size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

EnvelopeRead envelopeOf(const std::optional<Json>& stored) {
  EnvelopeRead e;
  if (!stored) return e;
  const Json& v = *stored;
  // The early returns below rely on this: a value that is present but misshapen answers Older, not
  // Absent.
  e.kind = EnvelopeRead::Kind::Older;
  if (!v.is_object()) return e;
  const Json format = v.contains("format") ? v["format"] : Json();
  // Judged before data and info are looked at, so a newer layout lacking either still reads as
  // Newer.
  switch (schemaStatus(format)) {
    case SchemaStatus::Older:
      return e;
    case SchemaStatus::Newer:
      e.kind = EnvelopeRead::Kind::Newer;
      return e;
    case SchemaStatus::Loads:
      break;
  }
  auto data = v.find("data");
  auto info = v.find("info");
  if (data == v.end() || !data->is_string() || info == v.end() || !info->is_object()) return e;
  e.kind = EnvelopeRead::Kind::Envelope;
  e.info = SaveInfo::fromJson(*info);
  e.data = data->get<std::string>();
  e.format = format;
  return e;
}

}  // namespace

// The bound on savedAt is 2^53, which keeps the cast to int64_t in range and exact. NaN fails the
// first comparison and infinity the second, so neither reaches the cast.
Json SaveInfo::toJson() const {
  Json j = Json::object();
  // Written as the page writes a number: a whole one without a fraction.
  if (savedAt == std::floor(savedAt) && std::fabs(savedAt) < 9007199254740992.0)
    j["savedAt"] = static_cast<int64_t>(savedAt);
  else
    j["savedAt"] = savedAt;
  j["version"] = version;
  j["leader"] = leader;
  j["floor"] = floor;
  j["inTown"] = inTown;
  j["suspendOnly"] = suspendOnly;
  return j;
}

SaveInfo SaveInfo::fromJson(const Json& j) {
  SaveInfo info;
  if (!j.is_object()) return info;
  auto number = [&](const char* name) -> std::optional<double> {
    auto it = j.find(name);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    const double d = it->get<double>();
    return std::isfinite(d) ? std::optional(d) : std::nullopt;
  };
  auto textOf = [&](const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  auto flag = [&](const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_boolean() && it->get<bool>();
  };
  info.savedAt = number("savedAt").value_or(0);
  info.version = textOf("version");
  info.leader = textOf("leader");
  // The range is tested on the double because casting one outside int32_t is undefined. 3.0 gives
  // 3, while 2.5 and -1 leave the default 0.
  if (auto f = number("floor"); f && *f == std::floor(*f) && *f >= 0 && *f < std::numeric_limits<int32_t>::max())
    info.floor = static_cast<int32_t>(*f);
  info.inTown = flag("inTown");
  info.suspendOnly = flag("suspendOnly");
  return info;
}

EnvelopeRead readEnvelope(const std::string& key) { return envelopeOf(readJson(key)); }

bool saveExists(const std::string& key) { return readJson(key).has_value(); }

void deleteSave(const std::string& key) { removeKey(key); }

std::optional<SaveInfo> saveInfoOf(const std::string& key) {
  EnvelopeRead e = readEnvelope(key);
  // Other kinds carry a default SaveInfo, which would otherwise pass for a real summary with blank
  // fields.
  if (e.kind != EnvelopeRead::Kind::Envelope) return std::nullopt;
  return e.info;
}

bool isNewerSave(const std::string& key) { return readEnvelope(key).kind == EnvelopeRead::Kind::Newer; }

bool writeSaveEnvelope(const std::string& key, const SaveInfo& info, const Json& graph) {
  std::string data;
  try {
    // Packing comes before the store is touched, so a failure here leaves the slot's earlier value
    // in place.
    data = packJson(graph);
  } catch (const std::exception&) {
    return false;
  }
  SaveInfo summary = info;
  summary.leader = trimmed(info.leader);
  Json envelope = Json::object();
  envelope["format"] = kCurrentSchema;
  envelope["info"] = summary.toJson();
  envelope["data"] = std::move(data);
  return writeJson(key, envelope);
}

}  // namespace saves
