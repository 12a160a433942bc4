#pragma once
// The graves store: the shared graves list (actors/graves.h) written to and
// read from the graves file. A body is kept with its own parts, items and
// conditions but cut loose from every other creature, so that one grave
// never carries a whole party or battle along.
#include <memory>

#include "actors/graves.h"

namespace game {

class Bones : public std::enable_shared_from_this<Bones> {
 public:
  static constexpr const char* saveClass = "Bones";

  bool loaded = false;

  // Nothing of the store itself is saved: the graves file holds the list.
  template <typename Visitor, typename Self>
  static void fields(Visitor&, Self&) {}

  // Prunes every body and writes the graves file; false when it could not
  // be written.
  bool save() const;
  // Called on a shared store. Once loaded answers itself; with nothing stored, itself not loaded;
  // otherwise replaces the shared list by the stored one and answers a new
  // loaded store. A file that cannot be read is spoken of, and the list
  // stays as it was.
  std::shared_ptr<Bones> load();
};

// Cuts from a body every link to another creature and enters no player.
void pruneGraveBody(const std::shared_ptr<actors::Actor>& body);

}  // namespace game
