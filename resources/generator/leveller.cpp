// Gain to a loudness target and a true-peak look-ahead limiter.
#include "resources/generator/leveller.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace sp::art {

namespace {
constexpr double kLookaheadSeconds = 0.002;
constexpr double kReleaseSeconds = 0.08;
constexpr double kToleranceLu = 0.03;
constexpr int kMaxRounds = 12;

// out[j] = min(v[j], ..., v[j + width - 1]) for every j where the window fits.
std::vector<float> forwardMin(const std::vector<float>& v, size_t width) {
    std::vector<float> out(v.size() + 1 - width);
    std::deque<size_t> rising;  // indices whose values increase: the front is the window's minimum
    for (size_t k = 0; k < v.size(); ++k) {
        while (!rising.empty() && v[rising.back()] >= v[k]) rising.pop_back();
        rising.push_back(k);
        if (rising.front() + width <= k) rising.pop_front();
        if (k + 1 >= width) out[k + 1 - width] = v[rising.front()];
    }
    return out;
}

// The limiter's gain for each frame from the most each frame may have (`allowed`, <= 1). The
// minimum is held over the look-ahead and then averaged over the same length, so the gain has
// come down fully by the time a peak arrives and never exceeds what any frame allows.
std::vector<float> limiterGain(const std::vector<float>& allowed, int rate, bool looped) {
    const size_t n = allowed.size();
    const size_t width = std::max<size_t>(1, size_t(std::lround(kLookaheadSeconds * rate)));
    const double recover = std::exp(-1.0 / (kReleaseSeconds * rate));
    // A loop is laid out as it plays: its end before its start, its start after its end.
    std::vector<float> padded;
    padded.reserve(n + 2 * width);
    for (size_t j = 0; j + 1 < width; ++j) padded.push_back(looped ? allowed[(n - (width - 1 - j) % n) % n] : 1.0f);
    padded.insert(padded.end(), allowed.begin(), allowed.end());
    for (size_t j = 0; j + 1 < width; ++j) padded.push_back(looped ? allowed[j % n] : 1.0f);
    std::vector<float> held = forwardMin(padded, width);  // held[j] covers frames j - width + 1 ... j
    // Release: after a cut the gain climbs back exponentially. A loop runs this twice around, so
    // that its start carries on from its end.
    const auto release = [&](std::vector<float>& h, double& state) {
        for (float& v : h) {
            state = std::min(double(v), 1.0 - (1.0 - state) * recover);
            v = float(state);
        }
    };
    double state = 1.0;
    if (looped) {
        std::vector<float> lap = held;
        release(lap, state);
    }
    release(held, state);
    std::vector<float> gain(n);
    double sum = 0;
    for (size_t j = 0; j < held.size(); ++j) {
        sum += held[j];
        if (j >= width) sum -= held[j - width];
        if (j + 1 >= width) gain[j + 1 - width] = float(sum / double(width));
    }
    return gain;
}

void applyGain(const Signal& in, double gain, const std::vector<float>* limiter, Signal& out) {
    out = in;
    for (auto& x : out.channels)
        for (size_t i = 0; i < x.size(); ++i) x[i] = float(x[i] * gain * (limiter ? (*limiter)[i] : 1.0f));
}
}  // namespace

LevelResult levelSound(Signal& s, const LevelTarget& target) {
    LevelResult result;
    const double start = integratedLoudness(s, target.looped);
    if (start <= kSilentLufs) {
        result.loudness = measureLoudness(s, target.looped);
        return result;
    }
    result.ok = true;
    const double peakDb = truePeakDb(s, target.looped);
    double gainDb = target.lufs - start;
    if (peakDb + gainDb <= target.ceilingDbtp) {
        // A plain gain moves loudness and true peak by exactly its own size.
        Signal out;
        applyGain(s, fromDb(gainDb), nullptr, out);
        s = std::move(out);
        result.gainDb = gainDb;
        result.loudness = {target.lufs, peakDb + gainDb, measuredAsLoop(s, target.looped)};
        return result;
    }
    const std::vector<float> envelope = peakEnvelope(s, target.looped);
    const double ceiling = fromDb(target.ceilingDbtp);
    Signal out;
    std::vector<float> allowed(envelope.size());
    // Under the limiter the loudness grows slower than the gain; each round steps by the slope the
    // last two rounds showed (the secant method).
    double lastGainDb = 0, lastLufs = 0;
    for (int round = 0; round < kMaxRounds; ++round) {
        const double gain = fromDb(gainDb);
        for (size_t i = 0; i < envelope.size(); ++i)
            allowed[i] = envelope[i] * gain > ceiling ? float(ceiling / (envelope[i] * gain)) : 1.0f;
        const std::vector<float> limiter = limiterGain(allowed, s.rate, target.looped);
        applyGain(s, gain, &limiter, out);
        result.limitedDb = toDb(*std::min_element(limiter.begin(), limiter.end()));
        const double lufs = integratedLoudness(out, target.looped);
        if (std::fabs(target.lufs - lufs) < kToleranceLu) break;
        const double slope = round == 0 ? 1.0 : std::clamp((lufs - lastLufs) / (gainDb - lastGainDb), 0.05, 1.0);
        lastGainDb = gainDb;
        lastLufs = lufs;
        gainDb += (target.lufs - lufs) / slope;
    }
    s = std::move(out);
    result.gainDb = gainDb;
    result.loudness = measureLoudness(s, target.looped);
    return result;
}

}  // namespace sp::art
