/*
 * Turns an embedded JSON document into two lookup tables from ability id to class name and
 * holding. The public accessors share one static pair, parsed on the first call;
 * parseAbilityClasses does the same work on any text given to it. Bad data throws instead of being
 * skipped.
 */
#include "actors/ability_classes.h"

#include "core/embedded.h"
#include "core/json_fields.h"

namespace actors {

namespace {

const char* const kFile = "abilityClasses.json";
using db::DataError;
using db::Fields;
using db::JsonTree;

AbilityHolding holdingOf(const std::string& cls) {
  // Only the start of the name counts, so a class with "Magic" further in is still held by its
  // host.
  if (cls.rfind("Magic", 0) == 0) return AbilityHolding::Caster;
  if (cls == "AbilityShapeChange") return AbilityHolding::None;
  return AbilityHolding::Host;
}

AbilityClassTable table(const Fields& top, const char* key) {
  AbilityClassTable out;
  db::FieldList list = top.list(key);
  for (uint32_t i = 0; i < list.size(); ++i) {
    Fields f = list.recordAt(i);
    if (f.size() != 2) throw DataError(f.where() + ": must hold exactly id and class");
    std::string id = f.text("id");
    auto ability = enumFromName<AbilityId>(id);
    // fail must not return, because the lines below dereference ability.
    if (!ability || *ability == AbilityId::None) f.fail("id", "is \"" + id + "\", not an ability");
    // Repeats are looked for within one table; the same id may stand in both.
    if (out.contains(*ability)) f.fail("id", "repeats \"" + id + "\"");
    std::string cls = f.text("class");
    if (cls.empty()) f.fail("class", "must name a class");
    out.set(*ability, AbilityClassEntry{cls, holdingOf(cls)});
  }
  return out;
}

const AbilityClassTables& tables() {
  // If parsing throws, the static stays uninitialised and the next call tries again.
  static const AbilityClassTables kTables = [] {
    auto text = embeddedFile("actors/abilityClasses.json");
    if (!text) throw DataError(std::string(kFile) + ": file is missing");
    return parseAbilityClasses(*text);
  }();
  return kTables;
}

}  // namespace

AbilityClassTables parseAbilityClasses(std::string_view json) {
  JsonTree doc = JsonTree::parse(json, kFile);
  Fields top(doc, doc.root(), kFile, true);
  if (top.size() != 2) throw DataError(std::string(kFile) + ": must hold exactly abilities and racial");
  return AbilityClassTables{table(top, "abilities"), table(top, "racial")};
}

const AbilityClassTable& abilityClassForId() { return tables().abilities; }
const AbilityClassTable& racialAbilityClassForId() { return tables().racial; }

}  // namespace actors
