#pragma once
// The field record a class's save hooks work on. packSave(object, record)
// adds fields of plain data (lists as JSON arrays) that the graph writes
// after the declared ones, replacing a declared field of the same name;
// unpackSave(object, record) finds there every saved field the class does
// not declare, lists as JSON arrays. Values of the graph's own kinds
// (instances, shared objects, maps) ride inside as opaque placeholders:
// embed makes one from a value, extract reads a value back from one or
// from a JSON array of them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

namespace saves {

class GraphEncoder;
class GraphDecoder;

class SaveRecord {
 public:
  explicit SaveRecord(GraphEncoder& encoder) : encoder_(&encoder) {}
  SaveRecord(GraphDecoder& decoder, nlohmann::ordered_json record)
      : fields(std::move(record)), decoder_(&decoder) {}

  nlohmann::ordered_json fields = nlohmann::ordered_json::object();

  // While writing: a placeholder that the graph writes as the value.
  template <typename V>
  nlohmann::ordered_json embed(const V& value);
  // While reading: the value a placeholder (or a JSON array of
  // placeholders and plain values, for a list) stands for. Throws a
  // SaveFormatError when it holds something else.
  template <typename V>
  V extract(const nlohmann::ordered_json& value);

 private:
  GraphEncoder* encoder_ = nullptr;
  GraphDecoder* decoder_ = nullptr;
};

// Placeholders are binary values (which have no JSON text, so plain data
// never holds one) of this subtype, holding an index.
inline constexpr std::uint8_t kPlaceholderSubtype = 0x47;
nlohmann::ordered_json makePlaceholder(std::size_t index);
// The index of a placeholder; nothing for any other value.
std::optional<std::size_t> placeholderIndex(const nlohmann::ordered_json& value);

}  // namespace saves
