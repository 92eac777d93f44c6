#pragma once

#include <atomic>
#include <cstdint>

namespace base {

/// The date and time of day. Safe to read from any thread.
class WallClock {
 public:
  virtual ~WallClock() = default;

  /// Seconds since 1970-01-01 00:00 UTC.
  [[nodiscard]] virtual double now() const = 0;
  /// Seconds by which local time is ahead of UTC.
  [[nodiscard]] virtual int utcOffset() const = 0;
  /// The same at another `time`, when daylight saving may have begun or ended.
  [[nodiscard]] virtual int utcOffsetAt(std::int64_t /*time*/) const { return utcOffset(); }

  /// `now`, in whole seconds.
  [[nodiscard]] std::int64_t seconds() const { return static_cast<std::int64_t>(now()); }
};

/// Seconds since a moment of its own, which nobody steps: for durations, deadlines and paces, which a change of the
/// date or time of day must not move. Safe to read from any thread.
class SteadyClock {
 public:
  virtual ~SteadyClock() = default;

  [[nodiscard]] virtual double elapsed() const = 0;
};

/// The two readings that a server needs: the date for what is a date, the steady one for everything that lasts.
class Clock : public WallClock, public SteadyClock {};

class SystemClock final : public Clock {
 public:
  [[nodiscard]] double now() const override;
  [[nodiscard]] double elapsed() const override;
  [[nodiscard]] int utcOffset() const override { return utcOffsetAt(seconds()); }
  [[nodiscard]] int utcOffsetAt(std::int64_t time) const override;
};

/// A clock that moves only when told to.
class SteppedClock final : public Clock {
 public:
  /// Wednesday 2025-01-15 12:00 UTC: well away from the end of a day and of a week.
  static constexpr double kDefaultStart = 1736942400;

  explicit SteppedClock(double start = kDefaultStart, int utcOffset = 0) : start_(start), utcOffset_(utcOffset) {}

  /// Time passes: both readings move.
  void advance(double seconds) { elapsed_ += seconds; }
  /// The date and time of day are set anew, as by an operator or a time server; the steady reading does not move.
  void step(double seconds) { stepped_ += seconds; }

  [[nodiscard]] double now() const override { return start_ + stepped_ + elapsed_; }
  [[nodiscard]] double elapsed() const override { return elapsed_; }
  [[nodiscard]] int utcOffset() const override { return utcOffset_; }

 private:
  double start_;
  int utcOffset_;
  std::atomic<double> elapsed_ = 0;  // Apart from the start, whose size would round small steps away.
  std::atomic<double> stepped_ = 0;
};

}  // namespace base
