// The phantom copy of an actor: its own race, jobs, abilities and body,
// with every link between parts pointing into the copy.
#include <map>

#include "actors/actor.h"
#include "actors/death_condition.h"
#include "combat/ai.h"
#include "magic/ability_mold.h"

namespace actors {

std::shared_ptr<Actor> Actor::clone() const {
  auto copy = std::make_shared<Actor>(*this);
  copy->ai = ai ? ai->clone() : std::make_shared<combat::AI>();
  copy->id = randomActorId();
  copy->sounds = sounds.clone();
  copy->resistances = resistances.clone();

  if (race) {
    copy->race = race->clone();
    copy->race->host = copy;
    copy->race->assignSkillsAndAbilities();
  }
  copy->job.clear();
  for (const auto& j : job) {
    auto jc = j->clone();
    jc->host = copy;
    for (const auto& a : jc->abilities) {
      a->host = copy;
      if (a->isSpell()) a->setCaster(copy);
    }
    copy->job.push_back(std::move(jc));
  }

  // Parts: copied once each, links redirected through the old-to-new map;
  // the copy's parts share one material again where the source's did.
  std::map<const Part*, std::shared_ptr<Part>> parts;
  std::map<const items::Material*, std::shared_ptr<items::Material>> materials;
  copy->body.clear();
  for (const auto& p : body) {
    auto pc = std::make_shared<Part>(*p);
    if (p->m) {
      auto& m = materials[p->m.get()];
      if (!m) m = p->m->clone();
      pc->m = m;
    }
    parts[p.get()] = pc;
    copy->body.push_back(pc);
  }
  auto redirect = [&](const std::weak_ptr<Part>& link) -> std::weak_ptr<Part> {
    auto old = link.lock();
    if (!old) return {};
    auto it = parts.find(old.get());
    return it == parts.end() ? std::weak_ptr<Part>() : it->second;
  };
  for (const auto& pc : copy->body) {
    pc->parent = redirect(pc->parent);
    for (auto& c : pc->connectedTo) c = redirect(c);
    for (auto& c : pc->contains) c = redirect(c);
  }
  copy->selectedPart = redirect(selectedPart);
  if (deathDetails) {
    copy->deathDetails = deathDetails->clone();
    if (auto mine = redirect(deathDetails->fatalPart).lock()) copy->deathDetails->fatalPart = mine;
    if (deathDetails->killedBy.get() == this) copy->deathDetails->killedBy = copy;
  }

  copy->isPhantom = true;
  copy->aiOnly = true;
  copy->selectedSpell = nullptr;
  copy->selectedAbility = nullptr;
  // The copy's items and its natural weapons come with the item code.
  return copy;
}

}  // namespace actors
