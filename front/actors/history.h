#pragma once
// An actor's record: what happened to it and how many of each species it
// has slain.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ordered_map.h"

namespace actors {

struct History {
  static constexpr const char* saveClass = "History";

  std::vector<std::string> events;
  core::OrderedMap<std::string, int32_t> tally;  // species display name to kills

  // One more kill of that species.
  void addTally(const std::string& name) { tally[name] += 1; }
  // Sets the count.
  void addTally(const std::string& name, int32_t count) { tally.set(name, count); }
  int32_t getTally(const std::string& name) const {
    const int32_t* n = tally.get(name);
    return n ? *n : 0;
  }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("events", self.events);
    v("tally", self.tally);
  }
};

}  // namespace actors
