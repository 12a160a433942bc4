#pragma once
// Installs a generator that returns the given draws in turn, for tests that
// must decide exactly where a roll falls; the previous generator comes back
// when the guard goes. Running out of draws fails the test.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/random.h"

class FixedDraws {
 public:
  explicit FixedDraws(std::vector<double> draws) : draws_(std::move(draws)), previous_(core::detail::installedGenerator()) {
    generator_ = [this] {
      if (next_ >= draws_.size()) {
        ADD_FAILURE() << "more draws than expected";
        return 0.0;
      }
      return draws_[next_++];
    };
    core::detail::installGenerator(&generator_);
  }
  ~FixedDraws() { core::detail::installGenerator(previous_); }
  FixedDraws(const FixedDraws&) = delete;
  FixedDraws& operator=(const FixedDraws&) = delete;

  size_t used() const { return next_; }

 private:
  std::vector<double> draws_;
  size_t next_ = 0;
  core::Generator generator_;
  core::Generator* previous_;
};
