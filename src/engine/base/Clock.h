#pragma once

#include <cstdint>

namespace engine {

/// The wall clock.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the epoch.
    virtual double now() const = 0;
    int64_t seconds() const { return static_cast<int64_t>(now()); }
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

/// Moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t start) : start_(start) {}

    double now() const override { return static_cast<double>(start_) + elapsed_; }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    int64_t start_;
    double elapsed_ = 0;
};

/// A moment in the device's time zone. Months and days count from 1.
struct LocalTime {
    int year, month, day, hour, minute, second;
};

LocalTime localTime(int64_t secondsSinceEpoch);

}  // namespace engine
