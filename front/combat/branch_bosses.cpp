/*
 * Builds the boss encounters of the branches, each from scratch on each call. A builder takes the
 * place and texts from waitingAt, clones monster templates and raises their ranges, draws foes
 * from them, and then adds names, jobs, hit points, gear and resistances through the small helpers
 * above the factories. The order of those steps matters: hit points come before a new body, which
 * is sized from them, and the undead change comes after the gear is on. Templates, actors and most
 * items come from combatDeps(), so its entries must be wired before a builder runs. The table at
 * the end maps names to builders.
 */
#include "combat/branch_bosses.h"

#include <stdexcept>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/race.h"
#include "actors/undeath.h"
#include "combat/combat_deps.h"
#include "items/item.h"
#include "items/item_maker.h"
#include "items/item_orders.h"
#include "items/item_perk.h"
#include "items/material.h"
#include "items/piece.h"
#include "magic/ability_factory.h"
#include "magic/ability_mold.h"
#include "magic/condition_mold.h"
#include "text/text.h"

namespace combat {
namespace {

using ActorPtr = std::shared_ptr<actors::Actor>;
using TemplatePtr = std::shared_ptr<actors::MonsterTemplate>;

std::string bossText(const std::string& key, const text::Params& params = {}) {
  return text::text("combat.bosses." + key, params);
}

// The family is the prefix of the text keys: "ogmok" reads combat.bosses.ogmok.text and
// combat.bosses.ogmok.exploit.
std::shared_ptr<EncounterSpecific> waitingAt(LocationType where, const std::string& family) {
  auto e = std::make_shared<EncounterSpecific>();
  e->locationType = where;
  e->encounterText = bossText(family + ".text");
  e->encounterExploit = bossText(family + ".exploit");
  return e;
}

// Works on a clone, so a builder can raise its ranges without changing the template that
// combatDeps() hands out. The result of monsterTemplate is used unchecked, so the type must exist
// there.
TemplatePtr templateOf(MonsterType type) { return combatDeps().monsterTemplate(type)->clone(); }

// Raises a template's range by the amount: the foe drawn from it has that
// much more.
void raise(core::FloatRange& range, double by) {
  // Both ends move together, so the spread stays the same: raising 1 to 2 by 0.3 gives 1.3 to 2.3.
  range.lower += by;
  range.upper += by;
}

// A foe of the template without its jobs or gear.
ActorPtr bareFrom(const actors::MonsterTemplate& t) {
  ActorPtr a = combatDeps().factory.newActor();
  a->create(t, true, false);
  return a;
}

// The whole name goes into the first name; the last name is cleared so that none set earlier is
// left beside it.
void name(actors::Actor& a, const std::string& firstName) {
  a.firstName_ = firstName;
  a.lastName.clear();
  a.named = true;
}

// Sets the new maximum first, then fills the actor and each of its parts up to their own maxima.
// Called again later, it also heals what was lost in between.
void hitPoints(actors::Actor& a, double maximum) {
  a.setNewHpMaximum(maximum);
  a.hp = a.maxHP;
  for (const auto& p : a.body)
    if (p) p->hp = p->maxHP;
}

void magicSet(actors::Actor& a) {
  for (MagicType m : {MagicType::Charm, MagicType::Polymorph, MagicType::Petrify, MagicType::Paralyze, MagicType::Sleep})
    a.resistances.addMagicResistance(m, 1);
}
void effectSet(actors::Actor& a) {
  for (SpellEffectType e : {SpellEffectType::Paralyze, SpellEffectType::Petrify, SpellEffectType::Poison,
                            SpellEffectType::ZombieRot})
    a.resistances.addSpellResistance(e, 1);
}

// Adds a job with its abilities. A primary job goes to the front, where it replaces a placeholder
// of type None or pushes the present jobs back; a secondary one goes to the end. Ogmok, given
// Barbarian as primary and then Fighter, has Barbarian in front and Fighter behind it.
void job(const ActorPtr& a, JobType type, bool primary) {
  auto j = combatDeps().factory.newJob(type, primary, a);
  j->loadJobAbilities(a);
  // A secondary job takes the front path as well if the list is empty, since there is nothing to
  // stand behind.
  if (primary || a->job.empty()) {
    if (!a->job.empty() && a->job.front()->type == JobType::None) a->job.front() = j;
    else a->job.insert(a->job.begin(), j);
  } else {
    a->job.push_back(j);
  }
}

// Gives the actor's race the abilities of the named classes, with the actor as host and caster.
// With replace set, the race's own abilities are dropped first; without it the new ones are added
// after them. An actor without a race is left alone.
void racial(const ActorPtr& a, const std::vector<std::string>& classes, bool replace) {
  if (!a->race) return;
  if (replace) a->race->abilities.clear();
  for (const auto& cls : classes) {
    std::shared_ptr<magic::AbilityMold> ability;
    try {
      ability = magic::abilityClassNamed(cls);
    } catch (const std::invalid_argument&) {
      // A class this build does not have yet: the foe fights without it.
      continue;
    }
    if (!ability) continue;
    ability->racial = true;
    ability->host = a;
    ability->setCaster(a);
    a->race->abilities.push_back(ability);
  }
}

// Puts the item on; what cannot go on stays off.
void wear(const ActorPtr& a, const std::shared_ptr<items::Item>& item) {
  if (!item) return;
  // Only a runtime_error counts as a refusal to wear the item; other exceptions still reach the
  // caller.
  try {
    a->equip(item);
  } catch (const std::runtime_error&) {
  }
}

// A new humanoid body of the species for the actor's mass and hit points,
// its natural weapons built again and what it wore put back on.
void newBody(const ActorPtr& a, const std::string& species) {
  // The items hang on the old parts, so they are gathered and removed before the body is replaced.
  std::vector<std::shared_ptr<items::Item>> gear;
  for (const auto& p : a->body) {
    if (!p) continue;
    // Natural weapons are left out, because buildBodyWeapons makes new ones for the new parts.
    if (p->equipped && !p->equipped->bodyItem) gear.push_back(p->equipped);
    if (p->worn) gear.push_back(p->worn);
  }
  for (const auto& item : gear) a->remove(item);
  // Mass and maximum hit points are read here, so callers set both before asking for a new body.
  a->body = combatDeps().factory.humanoidBody(species, a->mass(), a->maxHP);
  a->buildBodyWeapons();
  for (const auto& item : gear) wear(a, item);
}

void outfit(const ActorPtr& a, const actors::MonsterTemplate& t) {
  a->outfitFromTemplate(t, OutfitKind::Full, combatDeps().factory.today());
}

// Named boss gear: not sellable, magic, unidentified until the party
// learns it.
void bossGear(const std::shared_ptr<items::Item>& item, const std::string& identified) {
  if (!item) return;
  // The base name must be read before setBaseName replaces it: the unidentified name is the prefix
  // followed by this plain name, while the boss name waits in identifiedName.
  std::string plain = item->getBaseItemName();
  item->notSellable = true;
  item->isMagic = true;
  item->identifiedName = identified;
  item->setBaseName(std::string(items::kUnidentifiedPrefix) + plain);
  item->identified_ = false;
}

std::shared_ptr<items::Item> weapon(WeaponType type, double quality, MonsterType makers, const std::string& named) {
  auto item = combatDeps().factory.makeWeapon(type, quality, makers);
  bossGear(item, named);
  return item;
}

void element(const std::shared_ptr<items::Item>& item, Element e) {
  if (!item) return;
  item->element = e;
}

// Puts a condition of the class on the first piece; its activation stays
// the condition's own.
void firstPieceCarries(const std::shared_ptr<items::Item>& item, const std::string& conditionClass) {
  if (!item || item->body.empty() || !item->body.front()) return;
  std::shared_ptr<magic::ConditionMold> condition;
  try {
    // A class that exists but is no condition casts to null, which leaves the piece without an
    // effect; an unknown class returns below and leaves the item untouched.
    condition = std::dynamic_pointer_cast<magic::ConditionMold>(magic::abilityClassNamed(conditionClass));
  } catch (const std::invalid_argument&) {
    return;
  }
  item->body.front()->effect = condition;
  // Comes after the assignment, so that the item's effects are worked out with the new condition
  // in place.
  item->calculateEffects();
}

// Natural weapons are recorded both on the parts and in the actor's list, so both are cleared; the
// parts can no longer wield either.
void noNaturalWeapons(actors::Actor& a) {
  for (const auto& p : a.body) {
    if (!p) continue;
    p->canWield = false;
    p->bodyItem = nullptr;
    p->hasBodyWeapon = false;
  }
  a.bodyWeapons.clear();
}

// A crystal uses the water elemental as its base but loses that creature's weapons, element
// resistances and racial abilities, so what it can do comes from the list passed in.
ActorPtr crystal(const std::string& key, Element weakness, const std::vector<std::string>& abilities) {
  auto t = templateOf(MonsterType::WaterElemental);
  raise(t->sizeRange, 2);
  auto a = bareFrom(*t);
  name(*a, bossText("gates." + key));
  hitPoints(*a, 2000);
  a->sounds.struck = actors::EventSound::single("CrystalHit");
  a->sounds.killed = actors::EventSound::single("CrystalDeath");
  noNaturalWeapons(*a);
  // Cleared first, so that the entry added next is the only one and nothing of the water
  // elemental's own remains.
  a->resistances.elementResistances.clear();
  a->resistances.addElementResistance(weakness, 2);
  magicSet(*a);
  effectSet(*a);
  racial(a, abilities, true);
  return a;
}

ActorPtr elemental(MonsterType type, const std::string& key) {
  auto t = templateOf(type);
  raise(t->strengthRange, 1);
  raise(t->coordinationRange, 1);
  raise(t->sizeRange, 0.3);
  auto a = bareFrom(*t);
  a->gender = Gender::Male;
  name(*a, bossText("elements." + key));
  hitPoints(*a, 700);
  a->setLevel(3);
  magicSet(*a);
  effectSet(*a);
  auto& combine = combatDeps().factory.newCombineAbility;
  // The combining ability is optional: with the factory entry unwired, no race, or a null result,
  // the elemental is still built, just without it.
  if (combine.wired() && a->race) {
    if (auto ability = combine()) {
      ability->name = bossText("elements.catastrophy");
      ability->racial = true;
      ability->host = a;
      a->race->abilities.push_back(ability);
    }
  }
  return a;
}

// A narrower set than magicSet and effectSet give together: Charm, Poison and ZombieRot are not
// added here.
void undeadResistances(actors::Actor& a) {
  for (MagicType m : {MagicType::Sleep, MagicType::Polymorph, MagicType::Paralyze, MagicType::Petrify})
    a.resistances.addMagicResistance(m, 1);
  for (SpellEffectType e : {SpellEffectType::Paralyze, SpellEffectType::Petrify}) a.resistances.addSpellResistance(e, 1);
}

}  // namespace

// The single foe is a new actor with no template, name or gear applied here; the encounter is
// marked as MirrorEncounter through its special field.
std::shared_ptr<EncounterSpecific> theNeverkeep() {
  auto e = waitingAt(LocationType::StairDown, "neverkeep");
  e->special = SpecialEncounter::MirrorEncounter;
  e->actors = {combatDeps().factory.newActor()};
  return e;
}

std::shared_ptr<EncounterSpecific> theGatesOfAlyssandria() {
  auto e = waitingAt(LocationType::AnyRoom, "gates");
  e->special = SpecialEncounter::FinalBattle;
  auto red = crystal("redCrystal", Element::Water,
                     {"MagicFireBolt", "MagicDistract", "MagicIceBlast", "MagicLightning", "MagicSurge"});
  red->setLevel(10);
  auto elf = templateOf(MonsterType::Elf);
  raise(elf->intelligenceRange, 2);
  raise(elf->coordinationRange, 1);
  raise(elf->sizeRange, 1);
  auto alyssa = bareFrom(*elf);
  alyssa->gender = Gender::Female;
  name(*alyssa, "Alyssa");
  // Set before newBody, so that the new parts are built for 5000 hit points.
  hitPoints(*alyssa, 5000);
  alyssa->sounds.struck = actors::EventSound::single("GhostHurt");
  newBody(alyssa, "Elf");
  // Without replacing, so the abilities her race already has stay beside these two.
  racial(alyssa, {"MagicCharm", "AbilityLich"}, false);
  // The front job may be absent; the skill is then skipped. The host is set to her before the job
  // learns anything.
  if (!alyssa->job.empty() && alyssa->job.front()) {
    alyssa->job.front()->host = alyssa;
    alyssa->job.front()->learnSkill(SkillType::Charm);
  }
  effectSet(*alyssa);
  magicSet(*alyssa);
  alyssa->setLevel(2);
  auto blue = crystal("blueCrystal", Element::Fire, {"AbilityRestore", "MagicSummonSkeleton"});
  auto white = crystal("whiteCrystal", Element::Fire, {"MagicHeal", "MagicRegeneration"});
  white->setLevel(10);
  e->actors = {red, alyssa, blue, white};
  return e;
}

std::shared_ptr<EncounterSpecific> ogmoksMound() {
  auto e = waitingAt(LocationType::StairDown, "ogmok");
  auto troll = templateOf(MonsterType::Troll);
  // Two clones of the same template: only the chief's is raised, while the plain one also supplies
  // Ogmok's outfit and the rest of the band.
  auto chief = templateOf(MonsterType::Troll);
  raise(chief->strengthRange, 1);
  raise(chief->coordinationRange, 1);
  raise(chief->sizeRange, 0.3);
  auto ogmok = bareFrom(*chief);
  ogmok->gender = Gender::Male;
  name(*ogmok, bossText("ogmok.ogmok"));
  job(ogmok, JobType::Barbarian, true);
  job(ogmok, JobType::Fighter, false);
  hitPoints(*ogmok, 500);
  outfit(ogmok, *troll);
  newBody(ogmok, "Troll");
  ogmok->setLevel(3);
  effectSet(*ogmok);
  magicSet(*ogmok);
  // Put on last, after the outfit and the new body, so it does not take part in the moving of gear
  // between bodies.
  wear(ogmok, weapon(WeaponType::GreatAxe, 1.5, MonsterType::Troll, bossText("ogmok.passion")));
  e->actors = {ogmok};
  const std::pair<const char*, JobType> band[] = {
      {"grugGug", JobType::Brawler}, {"mogly", JobType::Brawler}, {"craggs", JobType::Shaman}};
  // The band is drawn from the unraised template and gets the magic resistances but not the effect
  // ones that Ogmok has.
  for (const auto& [key, type] : band) {
    auto a = bareFrom(*troll);
    name(*a, bossText(std::string("ogmok.") + key));
    job(a, type, true);
    outfit(a, *troll);
    a->setLevel(4);
    magicSet(*a);
    e->actors.push_back(a);
  }
  return e;
}

std::shared_ptr<EncounterSpecific> theElements() {
  auto e = waitingAt(LocationType::StairDown, "elements");
  e->actors = {elemental(MonsterType::FireElemental, "firestorm"), elemental(MonsterType::AirElemental, "tornado"),
               elemental(MonsterType::WaterElemental, "torrent"), elemental(MonsterType::EarthElemental, "earthquake")};
  return e;
}

std::shared_ptr<EncounterSpecific> ossuary() {
  auto e = waitingAt(LocationType::StairDown, "ossuary");
  auto human = templateOf(MonsterType::Human);
  auto olimar = bareFrom(*human);
  olimar->gender = Gender::Male;
  name(*olimar, bossText("ossuary.olimar"));
  job(olimar, JobType::Paladin, true);
  // Keeps the maximum he was drawn with and only fills him up; the boss value of 300 is set after
  // he has become a skeleton.
  hitPoints(*olimar, olimar->maxHP);
  newBody(olimar, "Human");
  olimar->setLevel(3);
  auto hammer = weapon(WeaponType::Hammer, 1.5, MonsterType::Human, bossText("ossuary.hammer"));
  firstPieceCarries(hammer, "ConditionConfusion");
  element(hammer, Element::Holy);
  auto shield = combatDeps().factory.makeArmor(ArmorType::Shield, 1.5, MonsterType::Human);
  bossGear(shield, bossText("ossuary.shield"));
  element(shield, Element::Holy);
  items::ArmorAttributes order;
  order.type = ArmorType::Tunic;
  order.quality = 1.5;
  order.creator = MonsterType::Human;
  order.makeChain = true;
  auto maker = actors::actorDeps().itemMaker();
  // Without an item maker the tunic stays null; bossGear, element and wear all accept that, and
  // the guards' copies are skipped.
  auto tunic = maker ? maker->armor(order) : nullptr;
  // The tunic's name includes the shield's defense material, so the shield must be made first;
  // without a shield or material the name gets an empty string.
  std::string material =
      shield && shield->parameters.defenseMaterial ? shield->parameters.defenseMaterial->name : std::string();
  bossGear(tunic, bossText("ossuary.tunic", {{"material", material}}));
  element(tunic, Element::Holy);
  for (const auto& item : {tunic, shield, hammer}) wear(olimar, item);
  // Follows the gear, so he is equipped while still living. Hit points and resistances come
  // afterwards, so that the values set here are the final ones.
  actors::turnIntoUndead(olimar, UndeadType::Skeleton, false);
  hitPoints(*olimar, 300);
  undeadResistances(*olimar);
  e->actors = {olimar};
  struct Guard {
    const char* key;
    JobType job;
    int32_t level;  // 0: unchanged
    bool tunic;
  };
  const Guard guards[] = {
      {"wedge", JobType::Paladin, 2, true}, {"biggs", JobType::Paladin, 2, true}, {"robin", JobType::Ranger, 0, false}};
  for (const auto& g : guards) {
    auto a = bareFrom(*human);
    a->gender = Gender::Male;
    name(*a, bossText(std::string("ossuary.") + g.key));
    job(a, g.job, true);
    outfit(a, *human);
    if (g.tunic && tunic) {
      // Each guard with the tunic flag gets an Item object of its own instead of sharing Olimar's.
      // Being copied this late, it already has the boss name and the Holy element.
      wear(a, std::make_shared<items::Item>(*tunic));
    }
    actors::turnIntoUndead(a, UndeadType::Skeleton, false);
    hitPoints(*a, 300);
    undeadResistances(*a);
    if (g.level > 0) a->setLevel(g.level);
    e->actors.push_back(a);
  }
  auto sage = templateOf(MonsterType::Human);
  raise(sage->intelligenceRange, 1);
  raise(sage->coordinationRange, 0.3);
  auto gracely = bareFrom(*sage);
  gracely->gender = Gender::Male;
  name(*gracely, bossText("ossuary.gracely"));
  job(gracely, JobType::Necromancer, true);
  hitPoints(*gracely, 1000);
  // The outfit uses the plain human template, not the raised sage one, and precedes newBody, which
  // carries the gear over to the new parts.
  outfit(gracely, *human);
  newBody(gracely, "Human");
  gracely->setLevel(3);
  magicSet(*gracely);
  effectSet(*gracely);
  auto staff = weapon(WeaponType::Staff, 1.5, MonsterType::Human, bossText("ossuary.staff"));
  firstPieceCarries(staff, "ConditionParalysis");
  element(staff, Element::Unholy);
  wear(gracely, staff);
  e->actors.push_back(gracely);
  return e;
}

std::shared_ptr<EncounterSpecific> oldMineWorks() {
  auto e = waitingAt(LocationType::StairDown, "mine");
  // Made by newActorFromTemplate instead of bareFrom, with no name, job or hit points set here.
  e->actors = {combatDeps().factory.newActorFromTemplate(*templateOf(MonsterType::RockGuardian), false)};
  return e;
}

std::shared_ptr<EncounterSpecific> goblinStronghold() {
  auto e = waitingAt(LocationType::StairDown, "goblin");
  auto goblin = templateOf(MonsterType::Goblin);
  // Builds one member of the king's court without an outfit. A level of 0 leaves the level as
  // drawn, as for the trickster.
  auto court = [&](MonsterType type, const std::string& key, JobType j, int32_t level) {
    auto a = bareFrom(*templateOf(type));
    name(*a, bossText("goblin." + key));
    job(a, j, true);
    if (level > 0) a->setLevel(level);
    return a;
  };
  auto shaman = court(MonsterType::Goblin, "shaman", JobType::Shaman, 3);
  auto king = bareFrom(*goblin);
  // The king's stats, size and mass are set outright instead of raising the template's ranges, so
  // they do not vary between games.
  king->setStat(StatType::Strength, 1.4);
  king->setStat(StatType::Intelligence, 2);
  king->setStat(StatType::Coordination, 1.5);
  king->setSize(1);
  king->setMass(100);
  king->gender = Gender::Male;
  name(*king, bossText("goblin.king"));
  job(king, JobType::Fighter, true);
  job(king, JobType::Thief, false);
  hitPoints(*king, 250);
  // Built directly, as there is no gear to carry over yet. The 100 repeats the mass set above, and
  // maxHP is already the 250 just given, so a change to either has to come before this line.
  king->body = combatDeps().factory.humanoidBody("Goblin", 100, king->maxHP);
  king->buildBodyWeapons();
  king->setLevel(2);
  auto twin = [&](const std::string& key, PerkStat stat) {
    auto sword = weapon(WeaponType::ShortSword, 2, MonsterType::Goblin, bossText("goblin." + key));
    // A sword without a first piece is returned as it is, without the perk.
    if (sword && !sword->body.empty() && sword->body.front()) {
      auto perk = combatDeps().factory.newItemPerk();
      perk->perkStat = stat;
      perk->bonus = 5;
      // Equal bounds make the damage range a single value.
      perk->minDamage = 5;
      perk->maxDamage = 5;
      sword->body.front()->perks.push_back(perk);
    }
    return sword;
  };
  auto bright = twin("brightTwin", PerkStat::Speed);
  auto dark = twin("darkTwin", PerkStat::Intelligence);
  items::ArmorAttributes order;
  order.type = ArmorType::BreastPlate;
  order.quality = 2;
  order.creator = MonsterType::Goblin;
  auto maker = actors::actorDeps().itemMaker();
  auto plate = maker ? maker->armor(order) : nullptr;
  // Unlike the twin swords, the plate does not go through bossGear, so it gets no special name and
  // is not made unidentified; it is only barred from sale.
  if (plate) plate->notSellable = true;
  for (const auto& item : {plate, bright, dark}) wear(king, item);
  auto necromancer = court(MonsterType::Goblin, "necromancer", JobType::Necromancer, 3);
  auto trickster = court(MonsterType::Kobold, "trickster", JobType::Trickster, 0);
  e->actors = {shaman, king, necromancer, trickster};
  return e;
}

const std::vector<std::pair<std::string, std::function<std::shared_ptr<EncounterSpecific>()>>>& branchEncounters() {
  // The table is built once, on the first call, and holds functions, not encounters: no foe is
  // made until an entry is called.
  static const std::vector<std::pair<std::string, std::function<std::shared_ptr<EncounterSpecific>()>>> table = {
      {"TheGatesOfAlyssandria", theGatesOfAlyssandria}, {"GoblinStronghold", goblinStronghold},
      {"OldMineWorks", oldMineWorks},   {"Ossuary", ossuary},
      {"TheElements", theElements},     {"OgmoksMound", ogmoksMound},
      {"TheNeverkeep", theNeverkeep},
  };
  return table;
}

// Runs the matching builder anew, so two requests for "Ossuary" give two separate encounters with
// their own foes.
std::shared_ptr<EncounterSpecific> branchEncounter(const std::string& name) {
  for (const auto& [n, make] : branchEncounters())
    if (n == name) return make();
  return nullptr;
}

}  // namespace combat
