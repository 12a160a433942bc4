// Aiming at a part of the target: the held aim keys, the aim a target menu
// cycles through with the sideways keys, and what each aim is spoken as.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "actors/actor.h"
#include "actors/part.h"
#include "combat/encounter.h"
#include "core/enum_names.h"
#include "core/enums.h"
#include "input/actions.h"
#include "items/item.h"
#include "menus/menu.h"
#include "text/text.h"

namespace combat {
namespace {

// The order in which the sideways keys offer the aims; aimableLocations filters this list and
// keeps its order.
constexpr std::array<BodyLocation, 6> kAimOrder = {
    BodyLocation::Head,  BodyLocation::Torso,     BodyLocation::Left,
    BodyLocation::Right, BodyLocation::LowerLeft, BodyLocation::LowerRight};

constexpr std::array<std::pair<const char *, BodyLocation>, 6> kAimKeys = {{
    {"battle.aimHead", BodyLocation::Head},
    {"battle.aimTorso", BodyLocation::Torso},
    {"battle.aimLeft", BodyLocation::Left},
    {"battle.aimRight", BodyLocation::Right},
    {"battle.aimLowerLeft", BodyLocation::LowerLeft},
    {"battle.aimLowerRight", BodyLocation::LowerRight},
}};

} // namespace

// Reads the held keys afresh on each call. The loop runs through the whole table, so with head and
// torso held together the result is Torso; with no aim key held it is None.
BodyLocation Encounter::target(const input::Actions &actions) {
  BodyLocation aim = BodyLocation::None;
  for (const auto &[action, location] : kAimKeys)
    if (actions.held(action))
      aim = location; // the later key wins
  return aim;
}

BodyLocation
Encounter::menuAimFor(const std::shared_ptr<menus::Menu> &menu) const {
  // The null test is needed: once the aimed menu is gone, lock() gives null too, and a null menu
  // would match it and get a stale aim.
  if (!menu || aimMenu.lock() != menu)
    return BodyLocation::None;
  return menuAim;
}

std::vector<BodyLocation>
Encounter::aimableLocations(const actors::Actor &actor) {
  std::vector<BodyLocation> out;
  for (BodyLocation at : kAimOrder)
    if (!actor.partsAt(at).empty())
      out.push_back(at);
  return out;
}

std::string Encounter::cycleAim(const std::shared_ptr<menus::Menu> &menu,
                                const ActorPtr &aimedAt, int32_t step) {
  // Another menu starts from no aim and a zero press count, so nothing carries over from the
  // previous one.
  if (aimMenu.lock() != menu) {
    aimMenu = menu;
    menuAim = BodyLocation::None;
    aimPresses = 0;
  }
  std::vector<BodyLocation> cycle =
      aimedAt ? aimableLocations(*aimedAt) : std::vector<BodyLocation>{};
  // None goes last as the "anywhere" stop. It also keeps the cycle from being empty, so the modulo
  // below has no zero divisor and the search for None finds an entry.
  cycle.push_back(BodyLocation::None);
  auto in = [&](BodyLocation at) {
    return std::find(cycle.begin(), cycle.end(), at) != cycle.end();
  };
  BodyLocation next;
  // The first press in a menu during a fight offers the last aim again without stepping, provided
  // this target still has a part there.
  if (aimPresses == 0 && active && lastAim != BodyLocation::None &&
      in(lastAim)) {
    next = lastAim;
  } else {
    auto n = static_cast<int32_t>(cycle.size());
    auto here = std::find(cycle.begin(), cycle.end(),
                          in(menuAim) ? menuAim : BodyLocation::None) -
                cycle.begin();
    // Adding n before the second modulo keeps a backward step in range. With Head, Torso, None (n
    // = 3), a step of -1 from Head gives (-1 + 3) % 3 = 2, None; +1 from None gives 0, Head.
    int32_t at = ((static_cast<int32_t>(here) + step) % n + n) % n;
    next = cycle[static_cast<size_t>(at)];
  }
  ++aimPresses;
  menuAim = next;
  return aimedAt ? describeAim(*aimedAt, next)
                 : text::text("combat.aim.anywhere");
}

std::string Encounter::describeAim(const actors::Actor &aimedAt,
                                   BodyLocation location) {
  if (location == BodyLocation::None)
    return text::text("combat.aim.anywhere");
  std::string parts;
  const std::string separator = text::text("combat.aim.partsSeparator");
  for (const auto &p : aimedAt.partsAt(location)) {
    if (!p)
      continue;
    std::string one = p->displayName();
    // A worn item takes precedence over a held one, so a part with both is spoken with the worn
    // item only.
    if (p->worn)
      one = text::text("combat.aim.wearing",
                       {{"part", one}, {"item", p->worn->name()}});
    else if (p->equipped)
      one = text::text("combat.aim.holding",
                       {{"part", one}, {"item", p->equipped->name()}});
    if (!parts.empty())
      parts += separator;
    parts += one;
  }
  return text::text("combat.aim.parts", {{"parts", parts}});
}

BodyLocation Encounter::confirmAim(const actors::Actor &attacker,
                                   const actors::Actor &aimedAt,
                                   BodyLocation location) {
  // The aim is kept if there is none to check, if the attacker is no player character, or if the
  // target has a part there. Otherwise the player is told and the aim falls back to None.
  if (location == BodyLocation::None || !attacker.isPlayerCharacter() ||
      !aimedAt.partsAt(location).empty())
    return location;
  say("combat.aim.nothingThere",
      {{"name", aimedAt.name()},
       {"location",
        text::text("combat.aim.locations." +
                   std::string(enumName(location).value_or("None")))}});
  return BodyLocation::None;
}

} // namespace combat
