/*
 * Moves the shared list of graves to and from its file, pruning the bodies in both directions. The
 * graves live in actors::graves(), and a Bones object holds just the loaded flag. A successful
 * load sets that flag on a new object, so the caller has to keep the returned one.
 */
#include "game/bones.h"

#include <exception>

#include "actors/actor.h"
#include "actors/player.h"
#include "saves/graph_prune.h"
#include "saves/graves_file.h"
#include "saves/save_registry.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace game {

void pruneGraveBody(const std::shared_ptr<actors::Actor>& body) {
  if (!body) return;
  saves::PruneRules rules;
  const void* actorKey = saves::typeKey<actors::Actor>();
  const void* playerKey = saves::typeKey<actors::Player>();
  rules.cut = [actorKey](const saves::SaveClassEntry& cls, const void*) { return cls.isA(actorKey); };
  rules.enter = [playerKey](const saves::SaveClassEntry& cls, const void*) { return !cls.isA(playerKey); };
  saves::pruneGraph(body, std::move(rules));
}

bool Bones::save() const {
  // Prunes the live bodies, not copies, so their links to other creatures are gone from memory too
  // after a save.
  for (const auto& grave : actors::graves())
    if (grave) pruneGraveBody(grave->body);
  return saves::writeGravesFile(actors::graves());
}

std::shared_ptr<Bones> Bones::load() {
  // Throws when no shared_ptr owns this store, and stands outside the try, so that error reaches
  // the caller.
  std::shared_ptr<Bones> self = shared_from_this();
  if (loaded) return self;
  try {
    auto stored = saves::readGravesFile<actors::Grave>();
    if (!stored) return self;
    // Filled before the shared list is touched, so an exception midway leaves the old graves
    // whole.
    std::vector<std::shared_ptr<actors::Grave>> kept;
    for (const auto& grave : *stored) {
      if (!grave) continue;
      if (grave->body) {
        grave->body->controlledBy.reset();
        pruneGraveBody(grave->body);
      }
      kept.push_back(grave);
    }
    actors::graves() = std::move(kept);
    auto done = std::make_shared<Bones>();
    done->loaded = true;
    return done;
  } catch (const std::exception&) {
    speech::speechManager().speak(text::text("actors.bonesLoadError"));
    return self;
  }
}

}  // namespace game
