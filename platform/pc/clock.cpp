// The monotonic clock and the tick wait shared by both clocks.
#include "platform/pc/clock.hpp"

#include <ctime>

namespace platform {

namespace {
std::uint64_t NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::uint64_t>(ts.tv_sec) * 1000000000ULL + static_cast<std::uint64_t>(ts.tv_nsec);
}
}  // namespace

// From tick 0 the target is 55 ms, as 65536000 / 1193182 = 54.9 rounds up. The loop tests again
// after each sleep.
void Clock::WaitForTickChange() {
  const std::uint64_t start = Ticks();
  while (Ticks() == start) {
    const std::uint64_t nextMs = MillisecondsAtTick(start + 1);
    const std::uint64_t now = Milliseconds();
    // The tick may turn after the loop test; the unsigned difference would then wrap to a huge
    // sleep.
    SleepMilliseconds(nextMs > now ? nextMs - now : 1);
  }
}

MonotonicClock::MonotonicClock() : originNs_(NowNs()) {}

std::uint64_t MonotonicClock::Milliseconds() { return (NowNs() - originNs_) / 1000000ULL; }

double MonotonicClock::SecondsSinceMidnight() {
  timespec ts{};
  // Wall-clock time, so unlike Milliseconds it follows changes to the system's time.
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  time_t seconds = ts.tv_sec;
  localtime_r(&seconds, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

void MonotonicClock::SleepMilliseconds(std::uint64_t ms) {
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000L)};
  // A signal cuts nanosleep short and leaves the remainder in ts, so the next round sleeps only
  // that.
  while (nanosleep(&ts, &ts) != 0) {
  }
}

}  // namespace platform
