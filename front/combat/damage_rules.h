#pragma once
// How a body takes a blow: fate's reprieve, the damage words, the kill
// score and the death record.
#include <memory>
#include <string>

namespace actors {
class Actor;
class Part;
}  // namespace actors
namespace magic {
class AbilityMold;
}

namespace combat {

class Encounter;

struct PartDamage {
  double damage = 0;
  bool spared = false;
};

// The chance that fate spares a part a fatal blow at this fortune.
double fateReprieveChance(double fortune);
// The actor loses the amount (no more than the part has left), the part
// all of it; a fatal amount may be cut to leave 1 hit point.
PartDamage applyPartDamage(actors::Actor& actor, actors::Part& part, double amount);
void speakFateReprieve(const actors::Actor& actor, const actors::Part& part);
// Below 1 a light word, above 100 an extreme one, else the whole number.
std::string getDamage(double amount);
void addScore(const actors::Actor& killer, const actors::Actor& victim);
void setDeathDetails(const std::shared_ptr<actors::Actor>& killer, const std::shared_ptr<actors::Actor>& victim,
                     const std::shared_ptr<actors::Part>& part, const std::shared_ptr<magic::AbilityMold>& spell,
                     Encounter* encounter);

}  // namespace combat
