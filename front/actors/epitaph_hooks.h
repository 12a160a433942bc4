#pragma once
// The parts of the epitaph that other subsystems write: a dead hero's death
// sentence (the wound code), the deepest floor of a labyrinth run, and the
// Velmound run's own sentences. An empty hook adds nothing (the labyrinth's
// deepest floor falls back to the player's lowest level).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "actors/later_types.h"

namespace actors {

class Actor;

struct EpitaphHooks {
  std::function<std::string(const Actor& dead)> deathSentence;
  std::function<std::optional<int32_t>(const modes::OublietteRun&)> deepestFloor;
  std::function<std::string(const std::string& leader, bool escaped, int32_t floor, const std::string& elapsed)>
      velmoundEpitaph;
  std::function<std::string(const modes::VelmoundRun&)> velmoundJourney;
  std::function<std::string(const std::string& leader)> velmoundAllEscaped;
};

// The one set; emptied between tests.
EpitaphHooks& epitaphHooks();

}  // namespace actors
