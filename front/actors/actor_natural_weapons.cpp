// The natural weapons of an actor's species: bites, claws, punches and
// kicks, each carried by the first part that lists its kind.
#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "items/body_weapon.h"
#include "text/text.h"

namespace actors {

namespace {

// The spoken material of a natural weapon's striking piece; null for the
// kinds that strike with an empty piece.
const char* materialKey(BodyWeaponType type) {
  switch (type) {
    case BodyWeaponType::Punch:
    case BodyWeaponType::Kick:
    case BodyWeaponType::Claw: return "actors.bodyWeaponMaterials.skin";
    case BodyWeaponType::ReptileFangs: return "actors.bodyWeaponMaterials.scale";
    case BodyWeaponType::InsectFangs: return "actors.bodyWeaponMaterials.chitin";
    case BodyWeaponType::Bite: return "actors.bodyWeaponMaterials.enamel";
    case BodyWeaponType::Spit: return "actors.bodyWeaponMaterials.ooze";
    // With a null key buildBodyWeapons still adds a piece, but leaves its material, name and mass
    // unset.
    default: return nullptr;
  }
}

bool lists(const Part& p, BodyWeaponType type) {
  return std::find(p.bodyWeaponTypes.begin(), p.bodyWeaponTypes.end(), type) != p.bodyWeaponTypes.end();
}

}  // namespace

// Rebuilds the natural weapons from the species template, replacing the earlier ones. Race, body
// and size_ must be set first, since the weapons take their carrier, skin hardness and size from
// them.
void Actor::buildBodyWeapons() {
  bodyWeapons.clear();
  // Parts are cleared first because the search below passes over a part that already has a natural
  // weapon.
  for (const auto& p : body) p->setBodyItem(nullptr);
  if (!race || race->creatureType == CreatureType::Unspecified) return;
  auto tmpl = actorDeps().monsterTemplate(race->monsterType());
  if (!tmpl) return;
  // The first part's material stands for the skin of the whole body; with no parts or no material
  // the hardness is 0.
  double skinHardness = !body.empty() && body.front()->m ? body.front()->m->hardness : 0;

  for (const auto& weapon : tmpl->bodyWeapons) {
    if (!weapon) continue;
    std::shared_ptr<Part> carrier;
    // A part carries one natural weapon at most, so two Claw entries need two parts that list
    // Claw. An entry that finds no free part is skipped.
    for (const auto& p : body)
      if (lists(*p, weapon->type) && !p->hasBodyWeapon) {
        carrier = p;
        break;
      }
    if (!carrier) continue;

    // The template's item serves every actor of the species, so a copy with its own parts is
    // changed here. Adding the piece to the original would make it grow with each actor.
    items::ItemPtr item = weapon->bodyItem ? weapon->bodyItem->copyWithOwnParts() : std::make_shared<items::Item>(0);
    auto piece = std::make_shared<items::Piece>();
    if (const char* key = materialKey(weapon->type)) {
      auto material = std::make_shared<items::Material>();
      material->name = text::text(key);
      // Based on skin, the weapon's figure is added to it: skin 3 and weapon 2 give 5. Otherwise
      // the weapon's figure is used alone.
      material->hardness =
          weapon->hardnessType == HardnessType::BasedOnSkin ? skinHardness + weapon->hardness : weapon->hardness;
      material->density = 1;
      piece->m = material;
      piece->name = carrier->displayName();
      piece->type = weapon->pieceType;
      piece->density = 1;
      piece->sharpness = 1;
      piece->setMass(carrier->mass);
    }
    item->body.push_back(piece);
    item->setBaseDamage(weapon->baseDamage);
    item->setBaseAccuracy(weapon->baseAccuracy);
    item->equippedBy = carrier;
    item->size = size_;
    item->useSkill = SkillType::Unarmed;
    item->percentageOfRoundTakenPerAttack = weapon->timeUsed;
    item->attackFrequency = weapon->attackFrequency;
    item->speedPenalty = weapon->speedPenalty;
    item->isBodyWeapon = true;
    item->mass = 0;
    item->calculateMass();
    item->parameters.bodyWeaponType = weapon->type;
    item->element = weapon->element;
    // A wererat's bite carries lycanthropy. The piece is already in item->body through a shared
    // pointer, so the effect set on it belongs to the item when calculateEffects runs.
    if (race->monsterType() == MonsterType::Wererat && weapon->type == BodyWeaponType::Bite) {
      piece->effect = actorDeps().newConditionLycanthropy();
      item->calculateEffects();
    }
    // The part and the bodyWeapons list share the same item, so a change made through one is seen
    // through the other.
    carrier->setBodyItem(item);
    bodyWeapons.push_back(item);
  }
}

}  // namespace actors
