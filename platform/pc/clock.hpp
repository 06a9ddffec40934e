// The PC's clock: timer ticks at 1193182 / 65536 a second, the time of day for
// seeding, and sleeping. A virtual clock stands in for it in tests, so no test
// waits for real time.
#pragma once

#include <cstdint>

namespace platform {

// The tick rate as the PC's timer made it: its 1193182 Hz input divided by
// 65536, exactly 18.20648193359375 ticks a second.
constexpr std::uint64_t kTimerInputHz = 1193182;
constexpr std::uint64_t kTimerDivisor = 65536;
constexpr double kTicksPerSecond = static_cast<double>(kTimerInputHz) / static_cast<double>(kTimerDivisor);

// Whole ticks elapsed after ms milliseconds.
constexpr std::uint64_t TicksAfterMilliseconds(std::uint64_t ms) {
  return ms * kTimerInputHz / (kTimerDivisor * 1000ULL);
}

// The first whole millisecond at which tick has begun.
constexpr std::uint64_t MillisecondsAtTick(std::uint64_t tick) {
  return (tick * kTimerDivisor * 1000ULL + kTimerInputHz - 1) / kTimerInputHz;
}

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds since an arbitrary origin.
  virtual std::uint64_t Milliseconds() = 0;
  // Timer ticks since the same origin.
  std::uint64_t Ticks() { return TicksAfterMilliseconds(Milliseconds()); }
  // Seconds since local midnight, with fractions.
  virtual double SecondsSinceMidnight() = 0;
  // Sleeps (or, virtually, advances) at least ms milliseconds.
  virtual void SleepMilliseconds(std::uint64_t ms) = 0;
  // Sleeps until the tick count has changed from its value now.
  void WaitForTickChange();
};

class MonotonicClock final : public Clock {
 public:
  MonotonicClock();
  std::uint64_t Milliseconds() override;
  double SecondsSinceMidnight() override;
  void SleepMilliseconds(std::uint64_t ms) override;

 private:
  std::uint64_t originNs_;
};

class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double secondsSinceMidnight = 12 * 3600.0)
      : midnightOffset_(secondsSinceMidnight) {}
  std::uint64_t Milliseconds() override { return now_; }
  double SecondsSinceMidnight() override { return midnightOffset_ + static_cast<double>(now_) / 1000.0; }
  void SleepMilliseconds(std::uint64_t ms) override { now_ += ms == 0 ? 1 : ms; }
  std::uint64_t Now() const { return now_; }
  void Advance(std::uint64_t ms) { now_ += ms; }
  void Set(std::uint64_t ms) { now_ = ms; }

 private:
  double midnightOffset_;
  std::uint64_t now_ = 0;
};

}  // namespace platform
