// The phantom copy of an actor: its own race, jobs, abilities, body and
// items, with every link between parts, and from items to parts, pointing
// into the copy.
#include <map>

#include "actors/actor.h"
#include "actors/death_condition.h"
#include "combat/ai.h"
#include "items/inventory.h"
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

  // Items: each copied once, however often it is referred to.
  std::map<const items::Item*, std::shared_ptr<items::Item>> items;
  auto itemCopy = [&](const std::shared_ptr<items::Item>& item) -> std::shared_ptr<items::Item> {
    if (!item) return nullptr;
    auto& c = items[item.get()];
    if (!c) {
      c = item->clone();
      c->isPhantom = true;
      c->equippedBy = redirect(item->equippedBy);
      c->sourcePart = redirect(item->sourcePart);
      c->perksHost = item->perksHost.lock().get() == this ? std::weak_ptr<Actor>(copy) : std::weak_ptr<Actor>();
      if (item->corpseOwner.get() == this) c->corpseOwner = copy;
    }
    return c;
  };
  copy->inv = std::make_shared<items::Inventory>();
  if (inv)
    for (const auto& item : inv->items) copy->inv->add(itemCopy(item));
  for (size_t i = 0; i < body.size(); ++i) {
    const Part& from = *body[i];
    Part& to = *copy->body[i];
    for (auto& lodged : to.struckBY) lodged = itemCopy(lodged);
    to.equipped = from.wielding ? itemCopy(from.equipped) : nullptr;
    to.worn = from.wearing ? itemCopy(from.worn) : nullptr;
  }
  copy->chosenAmmo = itemCopy(chosenAmmo);
  copy->itemToThrow = itemCopy(itemToThrow);

  copy->isPhantom = true;
  copy->aiOnly = true;
  copy->selectedSpell = nullptr;
  copy->selectedAbility = nullptr;
  copy->buildBodyWeapons();
  // A copied scroll's caster comes with the spell code.
  return copy;
}

}  // namespace actors
