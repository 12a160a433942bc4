// Re-Attach: a severed part put back through two menu stages, the target's
// own or a graft of another creature's.
#include <algorithm>
#include <cctype>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/enum_names.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/piece.h"
#include "magic/body_spells.h"
#include "magic/magic_deps.h"
#include "magic/skill_levels.h"
#include "menus/menu.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

void speak(const std::string& line) { speech::speechManager().speak(line); }

// Cuts spaces at both ends, so " Ann " gives "Ann"; a name of nothing but spaces gives an empty
// string, since there is no first character to start from.
std::string trimmedName(const actors::Actor& a) {
  std::string n = a.name();
  const auto first = n.find_first_not_of(' ');
  const auto last = n.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : n.substr(first, last - first + 1);
}

bool hasSevered(const actors::Actor& a) {
  return std::any_of(a.body.begin(), a.body.end(), [](const auto& p) { return p->severed; });
}

menus::MenuItem row(const std::string& name, size_t index, menus::MenuPayload payload) {
  menus::MenuItem item;
  item.name = name;
  item.id = static_cast<int32_t>(index);
  item.element = std::move(payload);
  return item;
}

// Moves a link that points at the old part over to the new one and leaves other links as they are.
template <typename T>
void repoint(std::weak_ptr<T>& link, const std::shared_ptr<T>& from, const std::shared_ptr<T>& to) {
  if (link.lock() == from) link = to;
}

}  // namespace

// Lists limbs and heads at the player's location first, then those in the player's inventory. An
// item whose source part no longer exists is left out, because attach() needs that part. Entries
// that are not wired are skipped.
ItemList MagicReattach::availableParts() {
  ItemList out;
  auto keep = [&out](const std::shared_ptr<items::Inventory>& inv) {
    if (!inv) return;
    for (const auto& item : inv->items)
      if (item && (item->type == ItemType::SpecialLimb || item->type == ItemType::SpecialHead) &&
          item->sourcePart.lock())
        out.push_back(item);
  };
  MagicDeps& deps = magicDeps();
  if (deps.getPlayerLocationInventory.wired()) keep(deps.getPlayerLocationInventory());
  if (deps.getPlayer.wired() && deps.playerInventory.wired())
    if (auto player = deps.getPlayer()) keep(deps.playerInventory(player));
  return out;
}

MonsterType MagicReattach::cultureOf(const items::Item& item) {
  if (!item.body.empty() && item.body.front()) return item.body.front()->culture;
  return MonsterType::Unspecified;
}

// Builds a new part for the slot: it starts as a copy of the slot, so it keeps the slot's place,
// links and remaining values, and then takes the name, type, material and build of the source. The
// copy replaces the slot in the body; the slot itself is not changed.
std::shared_ptr<actors::Part> MagicReattach::graft(const ActorPtr& actor, const std::shared_ptr<actors::Part>& slot,
                                                   const actors::Part& source, MonsterType culture) {
  auto copy = std::make_shared<actors::Part>(*slot);
  copy->name = source.name;
  copy->type = source.type;
  copy->m = source.m ? std::make_shared<items::Material>(*source.m) : nullptr;
  copy->rigid = source.rigid;
  copy->severable = source.severable;
  copy->broken = false;
  // A part from another species carries its race in its name: an Orc's "Left Hand" on a human
  // becomes "Orc Left Hand". A name that already starts with the race is left alone, so repeated
  // grafts do not stack prefixes.
  if (culture != MonsterType::Unspecified && (!actor->race || culture != actor->race->monsterType())) {
    auto tmpl = magicDeps().monsterTemplate(culture);
    std::string race = tmpl && tmpl->race ? *tmpl->race : std::string(enumName(culture).value_or(""));
    const std::string prefix = race + " ";
    if (copy->name.compare(0, prefix.size(), prefix) != 0) copy->name = prefix + copy->name;
  }
  // The other parts refer to the slot by weak links. Each is moved to the copy, because once the
  // slot leaves the body those links would miss the new part or expire.
  for (const auto& p : actor->body) {
    repoint(p->parent, slot, copy);
    for (auto& c : p->connectedTo) repoint(c, slot, copy);
    for (auto& c : p->contains) repoint(c, slot, copy);
  }
  repoint(actor->selectedPart, slot, copy);
  std::replace(actor->body.begin(), actor->body.end(), slot, copy);
  return copy;
}

// Checks the target and opens the two menu stages; nothing is attached and no mpCost is paid until
// finalize() reaches attach().
CastResult MagicReattach::cast(const CastAttributes& a) {
  if (a.caster) caster = a.caster;
  castFromScroll = castFromScroll || a.castFromScroll;
  encounter = a.encounter;
  CastResult can = castOn(a.target);
  if (!can.spellCast) return can;
  const auto* pointed = std::get_if<ActorPtr>(&a.target);
  if (!pointed || !*pointed) return {false, text::text("magic.objectTypeMismatch")};
  if (!hasSevered(**pointed))
    return {false, text::text("magic.spells.reattach.nothingMissing", {{"name", (*pointed)->name()}})};
  // Tested here so that the player is not led into a menu with no parts to choose.
  if (availableParts().empty()) return {false, text::text("magic.spells.reattach.nothingToAttach")};
  actor = *pointed;
  targets = actor;
  menuStages = 2;
  menuCurrentStage = 1;
  needsAdditionalMenus = true;
  return {true, ""};
}

std::shared_ptr<menus::Menu> MagicReattach::getMenuAtStage(int32_t stage, combat::Encounter* battle) {
  (void)battle;
  std::vector<menus::MenuItem> rows;
  if (stage == 1) {
    speak(text::text("magic.spells.reattach.chooseLocation"));
    if (actor)
      for (const auto& p : actor->body)
        if (p->severed) rows.push_back(row(p->displayName(), rows.size(), menus::MenuPayload::of(p)));
  } else {
    speak(text::text("magic.spells.reattach.choosePart"));
    for (const auto& item : availableParts())
      rows.push_back(row(item->name(), rows.size(), menus::MenuPayload::of(item)));
  }
  auto menu = std::make_shared<menus::Menu>(std::move(rows), MenuType::SpellMenuStage);
  menu->spellMenuStage = stage;
  menu->canCancel = true;
  menu->returnToPrevious = true;
  return menu;
}

void MagicReattach::updateStage(int32_t stage, const menus::MenuItem& selection) {
  // Only the first stage's choice is stored, as the severed slot; the item chosen in the second
  // goes straight to finalize().
  if (stage == 1) partBeingReattached = selection.element.get<actors::Part>();
  menuCurrentStage = stage + 1;
}

void MagicReattach::finalize(const menus::MenuItem& selection) {
  // Any refusal by attach() is spoken with this one line.
  if (!attach(selection.element.get<items::Item>())) speak(text::text("magic.spells.reattach.nothingToAttach"));
}

// Does the whole attachment. All refusals come before mpCost is paid and before the body changes,
// so false means nothing happened.
bool MagicReattach::attach(const ItemPtr& item) {
  auto source = item ? item->sourcePart.lock() : nullptr;
  auto slot = partBeingReattached;
  // Saved stage state is outside input: the item or slot may be gone.
  if (!actor || !slot || !source || !slot->severed ||
      std::find(actor->body.begin(), actor->body.end(), slot) == actor->body.end())
    return false;
  // The list is made anew, since the item may have been moved since the menu was shown.
  const auto avail = availableParts();
  if (std::find(avail.begin(), avail.end(), item) == avail.end()) return false;
  auto who = caster.lock();
  if (!castFromScroll && who) who->mp -= mpCost;
  // The creature's own part goes back as the same object; any other source is grafted in.
  std::shared_ptr<actors::Part> restored = source == slot ? slot : graft(actor, slot, *source, cultureOf(*item));
  // The slot keeps its old name after a graft, so the names tell which message fits; a graft that
  // ends up with the same name is reported as a plain reattachment.
  if (restored->name != slot->name) {
    std::string line = text::text("magic.spells.reattach.grafted", {{"part", restored->displayName()},
                                                                    {"name", trimmedName(*actor)},
                                                                    {"slot", slot->displayName()}});
    if (!line.empty()) line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    speak(line);
  } else {
    speak(text::text("magic.spells.reattach.reattached", {{"part", slot->displayName()}}));
  }
  const int32_t rank = who ? std::max(1, skillLevel(*who, spellRow(name).skill)) : 1;
  // The part returns with 5 percent of its maximum for each rank, at least one rank: with 40
  // maximum and rank 3 it has 6.
  restored->hp = restored->maxHP * 0.05 * rank;
  restored->severed = false;
  // A creature's own part that was broken comes back useless; a graft is usable, because graft()
  // clears broken.
  restored->useless = restored->broken;
  double gained = restored->hp;
  if (!restored->useless) {
    if (restored->usedForCoordination) actor->coord = std::min(actor->maxCoord, actor->coord + restored->coordination);
    // Directly linked parts that were useless but are neither severed nor broken and still have
    // hit points work again. Their hit points join the sum: a restored arm with 6 and a hand with
    // 8 give the body 14, up to its maximum.
    for (const auto& link : restored->connectedTo) {
      auto c = link.lock();
      if (!c || !c->useless || c->severed || c->broken || c->hp <= 0) continue;
      c->useless = false;
      gained += c->hp;
      speak(text::text("magic.partMended", {{"part", c->displayName()}}));
    }
  }
  actor->hp = std::min(actor->maxHP, actor->hp + gained);
  // Called after the severed and useless flags are settled, since the standing capability must
  // reflect the restored part.
  actor->refreshStandingCapability();
  MagicDeps& deps = magicDeps();
  auto here = deps.getPlayerLocationInventory.wired() ? deps.getPlayerLocationInventory() : nullptr;
  // The item is taken from the location if it lies there, and otherwise from the player, so it
  // leaves just one place.
  if (here && here->remove(*item)) {
  } else if (deps.getPlayer.wired()) {
    deps.playerItemRemove(deps.getPlayer(), item);
  }
  actor->calculateMass();
  // With the slot cleared, a second finalize() is refused until a new one is chosen.
  partBeingReattached.reset();
  return true;
}

}  // namespace magic
