// Ticks at 1193182 / 65536 a second, the tick wait on the virtual clock, and
// the real clock's plausibility (without waiting).
#include "platform/pc/clock.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Clock, TicksFromMilliseconds) {
  struct Case {
    std::uint64_t ms, ticks;
  };
  const Case cases[] = {{0, 0}, {54, 0}, {55, 1}, {1000, 18}, {3600000, 65543}, {86400000, 1573042}};
  for (const Case& c : cases) EXPECT_EQ(TicksAfterMilliseconds(c.ms), c.ticks) << c.ms;
}

TEST(Clock, WaitForTickChangeStopsAtTheNextTick) {
  VirtualClock clock;
  clock.WaitForTickChange();
  EXPECT_EQ(clock.Now(), 55u);  // the first tick boundary, 54.9 ms
  clock.Set(60);
  clock.WaitForTickChange();
  EXPECT_EQ(clock.Ticks(), 2u);
  EXPECT_EQ(clock.Now(), 110u);
  // A pause of 36 tick changes from a fresh start is just under 2 seconds.
  VirtualClock pause;
  for (int i = 0; i < 36; ++i) pause.WaitForTickChange();
  EXPECT_EQ(pause.Ticks(), 36u);
  EXPECT_EQ(pause.Now(), 1978u);
}

TEST(Clock, VirtualTimeOfDayAndSleep) {
  VirtualClock clock(3600.5);
  clock.SleepMilliseconds(1500);
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 3602.0);
  clock.SleepMilliseconds(0);  // a zero sleep still lets time go on
  EXPECT_EQ(clock.Now(), 1501u);
}

TEST(Clock, MonotonicClockIsPlausible) {
  MonotonicClock clock;
  const std::uint64_t first = clock.Milliseconds();
  EXPECT_LE(first, clock.Milliseconds());
  EXPECT_LT(first, 1000u);
  const double seconds = clock.SecondsSinceMidnight();
  EXPECT_GE(seconds, 0.0);
  EXPECT_LT(seconds, 86401.0);
}

}  // namespace
}  // namespace platform
