#pragma once
// The fortune teller's tarot: how a card is chosen as the best of several
// draws by luck, how a reading strikes and casts, and the two techniques,
// Draw Card and Read Fortune.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/technique.h"
#include "actors/fortune_teller.h"
#include "core/ranges.h"

namespace magic {
class MagicMold;
}

namespace abilities {

struct TarotTuning {
  double reversedChance = 0.3;
  double reversedFloor = 0.05;
  core::FloatRange tower{4, 16};
  core::FloatRange death{12, 30};
  double deathSlays = 0.5;
  core::FloatRange judgement{12, 28};
  double worldShare = 0.5;
  double starMana = 0.2;
  int32_t wheelCards = 2;
};
inline const TarotTuning TAROT_TUNING{};
inline constexpr double DRAW_CARD_MP_COST = 5;
struct ReadFortuneRange {
  double lower, lowerPerRank, upper;
};
inline constexpr ReadFortuneRange READ_FORTUNE_RANGE{0.5, 0.05, 1.5};

using Card = actors::JobFortuneTellerCard;

// One use of Draw Card.
struct Reading {
  combat::Encounter* e = nullptr;
  ActorPtr teller;
  ActorPtr target;    // the chosen foe
  int32_t level = 1;  // the teller's Clairvoyance rank
  double power = 0;   // the teller's fortune
  int32_t remaining = 0;
  bool wheelTurned = false;
};

using SpellMaker = std::function<std::shared_ptr<magic::MagicMold>()>;

struct ArcanumEffect {
  MajorArcana card;
  const char* leaning;  // "help" or "harm"
  bool (*fits)(const Reading& reading);
  void (*play)(Reading& reading, const ActorList& side, const ActorPtr& target, bool reversed,
               const std::string& cardName);
};

// Every major arcana but The Fool, in member order.
extern const std::array<ArcanumEffect, 21> MAJOR_ARCANA_EFFECTS;
extern const std::array<MajorArcana, 21> MAJOR_ARCANA_KEYS;
const ArcanumEffect* arcanumEffect(MajorArcana card);

ActorList livingOnly(const ActorList& actors);
ActorList tellerFriends(const Reading& reading);
ActorList tellerEnemies(const Reading& reading);
ActorList withoutEffect(const ActorList& actors, SpellEffectType type);
bool anyWithoutEffect(const ActorList& actors, SpellEffectType type);
bool hasHurtPart(const actors::Actor& actor);
bool canBeHealed(const actors::Actor& actor);
bool usesMagic(const actors::Actor& actor);
Element cardElement(const Card& card);

// Casts a spell of the maker on each living target as from a scroll of the
// reading's level, naming the card as its source.
void castCard(Reading& reading, const SpellMaker& maker, const ActorList& targets, const std::string& cardName,
              const ActorPtr& caster = nullptr);
// One sure magic attack on the living targets, the range's ends scaled,
// with the teller's fortune as its power.
void cardStrike(Reading& reading, const ActorList& targets, core::FloatRange range, const std::string& cardName,
                Element element = Element::None, double scale = 1);

int32_t fortuneDraws(double fortune);
double cardReversedChance(double fortune);
double cardScore(const Card& card, const Reading& reading);
// The best of the draws by luck, copied, perhaps reversed.
Card chooseCard(const actors::JobFortuneTeller& deck, const Reading& reading);
std::string cardLabel(const Card& card);
void playCard(const Card& card, Reading& reading);
double readFortuneRoll(double fortune, int32_t rank);

class AbilityDrawCard : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityDrawCard";
  AbilityDrawCard();
  int32_t cardsToDraw = 1;
  std::optional<std::string> unusableReason() const override;
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void describe() const override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityDrawCard>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("cardsToDraw", self.cardsToDraw);
  }
};

class AbilityReadFortune : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityReadFortune";
  AbilityReadFortune();
  bool shouldNotBeUsed(combat::Encounter* battle) override;
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityReadFortune>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
  }
};

}  // namespace abilities
