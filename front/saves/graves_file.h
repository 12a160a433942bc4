#pragma once
// The graves file: the one store value the save graph writes itself, the
// packed graph of {nonStaticGraves: the grave records}. The graves' owner
// prunes each body before writing and after reading (graph_prune.h); this
// file only stores and reads the list.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "saves/json_store.h"
#include "saves/save_codec.h"
#include "saves/save_graph.h"
#include "saves/store_keys.h"

namespace saves {

template <typename Grave>
struct GravesDocument {
  std::vector<std::shared_ptr<Grave>> nonStaticGraves;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("nonStaticGraves", self.nonStaticGraves);
  }
};

// False when the graves cannot be written (an unregistered class among
// them, a value that cannot be packed, or a store that refuses).
template <typename Grave>
bool writeGravesFile(const std::vector<std::shared_ptr<Grave>>& graves) {
  std::string packed;
  try {
    packed = packJson(writeSaveGraph(GravesDocument<Grave>{graves}));
  } catch (const std::exception&) {
    return false;
  }
  return writeJson(kBonesKey, nlohmann::ordered_json(std::move(packed)));
}

// Nothing when no graves are stored; else the stored list (empty when the
// document has none). A stored text is unpacked, a stored record taken as
// the document itself. Throws for anything that cannot be read, a value
// stored but unreadable included, so that the caller reports it.
template <typename Grave>
std::optional<std::vector<std::shared_ptr<Grave>>> readGravesFile() {
  StoredJson stored = readStoredJson(kBonesKey);
  if (stored.state == StoredJson::State::Absent) return std::nullopt;
  if (stored.unreadable()) throw std::runtime_error("The graves cannot be read: " + stored.error);
  const nlohmann::ordered_json document =
      stored.value.is_string() ? unpackJson(stored.value.get<std::string>()) : std::move(stored.value);
  return readSaveGraph<GravesDocument<Grave>>(document).nonStaticGraves;
}

}  // namespace saves
