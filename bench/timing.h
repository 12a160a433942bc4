#pragma once
// Wall-clock timing for the timing programs that run natively and in the
// page build alike (Google Benchmark does not build for the page).
#include <chrono>

namespace bench {

inline std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }

inline double msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(now() - start).count();
}

}  // namespace bench
