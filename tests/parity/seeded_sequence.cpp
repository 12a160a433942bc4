// Prints a fixed scenario of seeded draws as JSON lines. The native build
// and the page build must print exactly the same text.
#include <cstdio>
#include <string>
#include <vector>

#include "content/game_database.h"
#include "content/monster_templates.h"
#include "content/random_finds.h"
#include "core/enum_names.h"
#include "content/names.h"
#include "core/numbers.h"
#include "core/random.h"
#include "input/pad_axes.h"
#include "core/ranges.h"

int main() {
  std::string out;
  auto line = [&](const std::string& name, const std::string& value) { out += name + " " + value + "\n"; };
  const double seeds[] = {1, -1, 4294967295.0, 4294967297.0, 1.9, 20261231.0 * 7919 + 3, -9999999, 0};
  for (double seed : seeds) {
    core::withSeed(seed, [&] {
      std::string draws;
      for (int i = 0; i < 5; ++i) draws += core::formatNumber(core::nextRandom()) + ",";
      line("draws " + core::formatNumber(seed), draws);
      std::string ints;
      for (int i = 0; i < 5; ++i) ints += std::to_string(core::randomInt(-50, 50)) + ",";
      line("ints", ints);
      line("float", core::formatNumber(core::randomFloat(2.5, 7.25)));
      std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
      core::shuffle(list);
      std::string shuffled;
      for (int v : list) shuffled += std::to_string(v) + ",";
      line("shuffle", shuffled);
      auto picked = core::pick(list);
      line("pick", std::to_string(picked.value_or(-1)));
      // The inner block must leave the outer sequence untouched.
      double inner = core::withSeed(seed + 1, [] { return core::nextRandom(); });
      line("inner", core::formatNumber(inner));
      line("after", core::formatNumber(core::nextRandom()));
      // One draw per full expression: the two compilers order arguments
      // differently.
      int32_t whole = core::IntRange(3, 9).getRandom();
      double real = core::FloatRange(0.5, 1.5).getRandom();
      line("range", std::to_string(whole) + " " + core::formatNumber(real));
      // Names and finds over the database.
      std::string first = core::NameGenerator::getName();
      std::string last = core::NameGenerator::getLastNameOfType(NameType::HumanGood);
      line("name", first + " " + last);
      auto find = db::randomFind(false);
      line("find", find ? std::to_string(enumNumber(find->kind)) + "x" + std::to_string(find->stackSize) : "none");
      const auto* snake = db::monsterTemplateRow(MonsterType::SeekerSnake);
      line("snake hp", core::formatNumber(snake->hpMaxRangeAsPC.getRandom()));
    });
  }
  // Every number the data files hold reads the same in both builds.
  double materials = 0;
  for (const auto& m : db::gameDatabase().MaterialMaster) materials = materials * 1.0001 + m.density + m.hardness + m.rarity;
  double monsters = 0;
  for (const auto& t : db::monsterTemplateRows())
    monsters = monsters * 1.0001 + t.strengthRange.lower + t.hpMaxRangeAsPC.upper + t.baseDangerLevel + t.skinHardnessRange.lower;
  line("data", core::formatNumber(materials) + " " + core::formatNumber(monsters));
  // The right stick's eight directions over a grid of stick positions, and
  // pad values written with two decimals, as the controller test says them.
  for (int row = -20; row <= 20; ++row) {
    std::string sectors;
    for (int col = -20; col <= 20; ++col) sectors += std::to_string(input::rightStickSector(col / 20.0, row / 20.0));
    line("sectors " + std::to_string(row), sectors);
  }
  std::string fixed;
  for (int i = -1000; i <= 1000; i += 7) fixed += core::toFixed(i / 1000.0, 2) + ",";
  for (double v : {0.125, 0.005, 1.005, -0.001, -0.0, 0.35, 0.455, 2.675, 1e21})
    fixed += core::toFixed(v, 2) + ",";
  line("fixed", fixed);
  std::fputs(out.c_str(), stdout);
  return 0;
}
