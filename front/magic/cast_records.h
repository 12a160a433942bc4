#pragma once
// What a spell is cast at and with, what a technique acts with, and what a
// cast answers.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "actors/later_types.h"
#include "core/enums.h"

namespace actors {
class Actor;
class Job;
class Part;
}  // namespace actors

namespace audio {
class GameMedia;
}

namespace magic {

class SpellTracker;

using ActorPtr = std::shared_ptr<actors::Actor>;
using ActorList = std::vector<ActorPtr>;
using ItemPtr = std::shared_ptr<items::Item>;
using ItemList = std::vector<ItemPtr>;

// What a cast aims at: an actor, an item, a list of either, or nothing.
using CastTarget = std::variant<std::monostate, ActorPtr, ItemPtr, ActorList, ItemList>;

// A cast that ran (also one the target resisted) answers yes with an empty
// reason; one that could not run answers no with the reason, which the
// caller speaks.
struct CastResult {
  bool spellCast = false;
  std::string failReason;
};

struct CastAttributes {
  static constexpr const char* saveClass = "CastAttributes";

  bool castFromScroll = false;
  BodyLocation location = BodyLocation::Random;
  bool thrown = false;
  CastTarget target;
  // Never saved: the battle, the tracker, the floor and the music of the
  // moment of the cast.
  combat::Encounter* encounter = nullptr;
  SpellTracker* spellTracker = nullptr;
  std::shared_ptr<dungeon::Dungeon> currentDungeon;
  audio::GameMedia* gameMedia = nullptr;
  ActorPtr caster;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("castFromScroll", self.castFromScroll);
    v("location", self.location);
    v("thrown", self.thrown);
    v("target", self.target);
    v("caster", self.caster);
  }
};

struct AbilityAttributes {
  combat::Encounter* encounter = nullptr;
  std::shared_ptr<actors::Job> actingJob;  // the job that holds the ability
  ActorPtr target;
  BodyLocation location = BodyLocation::Random;
  std::shared_ptr<actors::Part> targetPart;
  std::shared_ptr<dungeon::Dungeon> dungeon;
  ActorPtr actingActor;
};

}  // namespace magic
