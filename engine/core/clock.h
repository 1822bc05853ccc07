// Time, calendar date and randomness.
//
//   sp::VirtualClock clock;            // tests and replays: time moves only when told
//   clock.advance(1.0 / 60);
//   clock.setDate({125, 2, 7});        // 7 March 2025 (years since 1900, month 0-11, day 1-31)
//   double s = clock.seconds();        // seconds since the Unix epoch
//   sp::RealClock wall;                // play: the system clock and the local calendar
//   sp::Random rng(42);  uint32_t r = rng.next();
#pragma once

#include <cstdint>

namespace sp {

struct CalendarDate {
    int yearsSince1900 = 0;
    int month = 0;  // 0 to 11
    int day = 1;    // 1 to 31
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;  // since the Unix epoch
    int64_t milliseconds() const { return static_cast<int64_t>(seconds() * 1000.0); }
    virtual CalendarDate localDate() const = 0;
};

class RealClock final : public Clock {
public:
    double seconds() const override;
    CalendarDate localDate() const override;
};

// Starts at a fixed instant so runs are repeatable; the date the game sees is set separately.
class VirtualClock final : public Clock {
public:
    static constexpr double kDefaultEpochSeconds = 1766448000.0;  // 2025-12-23 00:00 UTC

    double seconds() const override { return now_; }
    CalendarDate localDate() const override { return date_; }
    void advance(double dt) { now_ += dt; }
    void setSeconds(double s) { now_ = s; }
    void setDate(CalendarDate d) { date_ = d; }

private:
    double now_ = kDefaultEpochSeconds;
    CalendarDate date_{125, 11, 23};
};

// PCG32 (O'Neill): small, fast, statistically sound; the same seed gives the same sequence everywhere.
class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { reseed(seed); }
    void reseed(uint64_t seed);
    uint32_t next();
    // Uniform in [0, 1).
    double uniform() { return next() * (1.0 / 4294967296.0); }
    // Uniform integer in [lo, hi], both included.
    int range(int lo, int hi);
    // Uniform float in [-1, 1], for variances.
    float minusOneToOne() { return static_cast<float>(uniform() * 2.0 - 1.0); }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

}  // namespace sp
