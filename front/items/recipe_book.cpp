/*
 * Turns three embedded JSON texts, for weapons, armour and quality, into one RecipeBook that is
 * built on first use and then shared as a constant. Each reader parses its text, names the keys it
 * accepts and pulls typed values through Fields and FieldList, turning names into enum members.
 * Content that breaks a rule is reported through fail with the key or entry concerned. Weapon
 * recipes depend on file order, because one may build on another that is already in the book.
 */
#include "items/recipe_book.h"

#include <algorithm>
#include <initializer_list>
#include <set>

#include "core/data_error.h"
#include "core/embedded.h"
#include "core/enum_names.h"
#include "core/json_fields.h"

namespace items {

namespace {

using db::DataError;
using db::Fields;
using db::FieldList;
using db::JsonTree;

const std::set<std::string>& testFlags() {
  static const std::set<std::string> kFlags{"L", "M", "W", "UB", "UW", "UG", "UGd", "UA", "Mineral", "Fabric", "Gem"};
  return kFlags;
}

// Each list entry becomes one test whose flags are alternatives split at the bars. "!L|M" gives a
// negated test with L and M, the mark applying to the whole group. A missing key gives no tests.
std::vector<MaterialTest> readTests(const Fields& f, std::string_view key) {
  std::vector<MaterialTest> out;
  if (!f.has(key)) return out;
  FieldList list = f.list(key);
  for (uint32_t i = 0; i < list.size(); ++i) {
    std::string text = list.textAt(i);
    MaterialTest test;
    if (!text.empty() && text[0] == '!') {
      test.negated = true;
      text.erase(0, 1);
    }
    size_t start = 0;
    while (true) {
      size_t bar = text.find('|', start);
      std::string flag = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
      // Empty flags are refused as well, since the empty string is not in the set: "L||M" and "L|"
      // both fail here.
      if (!testFlags().count(flag)) list.fail(i, "names \"" + flag + "\", not a material test");
      test.anyOf.push_back(flag);
      if (bar == std::string::npos) break;
      start = bar + 1;
    }
    out.push_back(std::move(test));
  }
  return out;
}

// A missing key gives nullopt, which lets readWeapon keep the cue taken over from a base recipe. A
// list of one holds the cue alone and leaves the pause unset.
std::optional<Cue> readCue(const Fields& f, std::string_view key) {
  if (!f.has(key)) return std::nullopt;
  FieldList list = f.list(key);
  if (list.size() < 1 || list.size() > 2) f.fail(key, "must hold a cue and its pause");
  Cue cue{list.textAt(0), std::nullopt};
  if (list.size() == 2) cue.delayMs = list.wholeAt<int32_t>(1);
  return cue;
}

PieceType pieceKind(const Fields& f) {
  if (!f.has("kind")) return PieceType::None;
  std::string kind = f.text("kind");
  if (kind == "B") return PieceType::Blade;
  if (kind == "P") return PieceType::Point;
  if (kind == "S") return PieceType::Shaft;
  f.fail("kind", "is \"" + kind + "\", not B, P or S");
}

PieceRecipe readPiece(const Fields& f) {
  f.onlyKeys({"piece", "test", "mass", "kind", "draw", "hide", "fabric", "taught", "blunt", "hardness"});
  PieceRecipe p;
  p.piece = f.text("piece");
  p.tests = readTests(f, "test");
  if (f.has("mass")) p.mass = f.number("mass");
  p.kind = pieceKind(f);
  if (f.has("draw")) {
    std::string draw = f.text("draw");
    if (draw != "own") f.fail("draw", "is \"" + draw + "\", not own");
    p.ownDraw = true;
  }
  if (f.has("hide")) p.hide = f.flag("hide");
  if (f.has("fabric")) p.fabric = f.flag("fabric");
  if (f.has("taught")) p.taught = f.flag("taught");
  if (f.has("blunt")) p.blunt = f.flag("blunt");
  if (f.has("hardness")) p.hardnessAdded = f.number("hardness");
  // A bare grip is the grip of maces, axes and spears: leather of its own
  // draw with the hide naming.
  if (p.piece == "grip" && p.tests.empty()) {
    // The leather test is added here, before the check below that a piece has a test, so a bare
    // grip passes it. A grip that names its own test keeps its own settings.
    p.standardGrip = true;
    p.tests.push_back(MaterialTest{false, {"L"}});
    p.ownDraw = true;
    p.hide = true;
  }
  // Guard has no letter in pieceKind, so it is set from the piece name, and this overrides any
  // kind that was read.
  if (p.piece == "guard") p.kind = PieceType::Guard;
  // Only a taught piece may go without a material test.
  if (p.tests.empty() && !p.taught) f.fail("test", "must name the material's test");
  return p;
}

WeaponRecipe readWeapon(const Fields& f, const RecipeBook& book) {
  f.onlyKeys({"type", "from", "pieces", "changes", "damage", "accuracy", "size", "skill", "required", "worth", "speed",
               "use", "struck", "miss", "ammo", "stack", "extraHands", "thrown", "fragile", "name", "nameOf"});
  WeaponRecipe w;
  w.type = f.memberNamed<WeaponType>("type");
  if (f.has("from")) {
    w.from = f.memberNamed<WeaponType>("from");
    // The base is looked up among the recipes read so far, so it must stand earlier in the file.
    const WeaponRecipe* base = book.weapons.get(*w.from);
    if (!base) f.fail("from", "names " + f.text("from") + ", which has no recipe before this one");
    FieldList changes = f.list("changes");
    for (uint32_t i = 0; i < changes.size(); ++i) {
      Fields c = changes.recordAt(i);
      c.onlyKeys({"piece", "mass"});
      std::string piece = c.text("piece");
      // A change may only give a new mass to a piece the base has; it cannot add one. The changes
      // are stored beside the reference to the base, and the derived recipe's own pieces stay
      // empty.
      bool known = std::any_of(base->pieces.begin(), base->pieces.end(),
                               [&](const PieceRecipe& p) { return p.piece == piece; });
      if (!known) c.fail("piece", "names " + piece + ", not a piece of " + f.text("from"));
      w.changes.emplace_back(piece, c.number("mass"));
    }
    // These values are taken over from the base and may be replaced below. The required, stack and
    // fragile settings are not, so a derived recipe that omits them gets the defaults of
    // WeaponRecipe.
    w.accuracy = base->accuracy;
    w.use = base->use;
    w.struck = base->struck;
    w.miss = base->miss;
    w.ammo = base->ammo;
    w.extraHands = base->extraHands;
    w.thrown = base->thrown;
  } else {
    FieldList pieces = f.list("pieces");
    for (uint32_t i = 0; i < pieces.size(); ++i) w.pieces.push_back(readPiece(pieces.recordAt(i)));
    if (w.pieces.empty()) f.fail("pieces", "must hold a piece");
    w.accuracy = f.number("accuracy");
  }
  // Must come after the copy from the base, so that a derived recipe's own accuracy wins. For a
  // recipe with pieces, accuracy was already demanded above.
  if (f.has("accuracy")) w.accuracy = f.number("accuracy");
  w.damage = f.number("damage");
  w.size = f.number("size");
  w.skill = f.memberNamed<SkillType>("skill");
  if (f.has("required")) w.required = f.flag("required");
  w.worth = f.number("worth");
  w.speed = f.whole<int32_t>("speed");
  if (auto c = readCue(f, "use")) w.use = c;
  if (auto c = readCue(f, "struck")) w.struck = c;
  if (auto c = readCue(f, "miss")) w.miss = c;
  if (f.has("ammo")) w.ammo = f.memberNamed<StackType>("ammo");
  if (f.has("stack")) w.stack = f.memberNamed<StackType>("stack");
  if (f.has("extraHands")) w.extraHands = f.whole<int32_t>("extraHands");
  if (f.has("thrown")) w.thrown = f.flag("thrown");
  if (f.has("fragile")) w.fragile = f.flag("fragile");
  w.name = f.text("name");
  w.nameOf = f.text("nameOf");
  // A derived recipe has no pieces of its own, so nameOf is checked against the base's. That base
  // must itself list pieces: building on a derived recipe leaves nothing to match and fails.
  const std::vector<PieceRecipe>& own = w.from ? book.weapons.get(*w.from)->pieces : w.pieces;
  if (std::none_of(own.begin(), own.end(), [&](const PieceRecipe& p) { return p.piece == w.nameOf; }))
    f.fail("nameOf", "names " + w.nameOf + ", not a piece of the recipe");
  return w;
}

// The key is required, and leaving out hide naming has to be written as none.
HideNaming hideNaming(const Fields& f) {
  std::string h = f.text("hide");
  if (h == "none") return HideNaming::None;
  if (h == "usedInHides") return HideNaming::UsedInHides;
  if (h == "leather") return HideNaming::Leather;
  f.fail("hide", "is \"" + h + "\", not none, usedInHides or leather");
}

JsonTree parse(std::string_view json, const char* file) { return JsonTree::parse(json, file); }

std::string_view fileText(const char* path) {
  auto text = embeddedFile(path);
  if (!text) throw DataError(std::string(path) + ": file is missing");
  return *text;
}

}  // namespace

void readWeaponRecipes(std::string_view json, RecipeBook& book) {
  const char* kFile = "items/weapons.json";
  JsonTree doc = parse(json, kFile);
  Fields top(doc, doc.root(), kFile, true);
  top.onlyKeys({"recipes", "sizes", "otherSize", "skills"});
  FieldList recipes = top.list("recipes");
  for (uint32_t i = 0; i < recipes.size(); ++i) {
    Fields row = recipes.recordAt(i);
    WeaponRecipe w = readWeapon(row, book);
    // Checked before set, so a repeated type is reported instead of replacing the first recipe.
    // Storing each recipe inside the loop is what lets later ones name it as their base.
    if (book.weapons.contains(w.type)) row.fail("type", "repeats " + row.text("type"));
    book.weapons.set(w.type, std::move(w));
  }
  Fields sizes = top.record("sizes");
  for (uint32_t i = 0; i < sizes.size(); ++i) {
    const std::string& key = sizes.keyAt(i);
    // Here the key itself is the weapon's name, so it is converted to a WeaponType as well as used
    // to fetch the number.
    book.sizes.set(sizes.memberNamed<WeaponType>(key, key), sizes.number(key));
  }
  book.otherSize = top.number("otherSize");
  Fields skills = top.record("skills");
  for (uint32_t i = 0; i < skills.size(); ++i) {
    const std::string& key = skills.keyAt(i);
    book.skills.set(skills.memberNamed<WeaponType>(key, key), skills.memberNamed<SkillType>(key));
  }
}

void readArmorRecipes(std::string_view json, RecipeBook& book) {
  const char* kFile = "items/armor.json";
  JsonTree doc = parse(json, kFile);
  Fields top(doc, doc.root(), kFile, true);
  top.onlyKeys({"recipes", "brigandine", "shields", "wearTypes"});
  FieldList recipes = top.list("recipes");
  for (uint32_t i = 0; i < recipes.size(); ++i) {
    Fields f = recipes.recordAt(i);
    f.onlyKeys({"type", "piece", "slot", "worth", "test", "anyWhenForced", "hide", "fabric", "strap", "light"});
    ArmorRecipe a;
    a.type = f.memberNamed<ArmorType>("type");
    a.piece = f.text("piece");
    a.slot = f.memberNamed<WearType>("slot");
    a.worth = f.number("worth");
    a.tests = readTests(f, "test");
    if (f.has("anyWhenForced")) a.anyWhenForced = f.flag("anyWhenForced");
    // Hide, fabric, strap and light must be present in each recipe; only anyWhenForced is optional
    // in this group.
    a.hide = hideNaming(f);
    a.fabric = f.flag("fabric");
    a.strap = f.flag("strap");
    a.lightDefault = f.flag("light");
    book.armors.set(a.type, std::move(a));
  }
  Fields b = top.record("brigandine");
  b.onlyKeys({"type", "piece", "cover", "slot", "hardness", "mass", "skill", "worth"});
  // The type is only verified, not stored, as the brigandine has its own place in the book.
  if (b.memberNamed<ArmorType>("type") != ArmorType::Brigandine) b.fail("type", "must be Brigandine");
  // The values are matched to the fields by position, so their order here must follow the struct:
  // skill comes last although the key list has it before worth.
  book.brigandine = {b.text("piece"), b.text("cover"), b.memberNamed<WearType>("slot"), b.number("hardness"),
                     b.number("mass"), b.number("worth"), b.memberNamed<SkillType>("skill")};
  FieldList shields = top.list("shields");
  for (uint32_t i = 0; i < shields.size(); ++i) {
    Fields f = shields.recordAt(i);
    f.onlyKeys({"type", "piece", "mass", "size", "skill", "damageAfterBlock", "block", "worth"});
    ShieldRecipe s;
    s.type = f.memberNamed<ArmorType>("type");
    s.piece = f.text("piece");
    s.mass = f.number("mass");
    s.size = f.number("size");
    s.skill = f.memberNamed<SkillType>("skill");
    s.damageAfterBlock = f.number("damageAfterBlock");
    s.block = f.number("block");
    s.worth = f.number("worth");
    book.shields.set(s.type, std::move(s));
  }
  Fields wear = top.record("wearTypes");
  for (uint32_t i = 0; i < wear.size(); ++i) {
    const std::string& key = wear.keyAt(i);
    book.wearTypes.set(wear.memberNamed<ArmorType>(key, key), wear.memberNamed<WearType>(key));
  }
}

void readQualityBands(std::string_view json, RecipeBook& book) {
  const char* kFile = "items/quality.json";
  JsonTree doc = parse(json, kFile);
  Fields top(doc, doc.root(), kFile, true);
  top.onlyKeys({"bands", "raises"});
  FieldList bands = top.list("bands");
  for (uint32_t i = 0; i < bands.size(); ++i) {
    Fields f = bands.recordAt(i);
    f.onlyKeys({"danger", "lower", "upper"});
    QualityBand band;
    if (f.has("danger")) band.danger = f.number("danger");
    band.lower = f.number("lower");
    band.upper = f.number("upper");
    book.bands.push_back(band);
  }
  // The last band must have no danger level, so that the list ends in a band without a limit. The
  // empty test comes first because back on an empty vector is undefined.
  if (book.bands.empty() || book.bands.back().danger) top.fail("bands", "must end with a band without a danger level");
  FieldList raises = top.list("raises");
  for (uint32_t i = 0; i < raises.size(); ++i) {
    Fields f = raises.recordAt(i);
    f.onlyKeys({"atLeast", "upper"});
    book.raises.push_back({f.number("atLeast"), f.number("upper")});
  }
}

const RecipeBook& recipeBook() {
  // The static is initialised once, even when threads race for the first call. If a reader throws,
  // nothing is kept and the next call starts again with an empty book.
  static const RecipeBook kBook = [] {
    RecipeBook book;
    readWeaponRecipes(fileText("items/weapons.json"), book);
    readArmorRecipes(fileText("items/armor.json"), book);
    readQualityBands(fileText("items/quality.json"), book);
    return book;
  }();
  return kBook;
}

}  // namespace items
