#pragma once
// The bard's four songs, each working on a whole side at once through one
// pipeline: gather the targets, pay, play (the mandolin first for a bard
// who has Instruments), let each foe resist the charm and sleep songs, and
// start the song's condition on everyone it reaches.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "abilities/technique.h"

namespace magic {
class ConditionMold;
}

namespace abilities {

inline constexpr double SONG_RESIST_CUT_PER_INSTRUMENT_RANK = 0.025;
inline constexpr double BATTLE_SONG_DAMAGE_PER_INSTRUMENT_RANK = 0.05;
inline constexpr double BATTLE_SONG_ACCURACY_PER_INSTRUMENT_RANK = 0.025;
inline constexpr double MENDING_SONG_REGEN_PER_INSTRUMENT_RANK = 0.005;

// The actor's Instruments level less 1, never below 0.
int32_t instrumentRank(const actors::Actor& actor);
bool hasInstruments(const actors::Actor& actor);
// The chance that one target resists a song of that base, before its own
// resistance: the base less 0.05 per song level; with Instruments lower
// by 0.025 per instrument rank, without them half as much again, at most
// 0.95.
double songResistance(double base, int32_t songLevel, bool instruments, int32_t instrumentRanks);

class Song : public Technique {
 public:
  Song();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;

 protected:
  virtual SkillType songSkill() const = 0;
  // The resistance base of a song foes may resist.
  virtual std::optional<double> resistanceBase() const { return std::nullopt; }
  virtual ActorList targets(combat::Encounter* battle) const = 0;
  virtual std::pair<std::string, double> cue() const { return {"charm1", 300}; }
  // Starts the song on one target that did not resist.
  virtual void reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) = 0;
};

// Siren Song.
class AbilityBardCharm : public Song {
 public:
  static constexpr const char* saveClass = "AbilityBardCharm";
  AbilityBardCharm();
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBardCharm>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }

 protected:
  SkillType songSkill() const override { return SkillType::BardCharm; }
  std::optional<double> resistanceBase() const override { return 0.5; }
  ActorList targets(combat::Encounter* battle) const override;
  void reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) override;
};

// Soothing Song.
class AbilityBardSleep : public Song {
 public:
  static constexpr const char* saveClass = "AbilityBardSleep";
  AbilityBardSleep();
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBardSleep>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }

 protected:
  SkillType songSkill() const override { return SkillType::BardSleep; }
  std::optional<double> resistanceBase() const override { return 0.3; }
  ActorList targets(combat::Encounter* battle) const override;
  void reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) override;
};

// Mending Song.
class AbilityBardRegen : public Song {
 public:
  static constexpr const char* saveClass = "AbilityBardRegen";
  AbilityBardRegen();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBardRegen>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }

 protected:
  SkillType songSkill() const override { return SkillType::BardRegen; }
  ActorList targets(combat::Encounter* battle) const override;
  std::pair<std::string, double> cue() const override { return {"Regenerate", 800}; }
  void reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) override;
};

class AbilityBattleSong : public Song {
 public:
  static constexpr const char* saveClass = "AbilityBattleSong";
  AbilityBattleSong();
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityBattleSong>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }

 protected:
  SkillType songSkill() const override { return SkillType::BattleSong; }
  ActorList targets(combat::Encounter* battle) const override;
  void reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) override;
};

}  // namespace abilities
