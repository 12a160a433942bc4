// Seeded blocks must replay exactly, so both the values and the number of
// draws each operation makes are pinned.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "core/random.h"
#include "core/ranges.h"
#include "page/clock.h"
#include "support/sim_page.h"

namespace {

// Counts draws by installing a generator that returns a fixed value.
struct CountingGenerator {
  int draws = 0;
  double value;
  template <typename Block>
  void run(Block&& block) {
    // The lambda counts through this, and g itself lives on run's stack, so the installed pointer
    // is good only until run returns.
    core::Generator g = [this] {
      ++draws;
      return value;
    };
    // Whatever was installed before goes back afterwards, so one case's fixed value can't reach
    // the next and no pointer to the local g stays behind.
    core::Generator* previous = core::detail::installedGenerator();
    core::detail::installGenerator(&g);
    block();
    core::detail::installGenerator(previous);
  }
};

TEST(Mulberry32, PublishedVectorsAndSeedReduction) {
  core::withSeed(1, [] {
    EXPECT_EQ(core::nextRandom(), 0.6270739405881613);
    EXPECT_EQ(core::nextRandom(), 0.002735721180215478);
    EXPECT_EQ(core::nextRandom(), 0.5274470399599522);
  });
  struct Case {
    double seed;
    double sameAs;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // A seed is cut toward zero and then taken modulo 2^32. The last row works out as -10000000 *
  // 7919 = -79190000000, and adding 19 * 4294967296 gives 2414378624.
  const Case cases[] = {
      {-1, 4294967295.0},                      // negative seeds wrap
      {4294967297.0, 1},                       // only the low 32 bits count
      {1.9, 1},                                // truncated toward zero
      {-1.9, 4294967295.0},                    // toward zero, then wrapped
      {std::nan(""), 0},                       // not finite: state 0
      {inf, 0},
      {-inf, 0},
      {9007199254740991.0, 4294967295.0},      // 2^53 - 1 keeps its low bits
      {-10000000.0 * 7919, 2414378624.0},     // a large negative caller seed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    // The reduced state can't be read directly, so two seeds count as equal when their first four
    // draws agree.
    std::vector<double> a, b;
    core::withSeed(c.seed, [&] {
      for (int i = 0; i < 4; ++i) a.push_back(core::nextRandom());
    });
    core::withSeed(c.sameAs, [&] {
      for (int i = 0; i < 4; ++i) b.push_back(core::nextRandom());
    });
    EXPECT_EQ(a, b);
  }
  // The table above only compares seeds with one another; these two lines tie states 0 and
  // 4294967295 to actual values.
  core::withSeed(0, [] { EXPECT_EQ(core::nextRandom(), 0.26642920868471265); });
  core::withSeed(-1, [] { EXPECT_EQ(core::nextRandom(), 0.8964226141106337); });
}

// The generator returns r each time, so results can be worked out by hand. For randomInt(-3, 0)
// with r = 0.5, -3 + 0.5 * 3 = -1.5, which floors to -2 where truncation would give -1. For pick
// on five items, 0.5 * 5 = 2.5 selects index 2, the value 3. Cases with a forced answer, such as
// equal bounds or an empty list, still use up one draw, so later draws in a seeded block don't
// shift with the data.
TEST(RandomDraws, EachOperationMakesAFixedNumberOfDraws) {
  struct Case {
    const char* what;
    double r;
    int expectedDraws;
    std::function<void()> op;
  };
  std::vector<int> empty, one{7}, five{1, 2, 3, 4, 5};
  const Case cases[] = {
      {"randomInt with equal bounds", 0.5, 1, [] { EXPECT_EQ(core::randomInt(12, 12), 12); }},
      {"randomInt excludes the upper bound", 0.999999, 1, [] { EXPECT_EQ(core::randomInt(2, 4), 3); }},
      {"randomInt floors reversed bounds", 0.5, 1, [] { EXPECT_EQ(core::randomInt(5, 2), 3); }},
      {"randomInt floors below zero", 0.5, 1, [] { EXPECT_EQ(core::randomInt(-3, 0), -2); }},
      {"randomFloat scales", 0.25, 1, [] { EXPECT_EQ(core::randomFloat(2, 6), 3.0); }},
      {"randomFloat defaults to [0, 1)", 0.25, 1, [] { EXPECT_EQ(core::randomFloat(), 0.25); }},
      {"pick on an empty list still draws", 0.5, 1, [&] { EXPECT_FALSE(core::pick(empty)); }},
      {"pick", 0.5, 1, [&] { EXPECT_EQ(core::pick(five), 3); }},
      {"shuffle of one element draws nothing", 0.5, 0, [&] { EXPECT_EQ(core::shuffle(one), std::vector<int>{7}); }},
      {"shuffle of none draws nothing", 0.5, 0, [&] { EXPECT_TRUE(core::shuffle(empty).empty()); }},
      {"shuffle of n draws n - 1", 0, 4, [&] { core::shuffle(five); }},
      {"IntRange (7, 8) is always 7", 0.999, 1, [] { EXPECT_EQ(core::IntRange(7, 8).getRandom(), 7); }},
      {"FloatRange", 0.5, 1, [] { EXPECT_EQ(core::FloatRange(1, 2).getRandom(), 1.5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountingGenerator counter{0, c.r};
    counter.run(c.op);
    EXPECT_EQ(counter.draws, c.expectedDraws);
  }
}

// Pins how the shuffle uses its draws, not just how many: pairing the same four draws with other
// positions would give another order.
TEST(RandomDraws, SeededShuffleAndIntsAreStable) {
  core::withSeed(1, [] {
    std::vector<int> list{1, 2, 3, 4, 5};
    EXPECT_EQ(core::shuffle(list), (std::vector<int>{5, 3, 2, 1, 4}));
  });
  // Seed 1 draws 0.627, 0.0027 and 0.527 (pinned in the first test); times 100 and floored they
  // are 62, 0 and 52. Separate statements fix which draw goes to which variable, as the evaluation
  // order of function arguments is unspecified.
  core::withSeed(1, [] {
    int32_t a = core::randomInt(0, 100);
    int32_t b = core::randomInt(0, 100);
    int32_t c = core::randomInt(0, 100);
    EXPECT_EQ(a, 62);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 52);
  });
}

TEST_F(SimPageTest, WithSeedNestsRestoresAndPassesFailuresOn) {
  EXPECT_EQ(core::detail::installedGenerator(), nullptr);
  std::vector<double> plain, nested;
  core::withSeed(5, [&] {
    for (int i = 0; i < 3; ++i) plain.push_back(core::nextRandom());
  });
  core::withSeed(5, [&] {
    nested.push_back(core::nextRandom());
    double inner = core::withSeed(5, [] { return core::nextRandom(); });
    EXPECT_EQ(inner, plain[0]);  // a fresh generator of its own
    nested.push_back(core::nextRandom());
    nested.push_back(core::nextRandom());
  });
  EXPECT_EQ(nested, plain);  // the inner block did not advance the outer one

  core::Generator* before = nullptr;
  core::withSeed(9, [&] {
    before = core::detail::installedGenerator();
    // The failing block must put the outer generator back before the exception leaves it, or the
    // rest of the outer block would not draw from its own seed.
    EXPECT_THROW(core::withSeed(10, [] { throw std::runtime_error("boom"); }), std::runtime_error);
    EXPECT_EQ(core::detail::installedGenerator(), before);
  });
  EXPECT_EQ(core::detail::installedGenerator(), nullptr);

  // Outside blocks draws come from the page's own generator.
  page::sim::seedMathRandom(77);
  // This draw moves the page's generator on, so it is seeded with 77 again before nextRandom is
  // compared with it.
  double pageDraw = page::mathRandom();
  page::sim::seedMathRandom(77);
  EXPECT_EQ(core::nextRandom(), pageDraw);
}

}  // namespace
