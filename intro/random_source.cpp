// The default random source.
#include "intro/random_source.hpp"

#include <cmath>

namespace intro {

void SeededRandom::Seed(double secondsSinceMidnight) {
  // Microseconds keep the fractions of the time of day in the seed.
  engine_.seed(static_cast<std::uint64_t>(std::llround(secondsSinceMidnight * 1e6)));
}

double SeededRandom::Next() {
  // The top 53 bits as a fraction: always below 1.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace intro
