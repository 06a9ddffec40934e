// Ticks at 1193182 / 65536 a second, the tick wait on the virtual clock, and
// the real clock's time of day (without waiting).
#include "platform/pc/clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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

// The real clock's time of day is the local time of the system clock, in
// whole seconds exactly (read between two readings of the same second).
TEST(Clock, MonotonicClockGivesTheLocalTimeOfDay) {
  const char* saved = std::getenv("TZ");
  const std::optional<std::string> savedZone = saved ? std::optional<std::string>(saved) : std::nullopt;
  struct Case {
    const char* zone;
    long offset;  // seconds east of UTC
  };
  const Case cases[] = {{"UTC0", 0}, {"CET-1", 3600}, {"EST5", -5 * 3600}};
  MonotonicClock clock;
  const std::uint64_t first = clock.Milliseconds();  // counted from the clock's making
  EXPECT_LT(first, 1000u);
  for (const Case& c : cases) {
    setenv("TZ", c.zone, 1);
    tzset();
    timespec before{}, after{};
    double seconds = 0;
    do {
      clock_gettime(CLOCK_REALTIME, &before);
      seconds = clock.SecondsSinceMidnight();
      clock_gettime(CLOCK_REALTIME, &after);
    } while (before.tv_sec != after.tv_sec);
    const long want = ((before.tv_sec + c.offset) % 86400 + 86400) % 86400;
    EXPECT_EQ(static_cast<long>(seconds), want) << c.zone;
  }
  if (savedZone) {
    setenv("TZ", savedZone->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_LE(first, clock.Milliseconds());
}

}  // namespace
}  // namespace platform
