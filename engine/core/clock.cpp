// Real clock, local calendar and the PCG32 random source.
#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

namespace sp {

double RealClock::seconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

CalendarDate RealClock::localDate() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return CalendarDate{tm.tm_year, tm.tm_mon, tm.tm_mday};
}

// The seed selects both the increment and the starting state. PCG requires an odd increment, hence
// the `| 1u`.
void Random::reseed(uint64_t seed) {
    state_ = 0;
    inc_ = (seed << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot. The mask turns a left shift of 32, which is undefined, into 0 when rot
    // is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened before subtracting so the difference cannot overflow. For 1 to 6 the span is 6, and
    // the remainder 0 to 5 is added to 1.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return lo + static_cast<int>(next() % span);
}

}  // namespace sp
