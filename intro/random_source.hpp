// The intro's random numbers: uniform in [0, 1), seeded once from the time of
// day. Injectable, so a test can replay a twinkle sequence exactly.
#pragma once

#include <cstdint>
#include <random>

namespace intro {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Starts the sequence anew from the time of day (seconds since midnight).
  virtual void Seed(double secondsSinceMidnight) = 0;
  // The next number, uniform in [0, 1).
  virtual double Next() = 0;
};

// A 64-bit Mersenne twister; the same seed gives the same sequence.
class SeededRandom final : public RandomSource {
 public:
  void Seed(double secondsSinceMidnight) override;
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace intro
