// The floor's save hooks: the packed fields of floor_save.h, with the
// ground's items handed to the save graph, which alone knows how items are
// saved.
#include "dungeon/floor_save.h"
#include "items/inventory.h"
#include "saves/graph_decoder.h"
#include "saves/graph_encoder.h"

namespace dungeon {

namespace {
GroundCodec graphCodec(saves::SaveRecord& record) {
  return {[&record](const InventoryRef& tile) { return record.embed(tile); },
          [&record](const nlohmann::ordered_json& v) { return record.extract<InventoryRef>(v); }};
}
}  // namespace

void Dungeon::packSave(const Dungeon& floor, saves::SaveRecord& record) {
  dungeon::packSave(floor, record.fields, graphCodec(record));
}

void Dungeon::unpackSave(Dungeon& floor, saves::SaveRecord& record) {
  dungeon::unpackSave(floor, record.fields, graphCodec(record));
}

}  // namespace dungeon
