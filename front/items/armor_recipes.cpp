// The armour, brigandine and shield recipes: one defence piece of a
// material the maker's species works (and the wearer's job allows), the
// construction that may turn metal into chain or scale and leather into
// hide, a strap or cover where the recipe has one.
#include <algorithm>

#include "actors/fence.h"
#include "actors/monster_template.h"
#include "core/random.h"
#include "items/item_constants.h"
#include "items/item_deps.h"
#include "items/maker.h"
#include "items/material_query.h"
#include "items/material_registry.h"
#include "items/recipe_book.h"
#include "content/text_names.h"
#include "text/text.h"

namespace items::maker {

namespace {

// A species without a template gets an empty profile: sophistication 0 and no banned make-ups.
CraftDetails profileOf(MonsterType creator) {
  auto tmpl = itemDeps().monsterTemplate(creator);
  return tmpl ? tmpl->craftsDetails : CraftDetails{};
}

bool banned(const std::vector<MakeUp>& list, MakeUp m) { return std::find(list.begin(), list.end(), m) != list.end(); }

// The piece shares the material rather than copying it, so a name or hardness changed on m
// afterwards shows in the piece too. The recipes below rely on this.
std::shared_ptr<Piece> basePiece(const std::string& key, const std::shared_ptr<Material>& m, PieceType type,
                                 double mass, const ArmorAttributes& order) {
  auto piece = std::make_shared<Piece>();
  piece->name = text::text("items.pieces." + key);
  piece->m = m;
  piece->type = type;
  piece->craftsmanship = order.quality;
  piece->culture = order.creator;
  piece->setMass(mass);
  return piece;
}

// The strap of a breast plate or shield, the cover of a brigandine: a
// material used in leathers and hides of a new draw, always hide-named.
// Null when nothing fits.
std::shared_ptr<Piece> strapPiece(const std::string& key, const CraftDetails& profile, const ArmorAttributes& order) {
  // A draw of its own, so the strap's material does not depend on how rare the main one was
  // allowed to be.
  double draw = core::randomFloat();
  auto list = materialCandidates(profile, draw, [](const Material& m) { return m.usedInArmor && m.usedInLeatherAndHides; });
  auto chosen = core::pick(list);
  if (!chosen) return nullptr;
  hideNaming(**chosen, draw);
  return basePiece(key, *chosen, PieceType::None, 0, order);
}

ItemPtr clothingOf(WearType slot, double size) {
  auto item = std::make_shared<Item>();
  item->type = ItemType::Clothing;
  item->wearType = slot;
  item->size = size;
  return item;
}

// Takes the material's name as it stands now, so it must run after every step that renames the
// material.
void nameArmor(Item& item, const Piece& defence) {
  item.setName(text::text("items.armor.name", {{"material", defence.m->name}, {"piece", defence.name}}));
}

// Picks a material, settles the construction, builds the pieces, then renames and re-hardens the
// material to match. Null when no material passes. The construction has to be known before the
// name, the hardness and the skill, which all follow from it.
ItemPtr plainArmor(const ArmorRecipe& r, const ArmorAttributes& order, const CraftDetails& profile) {
  // One draw serves twice: as the rarity limit here (0.3 rules out a material of rarity 0.5) and
  // as the draw for the hide and fabric names below.
  double n = core::randomFloat();
  bool forced = order.makeChain || order.makeScale;
  auto candidates = fencedCraftable([&](const Material& m) {
    // An ordered material skips the sophistication, armour-use and rarity checks, but the bans and
    // the recipe's tests below still apply to it.
    if (order.material) {
      if (m.type != *order.material) return false;
    } else if (m.sophistication > profile.materialSophistication || !m.usedInArmor || m.rarity > n) {
      return false;
    }
    if (banned(profile.makeUpRestrictions, m.makeUp) || banned(order.jobMaterialRestrictions, m.makeUp)) return false;
    // Where the recipe says so, an order for chain or scale lets a material through without the
    // recipe's tests.
    return (r.anyWhenForced && forced) || passesTests(m, r.tests);
  });
  auto chosen = core::pick(candidates);
  if (!chosen) return nullptr;
  std::shared_ptr<Material> m = *chosen;
  ArmorConstruction construction = checkSpecialArmor(order, *m);
  // Metal that is not chain counts as scale or plate. If the fence forbids that skill the piece
  // becomes chain, with chain's name, hardness and skill; chain itself is not checked against the
  // fence here.
  if (m->makeUp == MakeUp::Metal && construction != ArmorConstruction::Chain) {
    SkillType skill = construction == ArmorConstruction::Scale ? SkillType::ScaleArmor : SkillType::PlateArmor;
    if (!actors::fenceAllowsArmorSkill(skill)) construction = ArmorConstruction::Chain;
  }
  auto item = clothingOf(r.slot, 1);
  auto defence = basePiece(r.piece, m, PieceType::Defense, 10, order);
  item->body.push_back(defence);
  if (r.strap) {
    // A missing strap is no failure: the armour is made without it.
    if (auto strap = strapPiece("strap", profile, order)) item->body.push_back(strap);
  }
  if (r.hide == HideNaming::UsedInHides) {
    hideNaming(*m, n);
  } else if (r.hide == HideNaming::Leather && m->makeUp == MakeUp::Leather) {
    // An empty answer means no hide for this draw, and the material keeps its plain name.
    std::string hide = db::randomHide(n);
    if (!hide.empty()) m->name = db::hideMaterialName(hide, m->name);
  }
  if (r.fabric) fabricNaming(*m, n);
  // The construction's wording wraps the name the hide or fabric step left, so it comes after
  // them. A metal of hardness 5 ends at 3.5 as chain and 4 as scale; hide adds 1 instead of
  // scaling.
  switch (construction) {
    case ArmorConstruction::Hide:
      m->name = text::text("items.armor.hide", {{"material", m->name}});
      m->hardness += 1;
      break;
    case ArmorConstruction::Chain:
      m->name = text::text("items.armor.chain", {{"material", m->name}});
      m->hardness *= 0.7;
      break;
    case ArmorConstruction::Scale:
      m->name = text::text("items.armor.scale", {{"material", m->name}});
      m->hardness *= 0.8;
      break;
    default: break;
  }
  // Only metal and leather set a skill here. Metal with no special construction is plate, leather
  // with none is leather armour.
  if (m->makeUp == MakeUp::Metal) {
    SkillType s = construction == ArmorConstruction::Chain   ? SkillType::ChainArmor
                  : construction == ArmorConstruction::Scale ? SkillType::ScaleArmor
                                                             : SkillType::PlateArmor;
    item->requiredSkill = item->useSkill = s;
    item->useSound = actors::EventSound::single("armorhitplate01", 400);
  } else if (m->makeUp == MakeUp::Leather) {
    SkillType s = construction == ArmorConstruction::Hide ? SkillType::HideArmor : SkillType::LeatherArmor;
    item->requiredSkill = item->useSkill = s;
  }
  nameArmor(*item, *defence);
  item->setBaseWorth(r.worth);
  // For materials that got no skill above. Only the skill in use changes; the required skill is
  // left alone, so the item does not come to demand light armour.
  if (r.lightDefault && item->useSkill == SkillType::None) item->useSkill = SkillType::LightArmor;
  item->initialize();
  return item;
}

// Always metal with an optional cover. Null when the job bans metal, which is checked before any
// draw, or when no metal fits.
ItemPtr brigandine(const BrigandineRecipe& r, const ArmorAttributes& order, const CraftDetails& profile) {
  if (banned(order.jobMaterialRestrictions, MakeUp::Metal)) return nullptr;
  double n = core::randomFloat();
  auto candidates = fencedCraftable([&](const Material& m) {
    if (m.makeUp != MakeUp::Metal) return false;
    // An ordered metal is matched by type alone, past the rarity, sophistication and species
    // limits; an order for anything but metal finds no candidate.
    if (order.material) return m.type == *order.material;
    return m.sophistication <= profile.materialSophistication && m.usedInArmor && m.rarity <= n &&
           !banned(profile.makeUpRestrictions, m.makeUp);
  });
  auto chosen = core::pick(candidates);
  if (!chosen) return nullptr;
  std::shared_ptr<Material> m = *chosen;
  // The recipe's factor goes onto the material itself, and the plate made below shares it.
  m->hardness *= r.hardness;
  auto item = clothingOf(r.slot, 1);
  auto plate = basePiece(r.piece, m, PieceType::Defense, r.mass, order);
  item->body.push_back(plate);
  if (auto cover = strapPiece(r.cover, profile, order)) item->body.push_back(cover);
  item->requiredSkill = item->useSkill = r.skill;
  nameArmor(*item, *plate);
  item->setBaseWorth(r.worth);
  item->initialize();
  return item;
}

// The draw and the profile narrow the materials to those used in shields. Size, mass, skill and
// blocking figures come from the recipe, and a missing strap is accepted. Null when no material
// fits.
ItemPtr shield(const ShieldRecipe& r, const ArmorAttributes& order, const CraftDetails& profile) {
  double n = core::randomFloat();
  auto candidates = materialCandidates(profile, n, [](const Material& m) { return m.usedInShields; });
  auto chosen = core::pick(candidates);
  if (!chosen) return nullptr;
  std::shared_ptr<Material> m = *chosen;
  auto item = clothingOf(WearType::Arms, r.size);
  auto guard = basePiece(r.piece, m, PieceType::Defense, r.mass, order);
  item->body.push_back(guard);
  if (auto strap = strapPiece("strap", profile, order)) item->body.push_back(strap);
  // Only metal and wood have a block sound of their own; other materials leave the item's sound as
  // it was.
  if (m->makeUp == MakeUp::Metal) item->useSound = actors::EventSound::single("shieldblockmetal01", 300);
  if (m->makeUp == MakeUp::Wood) item->useSound = actors::EventSound::single("shieldblockwood01", 300);
  item->requiredSkill = item->useSkill = r.skill;
  item->baseDamageAfterBlock = r.damageAfterBlock;
  item->baseBlockPercentage = r.block;
  nameArmor(*item, *guard);
  item->setBaseWorth(r.worth);
  item->initialize();
  return item;
}

}  // namespace

bool isPair(ArmorType type) { return type == ArmorType::Gloves || type == ArmorType::Boots; }

// None for a type the recipe book does not list.
WearType wearTypeFor(ArmorType type) {
  const WearType* w = recipeBook().wearTypes.get(type);
  return w ? *w : WearType::None;
}

// A make flag decides without a draw. Otherwise leather may turn to hide and metal to chain or
// scale, each when its draw lies above its constant, so a higher constant makes it rarer. Metal
// that misses chain gets a fresh draw for scale.
ArmorConstruction checkSpecialArmor(const ArmorAttributes& order, const Material& m) {
  // One chance draw per construction asked about, in this order.
  if (order.makeHide) return ArmorConstruction::Hide;
  if (order.randomHideChainOrScale && m.makeUp == MakeUp::Leather && core::randomFloat() > HIDE_ARMOR_CHANCE)
    return ArmorConstruction::Hide;
  if (order.makeChain) return ArmorConstruction::Chain;
  if (order.randomHideChainOrScale && m.makeUp == MakeUp::Metal && core::randomFloat() > CHAIN_ARMOR_CHANCE)
    return ArmorConstruction::Chain;
  if (order.makeScale) return ArmorConstruction::Scale;
  if (order.randomHideChainOrScale && m.makeUp == MakeUp::Metal && core::randomFloat() > SCALE_ARMOR_CHANCE)
    return ArmorConstruction::Scale;
  return ArmorConstruction::None;
}

// Looks the type up among the plain armours, then the brigandine, then the shields. The caller
// must tell two outcomes apart: null when no material fits, and a bare default item when no recipe
// covers the type.
ItemPtr armor(const ArmorAttributes& order) {
  const RecipeBook& book = recipeBook();
  CraftDetails profile = profileOf(order.creator);
  if (const ArmorRecipe* r = book.armors.get(order.type)) return plainArmor(*r, order, profile);
  if (order.type == ArmorType::Brigandine) return brigandine(book.brigandine, order, profile);
  if (const ShieldRecipe* s = book.shields.get(order.type)) return shield(*s, order, profile);
  return std::make_shared<Item>();
}

}  // namespace items::maker
