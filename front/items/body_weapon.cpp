/*
 * Builds a natural weapon from its template row: the fighting values go on the weapon, the names
 * and wear data on an item made for it. Each call makes new objects, so no two results share an
 * item.
 */
#include "items/body_weapon.h"

#include "content/text_names.h"

namespace items {

std::shared_ptr<BodyWeapon> bodyWeaponFromRow(const db::BodyWeaponRow& row) {
  auto w = std::make_shared<BodyWeapon>();
  w->speedPenalty = row.speedPenalty;
  w->timeUsed = row.timeUsed;
  w->type = row.type;
  w->baseDamage = row.baseDamage;
  w->baseAccuracy = row.baseAccuracy;
  w->attackFrequency = row.attackFrequency;
  w->pieceType = row.pieceType;
  w->hardness = row.hardness;
  w->hardnessType = row.hardnessType;
  w->element = row.element;

  auto item = std::make_shared<Item>(0);
  item->setName(db::bodyWeaponName(row.bodyItem.name));
  item->type = row.bodyItem.type;
  item->wearType = row.bodyItem.wearType;
  item->bodyItem = row.bodyItem.bodyItem;
  // Pieces get only a name here; their other fields keep their defaults.
  for (const db::BodyPieceRow& p : row.bodyItem.body) {
    auto piece = std::make_shared<Piece>();
    piece->name = db::bodyWeaponName(p.name);
    item->body.push_back(piece);
  }
  w->bodyItem = item;
  return w;
}

}  // namespace items
