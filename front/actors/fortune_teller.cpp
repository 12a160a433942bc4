/*
 * Gives the fortune teller job its deck of tarot cards, with names and elements for them. Both
 * constructors fill the deck, and drawing a card only reads it, so the deck stays complete from
 * draw to draw.
 */
#include "actors/fortune_teller.h"

#include "core/enum_names.h"
#include "core/random.h"
#include "text/text.h"

namespace actors {

std::string JobFortuneTellerCard::name() const {
  // The enum's own name serves as the text key; a value without a name gives an empty key.
  if (isMajorArcana)
    return text::text("actors.tarot.majorCard",
                      {{"card", text::textOr("actors.tarot.major", enumName(majorArcana).value_or(""))}});
  return text::text("actors.tarot.minorCard",
                    {{"card", text::textOr("actors.tarot.ranks", enumName(minorArcana).value_or(""))},
                     {"suit", text::textOr("actors.tarot.suits", enumName(suit).value_or(""))}});
}

Element JobFortuneTellerCard::cardElement(const JobFortuneTellerCard& card) {
  switch (card.suit) {
    case TarotSuit::Coins: return Element::Earth;
    case TarotSuit::Cups: return Element::Water;
    case TarotSuit::Swords: return Element::Sky;
    case TarotSuit::Wands: return Element::Fire;
    // A card with none of the four suits has no element.
    default: return Element::None;
  }
}

JobFortuneTeller::JobFortuneTeller() : deck(getInitialDeck()) { type = JobType::FortuneTeller; }

JobFortuneTeller::JobFortuneTeller(bool isPrimary, const std::shared_ptr<Actor>& holder)
    : Job(JobType::FortuneTeller, isPrimary, holder), deck(getInitialDeck()) {}

std::vector<JobFortuneTellerCard> JobFortuneTeller::getInitialDeck() {
  std::vector<JobFortuneTellerCard> cards;
  const EnumTable& majors = EnumTraits<MajorArcana>::table();
  for (size_t i = 0; i < majors.count; ++i) {
    // None is an entry of the enum table but not a card.
    if (majors.members[i].value == enumNumber(MajorArcana::None)) continue;
    JobFortuneTellerCard c;
    c.isMajorArcana = true;
    c.majorArcana = static_cast<MajorArcana>(majors.members[i].value);
    cards.push_back(c);
  }
  // Each suit gets King - Ace + 1 cards, which relies on the ranks having consecutive numbers.
  for (TarotSuit suit : {TarotSuit::Wands, TarotSuit::Cups, TarotSuit::Swords, TarotSuit::Coins})
    for (int32_t rank = enumNumber(MinorArcana::Ace); rank <= enumNumber(MinorArcana::King); ++rank) {
      JobFortuneTellerCard c;
      c.minorArcana = static_cast<MinorArcana>(rank);
      c.suit = suit;
      cards.push_back(c);
    }
  return cards;
}

const JobFortuneTellerCard& JobFortuneTeller::getRandomCard() const {
  int32_t at = core::randomInt(0, static_cast<int32_t>(deck.size()));
  // Returns a reference into the deck, valid only while the deck is unchanged. The same card can
  // come up twice in a row. An empty deck has no valid index, and at() then throws.
  return deck.at(static_cast<size_t>(at));
}

std::shared_ptr<Job> JobFortuneTeller::clone() const {
  auto copy = std::make_shared<JobFortuneTeller>();
  copyInto(*copy);
  // The new object already holds a fresh deck from its constructor; this replaces it with the deck
  // of this job.
  copy->deck = deck;
  return copy;
}

}  // namespace actors
