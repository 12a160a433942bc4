#pragma once
// The one random source of game logic. Outside a seeded block draws come
// from the page's own generator; inside withSeed they come from a fresh
// mulberry32 generator, so the block replays exactly from its seed. Every
// operation draws a fixed number of times, as documented, because replay
// depends on it. A seeded block must not wait for anything.
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// A generator: returns the next real number in [0, 1).
using Generator = std::function<double()>;

// The published mulberry32 generator over one unsigned 32-bit state word.
// The seed is truncated toward zero and reduced modulo 2^32 (so -1 is
// 4294967295); a seed that is not finite gives state 0.
class Mulberry32 {
 public:
  explicit Mulberry32(double seed);
  double next();

 private:
  uint32_t state_;
};

Generator mulberry32(double seed);

// The installed generator's next value, else the page's.
double nextRandom();

// floor(r * (upper - lower)) + lower: the upper bound is excluded. One draw,
// whatever the bounds (randomInt(12, 12) is 12; reversed bounds draw from
// (upper, lower]).
int32_t randomInt(int32_t lower, int32_t upper);
// r * (upper - lower) + lower. One draw.
double randomFloat(double lower = 0, double upper = 1);

// The element at floor(r * size), or nothing for an empty list. One draw,
// also for an empty list.
template <typename T>
std::optional<T> pick(const std::vector<T>& list) {
  double r = nextRandom();
  if (list.empty()) return std::nullopt;
  return list[static_cast<size_t>(r * static_cast<double>(list.size()))];
}

// Fisher-Yates from the end, in place: n - 1 draws for n elements.
template <typename T>
std::vector<T>& shuffle(std::vector<T>& list) {
  for (size_t i = list.size(); i-- > 1;) {
    double r = nextRandom();
    size_t j = static_cast<size_t>(r * static_cast<double>(i + 1));
    using std::swap;
    swap(list[i], list[j]);
  }
  return list;
}

namespace detail {
// The installed generator slot; nothing outside seeded blocks.
Generator* installedGenerator();
void installGenerator(Generator* g);
}  // namespace detail

// Runs block with a fresh mulberry32 generator of seed installed, then puts
// back whatever was installed before, also when block throws. Blocks nest:
// an inner block does not advance the outer generator.
template <typename Block>
auto withSeed(double seed, Block&& block) -> std::invoke_result_t<Block&> {
  Generator seeded = mulberry32(seed);
  Generator* previous = detail::installedGenerator();
  struct Restore {
    Generator* previous;
    ~Restore() { detail::installGenerator(previous); }
  } restore{previous};
  detail::installGenerator(&seeded);
  return block();
}

}  // namespace core
