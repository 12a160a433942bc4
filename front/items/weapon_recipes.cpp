// The one interpreter of the weapon recipes: pieces of materials the
// maker's species can work, then the recipe's values, sounds and name. A
// recipe made "from" another starts from that one's finished item.
#include <stdexcept>

#include "actors/monster_template.h"
#include "core/random.h"
#include "items/item_deps.h"
#include "items/maker.h"
#include "items/material_query.h"
#include "items/recipe_book.h"
#include "text/text.h"

namespace items::maker {

namespace {

actors::EventSound soundOf(const Cue& cue) {
  return cue.delayMs ? actors::EventSound::single(cue.cue, *cue.delayMs) : actors::EventSound::single(cue.cue);
}

// An unknown species gets a default profile, so the order is still followed.
CraftDetails profileOf(MonsterType creator) {
  auto tmpl = itemDeps().monsterTemplate(creator);
  return tmpl ? tmpl->craftsDetails : CraftDetails{};
}

// Pieces without ownDraw share recipeDraw, so their materials are picked at the same rarity. The
// naming helpers get the draw that picked the material, which may be the piece's own.
std::shared_ptr<Piece> makePiece(const PieceRecipe& p, const WeaponAttributes& order, const CraftDetails& profile,
                                 double recipeDraw) {
  auto piece = std::make_shared<Piece>();
  piece->name = text::text("items.pieces." + p.piece);
  piece->type = p.kind;
  if (p.taught) {
    piece->m = std::make_shared<Material>();
    piece->m->name = text::text("items.materials.taught");
  } else {
    double draw = recipeDraw;
    if (p.ownDraw) draw = core::randomFloat();
    piece->m = weaponMaterial(profile, draw, p.tests);
    if (p.hide) hideNaming(*piece->m, draw);
    if (p.fabric) fabricNaming(*piece->m, draw);
  }
  piece->m->hardness += p.hardnessAdded;
  piece->craftsmanship = order.quality;
  // Quality always becomes craftsmanship, and by the piece's role also sharpness or density: at
  // quality 1.2 a blade gets sharpness 1.2 and a shaft density 1.2, while a blunt point gets no
  // sharpness here.
  if ((p.kind == PieceType::Blade || p.kind == PieceType::Point) && !p.blunt) piece->sharpness = order.quality;
  if (p.kind == PieceType::Shaft || p.standardGrip) piece->density = order.quality;
  piece->culture = order.creator;
  piece->setMass(p.mass);
  return piece;
}

// Matches by position: body[i] must be the piece made from pieces[i], so the body has to keep the
// recipe's order. Null when no piece has that key.
std::shared_ptr<Piece> pieceNamed(const Item& item, const std::vector<PieceRecipe>& pieces, const std::string& key) {
  for (size_t i = 0; i < pieces.size() && i < item.body.size(); ++i)
    if (pieces[i].piece == key) return item.body[i];
  return nullptr;
}

// Follows "from" until a recipe with its own pieces. Every "from" must name a recipe in the book,
// and the chain must end.
const std::vector<PieceRecipe>& piecesOf(const RecipeBook& book, const WeaponRecipe& r) {
  return r.from ? piecesOf(book, *book.weapons.get(*r.from)) : r.pieces;
}

ItemPtr follow(const RecipeBook& book, const WeaponRecipe& r, const WeaponAttributes& order,
               const CraftDetails& profile) {
  ItemPtr item;
  const std::vector<PieceRecipe>& pieces = piecesOf(book, r);
  double baseMass = 0;
  if (r.from) {
    // The base item is built completely first, materials included; the values below then overwrite
    // its own.
    item = follow(book, *book.weapons.get(*r.from), order, profile);
    baseMass = item->mass;
    for (const auto& [key, mass] : r.changes) {
      // Each changed key must name a piece of the base recipe, since the result is used without a
      // null check.
      auto piece = pieceNamed(*item, pieces, key);
      piece->setMass(mass);
      // Example: a base item of mass 4 and a changed piece whose mass() is now 1.5 give 5.5.
      baseMass += piece->mass();
    }
  } else {
    item = std::make_shared<Item>();
    double draw = core::randomFloat();
    for (const PieceRecipe& p : r.pieces) item->body.push_back(makePiece(p, order, profile, draw));
  }
  bool ammo = r.stack != StackType::None;
  item->type = ammo ? ItemType::Ammunition : ItemType::Weapon;
  item->wearType = ammo ? WearType::None : WearType::Hands;
  if (ammo) {
    item->stackable = true;
    item->inStack = 1;
    item->stackType = r.stack;
    item->fragile = r.fragile;
  }
  item->size = r.size;
  item->useSkill = r.skill;
  item->requiredSkill = r.required ? r.skill : SkillType::None;
  item->speedPenalty = r.speed;
  item->usesAmmo = r.ammo != StackType::None;
  item->ammoType = r.ammo;
  item->additionalHandsUsedWhenHeld = r.extraHands;
  item->thrownWeapon = r.thrown;
  // A cue that is absent leaves the base item's sound in place, unlike the numbers and skills,
  // which replace the base's even when they are defaults.
  if (r.use) item->useSound = soundOf(*r.use);
  if (r.struck) item->struckSound = soundOf(*r.struck);
  if (r.miss) item->missSound = soundOf(*r.miss);
  // Looked up after the pieces are final; if nameOf matches no piece, the material in the name is
  // empty.
  auto named = pieceNamed(*item, pieces, r.nameOf);
  item->setName(text::text("items.weapons." + r.name, {{"material", named && named->m ? named->m->name : ""}}));
  item->setBaseDamage(r.damage);
  item->setBaseAccuracy(r.accuracy.value_or(0));
  item->setBaseWorth(r.worth);
  if (r.from) {
    // The changed pieces add their own masses to the finished base item:
    // the unchanged ones are counted once.
    item->initialize();
    // Assigned after initialize so that the sum worked out above is what stands.
    item->mass = baseMass;
  } else {
    item->mass = 0;
    item->initialize();
  }
  return item;
}

}  // namespace

SkillType skillFor(WeaponType type) {
  const SkillType* s = recipeBook().skills.get(type);
  return s ? *s : SkillType::None;
}

double getWeaponSize(WeaponType type) {
  const RecipeBook& book = recipeBook();
  const double* s = book.sizes.get(type);
  return s ? *s : book.otherSize;
}

ItemPtr weapon(const WeaponAttributes& order) {
  const RecipeBook& book = recipeBook();
  const WeaponRecipe* r = book.weapons.get(order.type);
  // A type without a recipe yields a blank item, not null.
  if (!r) return std::make_shared<Item>();
  return follow(book, *r, order, profileOf(order.creator));
}

}  // namespace items::maker
