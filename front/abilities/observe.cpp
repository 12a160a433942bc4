/*
 * Runs the wanderer's study of a species and the learning that follows from it. Choosing a species
 * in the menu leads through finalize to study, which records the species and speaks what a glance
 * shows. Later, each ability use reported to the watcher is tested against that record, and a
 * lucky draw adds the ability to the wanderer job. The record is kept on the hero's own Observe as
 * well as on the object in use, since the two may differ.
 */
#include "abilities/observe.h"

#include <algorithm>

#include "abilities/ability_skills.h"
#include "actors/ability_classes.h"
#include "actors/actor.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "combat/encounter.h"
#include "content/monster_templates.h"
#include "core/enum_names.h"
#include "core/random.h"
#include "menus/menu.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace abilities {

namespace {

std::shared_ptr<actors::Job> wandererJob(const actors::Actor& a) {
  for (const auto& j : a.job)
    if (j && j->type == JobType::Wanderer) return j;
  return nullptr;
}

std::string lower(std::string s) {
  // The character is taken as unsigned because tolower is undefined for negative values other than
  // EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string elementName(Element e) {
  return lower(text::text("items.describe.elementNames." + std::string(enumName(e).value_or(""))));
}

}  // namespace

bool isObservable(AbilityId id) {
  return std::find(OBSERVABLE_ABILITIES.begin(), OBSERVABLE_ABILITIES.end(), id) != OBSERVABLE_ABILITIES.end();
}

AbilityObserve::AbilityObserve() {
  activeTechnique(*this, "Observe", AbilityId::Observe, JobType::Wanderer, Disposition::Neutral, EffectFamily::Buff);
  relatedSkills = {SkillType::Observe};
  needsAdditionalMenus = true;
  menuStages = 1;
  menuCurrentStage = 1;
  delay = 200;
  watchesAbilityUse = true;
  abilityPointCost = 1;
}

// Finds the Observe held in the host's jobs, which may be another object than this one if a clone
// is in use. Null when there is no host or no job has it.
std::shared_ptr<AbilityObserve> AbilityObserve::ownObserve() const {
  auto h = self();
  if (h)
    for (const auto& j : h->job)
      for (const auto& a : j->abilities)
        if (auto own = std::dynamic_pointer_cast<AbilityObserve>(a)) return own;
  return nullptr;
}

bool AbilityObserve::studies() {
  if (studying == MonsterType::Unspecified) return false;
  if (!db::monsterTemplateRow(studying)) {
    studying = MonsterType::Unspecified;
    studyingName.clear();
    return false;
  }
  return true;
}

std::shared_ptr<menus::Menu> AbilityObserve::getMenuAtStage(int32_t at, combat::Encounter* battle) {
  (void)at;
  // Kept because finalize receives only the selection and needs the battle for the glance.
  stage = battle;
  speak("magic.abilities.observe.choose");
  std::vector<menus::MenuItem> rows;
  std::vector<std::string> seen;
  for (const auto& foe : livingEnemies(battle)) {
    // One row per race name: three foes of one race and one of another give two rows. Foes without
    // a race are skipped.
    if (!foe->race || std::find(seen.begin(), seen.end(), foe->race->name) != seen.end()) continue;
    seen.push_back(foe->race->name);
    menus::MenuItem row;
    row.name = foe->race->name;
    row.id = static_cast<int32_t>(rows.size());
    row.element = menus::MenuPayload::value(foe->race->monsterType());
    rows.push_back(std::move(row));
  }
  auto menu = std::make_shared<menus::Menu>(std::move(rows), MenuType::AbilityMenuStage);
  menu->canCancel = true;
  menu->returnToPrevious = true;
  menu->spellMenuStage = 1;
  return menu;
}

void AbilityObserve::finalize(const menus::MenuItem& selection) {
  auto race = selection.element.get<MonsterType>();
  // A selection without a species ends here, before anything is paid.
  if (!race) return;
  AbilityMold::act({});
  study(*race, selection.name, stage);
}

void AbilityObserve::study(MonsterType race, const std::string& raceName, combat::Encounter* battle) {
  auto h = self();
  if (!h) return;
  std::shared_ptr<AbilityObserve> own = ownObserve();
  AbilityObserve& keeper = own ? *own : *this;
  // Must come before the loop below, which overwrites the old name spoken here. Choosing the same
  // species again gives no such message.
  if (keeper.studies() && keeper.studying != race)
    speak("magic.abilities.observe.stopped", {{"name", h->name()}, {"race", keeper.studyingName}});
  // Writes both objects so that they agree; when the keeper is this object, the same values are
  // simply set twice.
  for (AbilityObserve* o : {&keeper, this}) {
    o->studying = race;
    o->studyingName = raceName;
  }
  speak("magic.abilities.observe.begins", {{"name", h->name()}, {"race", raceName}});
  // Without a battle the species is still recorded, only the glance is left out.
  if (!battle) return;
  ActorList same;
  for (const auto& foe : livingEnemies(battle))
    if (foe->race && foe->race->monsterType() == race) same.push_back(foe);
  for (const auto& line : glance(same)) speech::speechManager().speak(line);
}

std::vector<std::string> AbilityObserve::glance(const ActorList& actors) {
  std::vector<std::string> lines;
  if (actors.empty() || !actors.front()) return lines;
  // Resistances are read from the first actor alone, so the list should hold one species.
  // Abilities are gathered from all of them.
  const auto& resist = actors.front()->resistances.elementResistances;
  std::vector<std::string> weak, strong;
  for (Element e : OBSERVE_ELEMENTS) {
    const double* r = resist.get(e);
    // An element with no entry counts as 1, which is neutral. Above 1.01 is a weakness and below
    // 0.99 a resistance, so 1.5 is weak, 0.5 resists and 1.005 is not mentioned.
    double value = r ? *r : 1;
    if (value > 1.01) weak.push_back(elementName(e));
    if (value < 0.99) strong.push_back(elementName(e));
  }
  if (!weak.empty()) lines.push_back(text::text("magic.abilities.observe.weakTo", {{"elements", text::joinList(weak)}}));
  if (!strong.empty())
    lines.push_back(text::text("magic.abilities.observe.resists", {{"elements", text::joinList(strong)}}));
  std::vector<std::string> learnable;
  for (const auto& a : actors) {
    if (!a || !a->race) continue;
    for (const auto& ability : a->race->abilities) {
      if (!ability || !(ability->canLearn || isObservable(ability->abilityID))) continue;
      std::string name = ability->spokenName();
      if (std::find(learnable.begin(), learnable.end(), name) == learnable.end()) learnable.push_back(name);
    }
  }
  if (!learnable.empty())
    lines.push_back(text::text("magic.abilities.observe.couldLearn", {{"abilities", text::joinList(learnable)}}));
  return lines;
}

double AbilityObserve::learningChance() const {
  // With the default numbers rank 1 gives 0.4, rank 3 gives 0.7 and rank 5 reaches 1; higher ranks
  // are held there.
  return std::min(1.0, OBSERVE_LEARNING.chance + OBSERVE_LEARNING.chancePerRank * (skillRank(SkillType::Observe) - 1));
}

bool AbilityObserve::canLearnFrom(const actors::Actor& user, const magic::AbilityMold& ability) {
  auto h = self();
  if (!h || !studies()) return false;
  if (!user.race || user.race->monsterType() != studying) return false;
  if (!ability.racial || !(ability.canLearn || isObservable(ability.abilityID))) return false;
  // An ability counts as known if either its id or its name matches, on the host's race or on any
  // of its jobs.
  auto same = [&](const std::shared_ptr<magic::AbilityMold>& a) {
    return a && (a->abilityID == ability.abilityID || a->name == ability.name);
  };
  if (h->race && std::any_of(h->race->abilities.begin(), h->race->abilities.end(), same)) return false;
  for (const auto& j : h->job)
    if (std::any_of(j->abilities.begin(), j->abilities.end(), same)) return false;
  // The caller uses the wanderer job without a null check, so this condition has to stay.
  return wandererJob(*h) != nullptr;
}

void AbilityObserve::onAbilityUsed(combat::Encounter* battle, const combat::EncounterEventArgs& args) {
  (void)battle;
  auto h = self();
  const auto& ability = args.abilityUsed;
  const auto& user = args.attacker;
  if (!h || h->dead || !ability || !user || user == h || !canLearnFrom(*user, *ability)) return;
  // Drawn only once the ability is known to be learnable, so the near-miss line is never spoken
  // for one that can't be learned. At a chance of 0.4, a draw of 0.39 learns and 0.4 does not.
  if (core::nextRandom() >= learningChance()) {
    speak("magic.abilities.observe.almost", {{"name", text::trimmedName(*h)}, {"ability", ability->spokenName()}});
    return;
  }
  auto job = wandererJob(*h);
  auto learned = job->learnObserved(h, *ability);
  if (!learned) return;
  std::string cls;
  // The general class table is tried before the racial one; if neither has the id, the class name
  // stays empty.
  if (const auto* entry = actors::abilityClassForId().get(ability->abilityID)) {
    cls = entry->cls;
  } else if (const auto* born = actors::racialAbilityClassForId().get(ability->abilityID)) {
    cls = born->cls;
  }
  EnsureSkillOptions options;
  options.job = job;
  ensureAbilitySkills(*h, cls, options);
  h->finalizeAbilities();
  speak("magic.abilities.observe.learned", {{"name", h->name()}, {"ability", ability->spokenName()}});
}

}  // namespace abilities
