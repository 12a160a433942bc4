#pragma once
// The fortune teller's job and the tarot deck it carries: the 22 major
// arcana and 14 ranks of each of the four suits.
#include <memory>
#include <string>
#include <vector>

#include "actors/job.h"
#include "core/enums.h"

namespace actors {

struct JobFortuneTellerCard {
  static constexpr const char* saveClass = "JobFortuneTellerCard";

  bool isMajorArcana = false;
  bool reversed = false;
  bool sideways = false;
  MajorArcana majorArcana = MajorArcana::None;
  MinorArcana minorArcana = MinorArcana::None;  // the rank
  TarotSuit suit = TarotSuit::None;

  // "The Tower", "Two of Cups".
  std::string name() const;
  // The suit's element; None for the major arcana.
  static Element cardElement(const JobFortuneTellerCard& card);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("isMajorArcana", self.isMajorArcana);
    v("reversed", self.reversed);
    v("sideways", self.sideways);
    v("majorArcana", self.majorArcana);
    v("minorArcana", self.minorArcana);
    v("suit", self.suit);
  }
};

class JobFortuneTeller : public Job {
 public:
  static constexpr const char* saveClass = "JobFortuneTeller";

  JobFortuneTeller();
  JobFortuneTeller(bool primary, const std::shared_ptr<Actor>& host);

  std::vector<JobFortuneTellerCard> deck;

  // The major arcana in member order, then each suit's Ace to King.
  static std::vector<JobFortuneTellerCard> getInitialDeck();
  // A uniform choice; the deck keeps the card.
  const JobFortuneTellerCard& getRandomCard() const;
  std::shared_ptr<Job> clone() const override;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    Job::fields(v, self);
    v("deck", self.deck);
  }
};

}  // namespace actors
