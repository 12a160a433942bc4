/*
 * Turns the embedded plan data into checked BodyPlan records and builds bodies from them. Parsing
 * runs from the document to a plan to its parts, and each level refuses unknown fields and values
 * out of range. bodyPlans keeps the parsed list for the whole run, findBodyPlan searches it, and
 * bodyOfType passes the match to buildBody. buildBody repeats none of the parser's checks, so a
 * plan made by hand must keep the same rules: unique part names, and links that stay inside the
 * plan.
 */
#include "actors/body_plans.h"

#include <cmath>
#include <set>
#include <stdexcept>

#include "core/embedded.h"
#include "core/json_fields.h"
#include "core/numbers.h"
#include "text/text.h"

namespace actors {

namespace {

const char* const kFile = "bodyPlans.json";
using db::DataError;
using db::Fields;
using db::JsonTree;

std::vector<std::string> texts(const Fields& f, const char* key) {
  std::vector<std::string> out;
  // A missing field reads as an empty list, so callers that need an entry must check for that
  // themselves, as partPlan does for location.
  if (!f.has(key)) return out;
  db::FieldList list = f.list(key);
  for (uint32_t i = 0; i < list.size(); ++i) {
    if (f.tree().kind(list.at(i)) != JsonTree::Kind::String) f.fail(key, "must list texts");
    out.push_back(list.textAt(i));
  }
  return out;
}

// A record may hold only the fields its reader knows.
void onlyKnownFields(const Fields& f, std::initializer_list<const char*> known) {
  for (uint32_t i = 0; i < f.size(); ++i) {
    const std::string& key = f.keyAt(i);
    bool listed = false;
    for (const char* k : known) listed = listed || key == k;
    // A misspelt optional field would otherwise be ignored and its default used without a word.
    if (!listed) throw DataError(f.where() + ": has a field \"" + key + "\" other than those of its kind");
  }
}

double share(const Fields& f, const char* key) {
  double s = f.number(key);
  // Written as a negated range so that a value that is not a number fails as well.
  if (!(s > 0 && s <= 1)) f.fail(key, "must be a share above 0 and at most 1");
  return s;
}

PartPlan partPlan(const Fields& f) {
  onlyKnownFields(f,
                  {"name", "type", "mass", "hp", "location", "wearType", "flags", "balance", "coordination", "parent",
                   "connectedTo", "bodyWeaponTypes"});
  PartPlan p;
  p.name = f.text("name");
  if (p.name.empty()) f.fail("name", "must not be empty");
  p.type = f.memberNamed<BodyPartType>("type");
  p.massShare = share(f, "mass");
  // Without its own hit-point share a part takes its mass share. A plan that gives none therefore
  // has hit-point shares that add up to 1, the default hpTotal.
  p.hpShare = f.has("hp") ? share(f, "hp") : p.massShare;
  std::vector<std::string> where = texts(f, "location");
  if (where.empty()) f.fail("location", "must name at least one location");
  int32_t bits = 0;
  // A part can be hit in several places, so the locations are joined as bits: numbers 1 and 4 are
  // stored as 5.
  for (const std::string& w : where) bits |= enumNumber(f.memberNamed<BodyLocation>("location", w));
  p.location = static_cast<BodyLocation>(bits);
  if (f.has("wearType")) p.wearType = f.memberNamed<WearType>("wearType");
  for (const std::string& flag : texts(f, "flags")) {
    if (flag == "canWield") p.canWield = true;
    else if (flag == "canWear") p.canWear = true;
    else if (flag == "fatal") p.fatal = true;
    else if (flag == "severable") p.severable = true;
    else if (flag == "rigid") p.rigid = true;
    else if (flag == "wearsParent") p.wearsParent = true;
    else if (flag == "defaultTarget") p.defaultTarget = true;
    else f.fail("flags", "holds \"" + flag + "\", which is not a part flag");
  }
  if (f.has("balance")) p.balance = f.number("balance");
  if (f.has("coordination")) p.coordination = f.number("coordination");
  if (f.has("parent")) p.parent = f.text("parent");
  p.connectedTo = texts(f, "connectedTo");
  for (const std::string& w : texts(f, "bodyWeaponTypes"))
    p.bodyWeaponTypes.push_back(f.memberNamed<BodyWeaponType>("bodyWeaponTypes", w));
  return p;
}

BodyPlan plan(const Fields& f) {
  onlyKnownFields(f, {"bodyType", "material", "hardness", "hpTotal", "parts"});
  BodyPlan b;
  b.bodyType = f.memberNamed<BodyType>("bodyType");
  b.materialKey = f.text("material");
  b.hardness = f.number("hardness");
  if (f.has("hpTotal")) b.hpTotal = f.number("hpTotal");
  db::FieldList list = f.list("parts");
  if (list.size() == 0) f.fail("parts", "must list at least one part");
  // Names must be unique because parents and connections are found by name.
  std::set<std::string> names;
  double mass = 0, hp = 0;
  for (uint32_t i = 0; i < list.size(); ++i) {
    Fields pf = list.recordAt(i);
    b.parts.push_back(partPlan(pf));
    if (!names.insert(b.parts.back().name).second) pf.fail("name", "repeats a part of the plan");
    mass += b.parts.back().massShare;
    hp += b.parts.back().hpShare;
  }
  // A second pass, made once all names are known, so a part may name a parent that stands later in
  // the list. The record is read again to let the error point at the right part.
  for (uint32_t i = 0; i < b.parts.size(); ++i) {
    const PartPlan& p = b.parts[i];
    Fields pf = list.recordAt(i);
    if (!p.parent.empty() && (p.parent == p.name || !names.count(p.parent)))
      pf.fail("parent", "names \"" + p.parent + "\", which is not another part of the plan");
    for (const std::string& c : p.connectedTo)
      if (c == p.name || !names.count(c)) pf.fail("connectedTo", "names \"" + c + "\", which is not another part of the plan");
  }
  // Decimal shares have no exact binary form, so ten parts of 0.1 add up to slightly less than 1.
  // The sums are compared with a little slack.
  constexpr double kSlack = 1e-9;
  if (std::fabs(mass - 1) > kSlack) f.fail("parts", "mass shares add up to " + core::formatNumber(mass) + ", not 1");
  // The hit points are held against the plan's own total, which may differ from 1, while the mass
  // shares must add up to 1.
  if (std::fabs(hp - b.hpTotal) > kSlack)
    f.fail("parts", "hit-point shares add up to " + core::formatNumber(hp) + ", not " + core::formatNumber(b.hpTotal));
  return b;
}

}  // namespace

std::vector<BodyPlan> parseBodyPlans(std::string_view json) {
  JsonTree doc = JsonTree::parse(json, kFile);
  Fields top(doc, doc.root(), kFile, true);
  onlyKnownFields(top, {"plans"});
  db::FieldList list = top.list("plans");
  std::vector<BodyPlan> plans;
  std::set<BodyType> seen;
  for (uint32_t i = 0; i < list.size(); ++i) {
    // Plans are counted from 1 in error messages, hence i + 1.
    Fields f(doc, list.at(i), kFile, "plan", static_cast<int32_t>(i + 1), true);
    plans.push_back(plan(f));
    // findBodyPlan returns the first match, so a second plan for the same type could not be
    // reached.
    if (!seen.insert(plans.back().bodyType).second) f.fail("bodyType", "has a plan already");
  }
  return plans;
}

const std::vector<BodyPlan>& bodyPlans() {
  // Parsed on the first call and kept. If the file is missing or malformed, the exception leaves
  // the list unset and the next call tries again.
  static const std::vector<BodyPlan> kPlans = [] {
    auto text = embeddedFile("actors/bodyPlans.json");
    if (!text) throw DataError(std::string(kFile) + ": file is missing");
    return parseBodyPlans(*text);
  }();
  return kPlans;
}

// The pointer leads into the list held by bodyPlans, so it stays valid for the whole run and must
// not be deleted.
const BodyPlan* findBodyPlan(BodyType type) {
  for (const BodyPlan& p : bodyPlans())
    if (p.bodyType == type) return &p;
  return nullptr;
}

Body buildBody(const BodyPlan& plan, const std::string& race, double mass, double maxHP) {
  // One material object is shared by all parts of this body, so a change made to it shows in each
  // of them. Every call makes a new one, so two bodies do not share theirs.
  auto material = std::make_shared<items::Material>();
  material->name = text::text(plan.materialKey, {{"race", race}});
  material->hardness = plan.hardness;
  Body body;
  body.reserve(plan.parts.size());
  for (const PartPlan& p : plan.parts) {
    auto part = std::make_shared<Part>();
    part->name = p.name;
    part->type = p.type;
    part->wearType = p.wearType;
    part->canWield = p.canWield;
    part->canWear = p.canWear;
    part->fatal = p.fatal;
    part->severable = p.severable;
    part->rigid = p.rigid;
    part->wearsParent = p.wearsParent;
    part->defaultTarget = p.defaultTarget;
    // Shares become amounts here: a share of 0.1 in a body of mass 80 gives 8. The share itself is
    // kept beside it in massRatio.
    part->mass = p.massShare * mass;
    part->massRatio = p.massShare;
    // Parts start unhurt. In a plan whose hpTotal is above 1, the parts together hold more than
    // maxHP.
    part->hp = part->maxHP = p.hpShare * maxHP;
    part->balance = p.balance;
    // Balance and coordination both default to 0 in the plan, which marks a part that plays no
    // role in them.
    part->usedForBalance = p.balance > 0;
    part->coordination = p.coordination;
    part->usedForCoordination = p.coordination > 0;
    part->location = p.location;
    part->bodyWeaponTypes = p.bodyWeaponTypes;
    part->m = material;
    body.push_back(std::move(part));
  }
  // Gives null for an unknown name, which a parsed plan can't contain because its links were
  // checked.
  auto byName = [&](const std::string& name) -> std::shared_ptr<Part> {
    for (const auto& part : body)
      if (part->name == name) return part;
    return nullptr;
  };
  // Links are set once all parts exist, since a parent may come after its child. Parts were added
  // in plan order, so index i means the same part in both lists.
  for (size_t i = 0; i < plan.parts.size(); ++i) {
    if (!plan.parts[i].parent.empty()) body[i]->parent = byName(plan.parts[i].parent);
    for (const std::string& c : plan.parts[i].connectedTo) body[i]->connectedTo.push_back(byName(c));
  }
  return body;
}

Body bodyOfType(BodyType type, const std::string& race, double mass, double maxHP) {
  const BodyPlan* plan = findBodyPlan(type);
  // Callers get either a body or an exception, so they need no check for an empty result.
  if (!plan) throw std::runtime_error("BodyType not found.");
  return buildBody(*plan, race, mass, maxHP);
}

Body humanoidBody(const std::string& race, double mass, double maxHP) {
  return bodyOfType(BodyType::Humanoid, race, mass, maxHP);
}

void setBodyMaterial(const std::shared_ptr<items::Material>& material, Body& parts) {
  // Replaces the material each part points to and leaves the old object unchanged, so others that
  // still hold it are not affected.
  for (const auto& part : parts) part->m = material;
}

}  // namespace actors
