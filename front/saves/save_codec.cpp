/*
 * Packs JSON into compressed Base64 text and back, each direction throwing on failure and both
 * held to the same size limit.
 */
#include "saves/save_codec.h"

#include <stdexcept>

#include "core/bounded_json.h"
#include "saves/base64.h"
#include "saves/deflate.h"

namespace saves {

std::string packJson(const nlohmann::ordered_json& value) {
  std::string json = core::dumpBoundedJson(value);
  // Checked before compressing, so that text which unpackJson would refuse to inflate is never
  // handed out.
  if (json.size() > kMaxUnpackedBytes) throw std::runtime_error("the value is too large to unpack again");
  return encodeBase64(deflateRaw(json, 6));
}

nlohmann::ordered_json unpackJson(std::string_view text) {
  std::optional<std::string> bytes = decodeBase64(text);
  if (!bytes) throw std::runtime_error("the packed value is not Base64");
  // The JSON parser checks the bytes are UTF-8.
  return core::parseBoundedJson(inflateRaw(*bytes, kMaxUnpackedBytes));
}

}  // namespace saves
